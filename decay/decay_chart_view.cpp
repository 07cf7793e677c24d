// SPDX-License-Identifier: GPL-3.0-or-later
#include "decay_chart_view.h"

#include "controls.h"
#include "decay_history.h"
#include "design_canvas.h"
#include "design_style.h"
#include "system_colors.h"

#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace kubalia {
namespace {

// Creates and places the controls of a decay chart. The constructor makes the lines and labels at
// fixed indices, but positions only those that have a designed place. setUp() computes the
// anchors, stores them in the shared module and moves the remaining controls.
// showTheoreticalCurve() reads those anchors, so it needs setUp() to have run; it draws one curve
// and one half-life label per face count, which hideTheoreticalCurve() takes away again.
QLineF toLine(const Segment& s) { return QLineF(s.x1, s.y1, s.x2, s.y2); }

// The face count is the curve's key: showing and hiding must build the same name, such as Courbe6,
// to reach the same curve.
QString curveName(int faces) { return QStringLiteral("Courbe%1").arg(faces); }

} // namespace

// The canvas is kept by reference and must outlive this view. At two lines per cross, 122 marker
// members cover throws 0 to 60.
DecayChartView::DecayChartView(DesignCanvas& canvas, const DecayChartDesign& design)
    : canvas_(canvas)
    , design_(design)
    , markers_(canvas, QStringLiteral("Line2"), 122, kDarkGrey, 4)
{
    const QColor axisColour = windowText();
    const std::array<std::pair<int, Segment>, 8> designed = {{
        {0, design.axes.verticalAxis}, {1, design.verticalArrow[0]}, {2, design.verticalArrow[1]},
        {3, design.axes.horizontalAxis}, {4, design.axes.throwTick}, {8, design.axes.diceTick},
        {9, design.horizontalArrow[0]}, {10, design.horizontalArrow[1]},
    }};
    for (int i = 0; i < 14; ++i) {
        // True for 4 to 8 and 11 to 13, drawn 3 wide; axes and arrows are 2 wide.
        const bool tick = i >= 4 && i != 9 && i != 10;
        lines_[static_cast<std::size_t>(i)] = canvas.addLine(QStringLiteral("Line1(%1)").arg(i), {}, axisColour,
                                                             tick ? 3 : 2);
    }
    for (const auto& [index, segment] : designed)
        lines_[static_cast<std::size_t>(index)]->setLine(toLine(segment));

    const FontSpec numbers{QStringLiteral("MS Sans Serif"), 13.5, true};
    const FontSpec titles{QStringLiteral("MS Sans Serif"), 9.75, true};
    const QColor back = canvas.background();
    const std::array<QString, 10> texts = {
        QStringLiteral("0"), design.fullLabel, design.halfLabel, QStringLiteral("Nombre de dés restants"),
        QStringLiteral("Nombre de lancers"), QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("20"),
        QStringLiteral("10"), QStringLiteral("0")};
    for (int i = 0; i < 10; ++i) {
        QSizeF size(495, 375);
        if (i == 1)
            size = design.fullLabelSize;
        else if (i == 2)
            size = design.halfLabelSize;
        else if (i == 3)
            size = {2535, 375};
        else if (i == 4)
            size = {2055, 375};
        // Only the two titles have a designed position. The other labels start at the origin and
        // wait for setUp().
        QPointF topLeft;
        if (i == 3)
            topLeft = design.diceTitle;
        else if (i == 4)
            topLeft = design.throwsTitle;
        const bool title = i == 3 || i == 4;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        if (i == 9 && design.centreZeroThrowsLabel)
            alignment = Qt::AlignHCenter | Qt::AlignTop;
        labels_[static_cast<std::size_t>(i)] = addLabel(canvas, {
            .name = QStringLiteral("Label4(%1)").arg(i),
            .text = texts[static_cast<std::size_t>(i)],
            .rect = QRectF(topLeft, size),
            .background = back,
            .foreground = title ? kMaroon : QColor(),
            .font = title ? titles : numbers,
            .alignment = alignment,
        });
    }
}

