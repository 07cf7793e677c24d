// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "sixes_chart.h"
#include "sixes_chart_view.h"

#include <array>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace kubalia {

class DiceBoard;

// The sixes bar chart: a hundred dice thrown in series of 1, 20 or 200, the
// number of throws by number of sixes as green bars, the mean, variance and
// standard deviation, and the Gauss curve on demand. "R.A.Z." opens the
// window afresh; the curve switch and the statistics outlive the window in
// the chart's memory. Its context menu sets the binomial law B(100, 1/6) and
// its 95 % fluctuation interval beside the bars, both off at every opening.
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
    // The binomial law's marks and the interval's bounds and texts, as the
    // context menu's entries ask, for the throws made so far.
    void showLaw();
    void addLawTexts(std::vector<Told>& told);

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
    QAction* binomialEntry_ = nullptr;    // "Loi binomiale"
    QAction* intervalEntry_ = nullptr;    // "Intervalle de fluctuation à 95 %"
    QLabel* binomialLegend_ = nullptr;
    QLabel* intervalCaption_ = nullptr;
    QLabel* seriesInside_ = nullptr;      // "Séries dans l'intervalle : ..."
};

} // namespace kubalia
