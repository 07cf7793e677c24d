// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "sixes_chart.h"
#include "sixes_chart_view.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace kubalia {

class DiceBoard;

// The sixes bar chart: a hundred dice thrown in series of 1, 20 or 200, the
// number of throws by number of sixes as green bars, the mean, variance and
// standard deviation, and the Gauss curve on demand. "R.A.Z." opens the
// window afresh; the curve switch and the statistics outlive the window in
// the chart's memory.
class frmalea100deshisto : public Form {
    Q_OBJECT
public:
    frmalea100deshisto(Module1& shared, Random& rng, SixesChartMemory& memory);
    ~frmalea100deshisto() override;

    // The model behind the window; tests record chosen throws through it.
    SixesChart& chart() { return chart_; }
    const DiceBoard& board() const { return *board_; }
    const SixesChartView& chartView() const { return *view_; }

private:
    void open();
    void throwSeries(int throws);
    void blockThrows();
    void showSeries();
    void showDice();
    void showStatistics();
    void traceGauss();
    void switchCurve();

    Module1& shared_;
    SixesChart chart_;
    std::unique_ptr<SixesChartView> view_;
    DiceBoard* board_ = nullptr;
    std::array<QPushButton*, 3> throwButtons_{};
    QPushButton* resetButton_ = nullptr;
    QPushButton* curveButton_ = nullptr;
    QLabel* throwsCount_ = nullptr;
    QLabel* lastCaption_ = nullptr;
    QLabel* lastCount_ = nullptr;
    std::array<QLabel*, 3> statistics_{}; // mean, variance, standard deviation
};

} // namespace kubalia
