// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_window.h"

#include "controls.h"
#include "design_style.h"

#include <QPushButton>

namespace kubalia {

// Carries the load, throw and restart steps shared by the decay windows. A subclass adds both
// buttons first and then calls finishLoad(), which connects them and ends with reset(), so
// whatever that reset touches must exist by then. Each click on "lancer" passes through
// throwDice(), which leaves the dice and their display to throwOnce().
DecayWindow::DecayWindow(const QString& name, const QString& caption, QSizeF client, const DecayChartDesign& chart)
    : Form(name, caption, client, kStudyBackground)
    , chart_(std::make_unique<DecayChartView>(canvas(), chart))
{
}

DecayWindow::~DecayWindow() = default;

QPushButton* DecayWindow::addLancerButton(QRectF rect)
{
    throwButton_ = addButton(canvas(), {.name = QStringLiteral("Command1"), .text = QStringLiteral("lancer"),
                                        .rect = rect, .font = {QStringLiteral("Arial"), 14.25, true},
                                        .face = kThrowButton, .throws = true});
    return throwButton_;
}

QPushButton* DecayWindow::addResetButton(QRectF rect, FontSpec font)
{
    resetButton_ = addButton(canvas(), {.name = QStringLiteral("cmdRAZ"), .text = QStringLiteral("R.A.Z."),
                                        .rect = rect, .font = font, .face = kResetButton});
    return resetButton_;
}

void DecayWindow::finishLoad(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                             std::function<std::string()> table, std::vector<CurveSeries> curves,
                             std::vector<LessonPopulation> populations)
{
    chart_->setDice(curves.front().total);
    lesson_ = std::make_unique<DecayLessonView>(canvas(), *chart_, std::move(populations));
    std::vector<Told> told;
    for (QLabel* text : lesson_->texts())
        told.push_back({.value = text});
    alsoTellAfterEachThrow(std::move(told));
    // The copy: the game, then its ln N and fit when shown.
    table = [this, shown = std::move(table)] { return lesson_->withLnColumns(shown()); };
    finishLoadWith(std::move(onReset), menus, std::move(table), [curves = std::move(curves)] { return curves; });
}

void DecayWindow::finishLoad(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                             std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves)
{
    finishLoadWith(std::move(onReset), menus, std::move(table), std::move(curves));
}

void DecayWindow::finishLoadWith(std::function<void()> onReset, const std::vector<MenuSpec>& menus,
                                 std::function<std::string()> table, std::function<std::vector<CurveSeries>()> curves)
{
    connect(throwButton_, &QPushButton::clicked, this, [this] { throwDice(); });
    connect(resetButton_, &QPushButton::clicked, this, std::move(onReset));
    addMenus(*this, menus);
    // Then the kept games.
    if (keptGames_)
        table = [this, shown = std::move(table)] { return keptGames_->table(shown()); };
    addDecayContextMenu(*this, *chart_, lesson_.get(), std::move(table), std::move(curves));
    if (keptGames_)
        addKeptGamesToggle(*this, *keptGames_);
    reset();
}

void DecayWindow::offerKeptGames(int dice, QPointF tableAt)
{
    keptGames_ = std::make_unique<KeptGamesView>(canvas(), *chart_, dice, tableAt);
}

void DecayWindow::keepPlayedGame(std::span<const std::int32_t> left)
{
    if (keptGames_)
        keptGames_->keepPlayed(left);
}

void DecayWindow::restartKeptGames(int dice)
{
    if (keptGames_)
        keptGames_->restart(dice);
}

void DecayWindow::throwDice()
{
    if (!canThrow())
        return;
    const Throw underWay(*this);
    throwButton_->setEnabled(false);
    throwOnce();
    if (lesson_)
        lesson_->afterThrow();
}

void DecayWindow::restartChart(int lastMarker)
{
    chart_->markers().hide(2, lastMarker);
    throwButton_->setEnabled(true);
    chart_->setUp();
    if (lesson_)
        lesson_->refresh();
}

} // namespace kubalia