void DecayChartView::setUp(Module1& shared)
{
    const DecayChartSetup setup =
        setUpDecayChart(design_.axes, design_.fullLabelOffset, design_.halfLabelOffset, shared);
    // Index order matches the fractions 3/4, 1/2, 1/4. The dice lines are numbered in reverse, so
    // i = 0 pairs Line1(7) with Line1(11), the tick for 30 throws.
    const int diceTicks[3] = {7, 6, 5};
    const int throwTicks[3] = {11, 12, 13};
    for (int i = 0; i < 3; ++i) {
        lines_[static_cast<std::size_t>(diceTicks[i])]->setLine(toLine(setup.diceTicks[static_cast<std::size_t>(i)]));
        lines_[static_cast<std::size_t>(throwTicks[i])]->setLine(
            toLine(setup.throwTicks[static_cast<std::size_t>(i)]));
    }
    // Leaves out 3 and 4: their entries in setup are zero, and moving them would send the axis
    // titles to the corner.
    for (int i : {0, 1, 2, 5, 6, 7, 8, 9}) {
        const PointTwips p = setup.labels[static_cast<std::size_t>(i)];
        canvas_.moveTwips(labels_[static_cast<std::size_t>(i)], QPointF(p.x, p.y));
    }
    // Throw 0 takes members 0 and 1, so the cross of throw 1 starts at member 2.
    markers_.member(0)->setLine(toLine(setup.startMarker[0]));
    markers_.member(1)->setLine(toLine(setup.startMarker[1]));
    markers_.member(0)->setVisible(true);
    markers_.member(1)->setVisible(true);
}

} // namespace kubalia

namespace kubalia {

void DecayChartView::showTheoreticalCurve(const Module1& anchors, int faces, int total, QColor colour,
                                          bool labelBelow)
{
    const Segment& axis = design_.axes.horizontalAxis;
    // The axis may be drawn from either end, so the larger x is its right end; the curve runs that
    // far, even past throw 40.
    const float lastThrow = throwsAtX(anchors, std::max(axis.x1, axis.x2));
    std::vector<QPointF> points;
    for (const PointTwips& p : theoreticalCurve(anchors, faces, total, lastThrow))
        points.emplace_back(p.x, p.y);
    canvas_.setCurve(curveName(faces), std::move(points), colour, 1);

    const double halfLife = halfLifeThrows(faces);
    // QLocale writes the default locale's decimal mark, a comma in French, which a plain arg() of
    // a double would not.
    const QString text = QStringLiteral("%1 faces : demi-vie %2 lancers")
                             .arg(faces)
                             .arg(QLocale().toString(halfLife, 'f', 1));
    QLabel* label = halfLifeLabel(faces);
    const float x = decayXAt(anchors, static_cast<float>(halfLife)) + 120;
    // Half-way between the anchors is where half the dice are gone. With anchors 4000 and 1000 the
    // label goes to 2560 below or 2200 above, so two curves can keep their labels apart.
    const float y = (anchors.yOrigine + anchors.yRepere) / 2 + (labelBelow ? 60 : -300);
    // Created on the first call for this face count and reused afterwards, so repeated calls add
    // no labels.
    if (!label) {
        label = addLabel(canvas_, {.name = QStringLiteral("lblDemiVie%1").arg(faces), .text = text,
                                   .rect = QRectF(x, y, 2400, 255), .foreground = colour,
                                   .font = {QStringLiteral("MS Sans Serif"), 8.25, true}, .autoSize = true});
        halfLifeLabels_.emplace_back(faces, label);
    }
    setLabelText(label, text);
    canvas_.moveTwips(label, QPointF(x, y));
    // Needed for a reused label, which hideTheoreticalCurve() may have hidden.
    label->show();
}

void DecayChartView::hideTheoreticalCurve(int faces)
{
    canvas_.removeCurve(curveName(faces));
    // The label is hidden but stays in the list for the next show; a face count never shown has
    // none, hence the test.
    if (QLabel* label = halfLifeLabel(faces))
        label->hide();
}

QLabel* DecayChartView::halfLifeLabel(int faces) const
{
    for (const auto& [f, label] : halfLifeLabels_)
        if (f == faces)
            return label;
    return nullptr;
}

} // namespace kubalia
