// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart_view.h"
#include "form.h"
#include "one_die_game.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace kubalia {

// The one-die window: "lancer" rolls the die for ten ticks of Timer1, then
// the throw lands on the bar chart of the six faces; "10 lancers rapides"
// makes ten throws behind one animation; past 300 throws only "R.A.Z." is left.
class frmalea1de : public Form {
    Q_OBJECT
public:
    frmalea1de(Module1& shared, Random& rng);

    const OneDieGame& game() const { return game_; }

    // The load sequence; "R.A.Z." runs it again on the open window.
    void reset();
    // "lancer" (single) or "10 lancers rapides" (rapid); ignored unless offered.
    void startThrow(bool rapid);
    // One tick of Timer1 (tests call it rather than wait for the timer).
    void tick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildAxes();
    void buildControls();
    void resetClicked();
    void showThrow();
    void showControls();

    OneDieGame game_;
    QTimer* timer_ = nullptr;
    QLabel* dieFace_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* throwOne_ = nullptr;
    QPushButton* throwTen_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* captureFocus_ = nullptr;
    std::array<ShapeControl*, 6> bars_{};
    std::unique_ptr<AxisChartView> chart_;
    bool closing_ = false;
};

} // namespace kubalia
