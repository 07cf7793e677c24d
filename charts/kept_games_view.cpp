// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_games_view.h"

#include "controls.h"
#include "decay_chart_view.h"
#include "design_canvas.h"
#include "design_style.h"
#include "graphic_controls.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <vector>

namespace kubalia {
namespace {

constexpr double kLineHeight = 230; // twips: a line of 8.25 pt (about 190) and some air
constexpr double kColumnWidth = 2400; // "Partie 10 : 3,845" and room to spare
// Five lines of a column, with room for the font's line spacing to round up
// at any scale: the mean under them never covers the last one.
constexpr double kColumnHeight = 1050;
constexpr int kRowsPerColumn = KeptGames::kCapacity / 2;
constexpr double kCurveWidth = 1; // pixel, beneath the markers' strokes of 4: a throw repaints it

std::string separator() { return QLocale().decimalPoint().toStdString(); }

} // namespace

KeptGamesView::KeptGamesView(DesignCanvas& canvas, DecayChartView& chart, int dice, QPointF tableAt)
    : canvas_(canvas)
    , chart_(chart)
    , decimals_(keptHalfLifeDecimals(dice))
    , tableAt_(tableAt)
{
    // The ln N view places the games elsewhere: the curves follow it.
    chart_.onViewChanged([this] { drawCurves(); });
}

QString KeptGamesView::curveName(int slot) { return QStringLiteral("PartieGardee%1").arg(slot); }

void KeptGamesView::setKeeping(bool on)
{
    keeping_ = on;
    if (!on)
        games_.clear();
    showGames();
}

void KeptGamesView::restart(int dice)
{
    decimals_ = keptHalfLifeDecimals(dice);
    games_.clear();
    showGames();
}

void KeptGamesView::keepPlayed(std::span<const std::int32_t> left)
{
    if (keeping_ && games_.keep(left))
        showGames();
}

std::string KeptGamesView::table(const std::string& shown) const
{
    return withKeptGames(shown, games_, decimals_, separator());
}

QLabel* KeptGamesView::tableLabel(QPointF at, const QString& name)
{
    // Opaque, in the window's colour: a see-through text makes each repaint
    // paint the chart beneath it again, which cost a throw a sixth more.
    return addLabel(canvas_, {.name = name,
                              .rect = QRectF(tableAt_ + at, QSizeF(kColumnWidth, kLineHeight)),
                              .background = kStudyBackground,
                              .font = sansSerif(8.25, true),
                              .visible = false,
                              .autoSize = true});
}

void KeptGamesView::showGames()
{
    drawCurves();
    const std::vector<KeptGames::Game>& games = games_.games();
    if (!spread_) {
        if (games.empty())
            return; // nothing on the window until a game is kept
        title_ = tableLabel({0, 0}, QStringLiteral("lblPartiesGardees"));
        setLabelText(title_, QStringLiteral("Demi-vie mesurée des parties gardées (lancers) :"));
        for (int column = 0; column < 2; ++column)
            columns_[static_cast<std::size_t>(column)] =
                tableLabel({column * kColumnWidth, kLineHeight}, QStringLiteral("lblPartiesGardees%1").arg(column + 1));
        spread_ = tableLabel({0, kLineHeight + kColumnHeight}, QStringLiteral("lblMoyenneParties"));
    }
    // A column of games is one text, not five: a throw repaints the whole
    // window, and each text drawn costs it about 1 %.
    const std::string decimal = separator();
    std::array<QStringList, 2> lines;
    for (std::size_t slot = 0; slot < games.size(); ++slot)
        lines[slot / kRowsPerColumn] << QString::fromStdString(keptGameText(games[slot], decimals_, decimal));
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        setLabelText(columns_[column], lines[column].join(u'\n'));
        columns_[column]->setVisible(!lines[column].isEmpty());
    }
    setLabelText(spread_, QString::fromStdString(keptGamesSpreadText(games_, decimals_, decimal)));
    title_->setVisible(!games.empty());
    spread_->setVisible(!games.empty());
}

void KeptGamesView::drawCurves()
{
    const std::vector<KeptGames::Game>& games = games_.games();
    // The curves stop at the end of the throws' axis, as the markers do
    // before it: a long game must not run out of the chart.
    const LineControl* axis = canvas_.line(QStringLiteral("Line1(3)"));
    const double axisEnd = axis ? std::max(axis->line().x1(), axis->line().x2()) : 1e9;
    for (int slot = 0; slot < KeptGames::kCapacity; ++slot) {
        if (slot >= static_cast<int>(games.size())) {
            canvas_.removeCurve(curveName(slot));
            continue;
        }
        const std::vector<std::int32_t>& left = games[static_cast<std::size_t>(slot)].left;
        std::vector<QPointF> points;
        for (std::size_t n = 0; n < left.size(); ++n) {
            const std::optional<QPointF> at = chart_.place(static_cast<double>(n), left[n]);
            if (!at)
                continue;
            if (at->x() > axisEnd) {
                if (!points.empty()) {
                    const QPointF last = points.back();
                    const double t = (axisEnd - last.x()) / (at->x() - last.x());
                    points.emplace_back(axisEnd, last.y() + t * (at->y() - last.y()));
                }
                break;
            }
            points.push_back(*at);
        }
        canvas_.setCurve(curveName(slot), std::move(points), kKeptGame, kCurveWidth, DesignCanvas::Stroke::Beneath);
    }
}

} // namespace kubalia
