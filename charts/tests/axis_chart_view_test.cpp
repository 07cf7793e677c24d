// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart_view.h"

#include "design_canvas.h"
#include "graphic_controls.h"

#include <QLabel>
#include <QTest>

#include <stdexcept>

using namespace kubalia;

namespace {

// Checks that the axis chart view turns a small design into line and label controls on a canvas,
// and that it rejects designs and layouts it cannot place. Each test builds its own canvas and
// view from smallChart(), so no state passes between them. The refusal cases spoil one detail of
// that design and expect std::invalid_argument, from the constructor or from place().
const ChartAnchors kAnchors{.verticalAxis = {1000, 500, 1000, 8000},
                            .horizontalAxis = {12000, 7000, 900, 7000},
                            .horizontalReference = {9000, 7000, 9000, 7150},
                            .verticalReference = {1000, 1000, 880, 1000}};

// A chart with one arrow, one tick at half the vertical axis and one label at its reference.
AxisChartDesign smallChart()
{
    return {.description = {.ticks = {{6, ChartAxis::Vertical, {1, 2}}},
                            .labels = {{1, ChartAxis::Vertical, {1, 1}, {-960, -240}}}},
            .anchors = kAnchors,
            .lines = {{6, {}, 3}, {1, {1100, 700, 1000, 500}, 2}},
            .labels = {{1, QStringLiteral("60"), {0, 0, 735, 375}}}};
}

} // namespace

class AxisChartViewTest : public QObject {
    Q_OBJECT

private slots:
    void anchorLinesComeFromTheDesignInIndexOrder()
    {
        DesignCanvas canvas({13000, 9000}, Qt::white);
        AxisChartView view(canvas, smallChart());
        QStringList order;
        // Direct children come back in the parent's child order, which is creation order as long
        // as no widget is raised or lowered.
        for (const LineControl* line : canvas.findChildren<LineControl*>(Qt::FindDirectChildrenOnly))
            order << line->objectName();
        QCOMPARE(order, (QStringList{"Line1(0)", "Line1(1)", "Line1(3)", "Line1(4)", "Line1(6)", "Line1(8)"}));
        QCOMPARE(&view.verticalAxis(), canvas.line(QStringLiteral("Line1(0)")));
        QCOMPARE(&view.horizontalAxis(), canvas.line(QStringLiteral("Line1(3)")));
        QCOMPARE(view.horizontalAxis().width(), 2.0);
        QCOMPARE(canvas.line(QStringLiteral("Line1(8)"))->width(), 3.0);

        const ChartLayout layout = view.setUp();
        QCOMPARE(layout.frame, frameOf(kAnchors));
        // Half the vertical axis is 7000 - 6000/2 = 4000, and the empty segment given in the
        // design is replaced.
        QCOMPARE(view.line(6)->line(), QLineF(1000, 4000, 880, 4000));
        // The reference point (1000, 1000) plus the offset (-960, -240).
        QCOMPARE(canvas.twipRect(view.label(1)).topLeft(), QPointF(40, 760));
    }

    // A rule for a control the design lacks would place nothing, or crash
    // when the window loads: it is refused when the chart is built.
    void aDesignThatCannotBePlacedIsRefused_data()
    {
        // The column holds just a number; the row name says which fault it selects.
        QTest::addColumn<int>("fault");
        QTest::addRow("tick without its line") << 0;
        QTest::addRow("label without its label") << 1;
        QTest::addRow("an anchor line given again") << 2;
        QTest::addRow("a label given twice") << 3;
    }
    void aDesignThatCannotBePlacedIsRefused()
    {
        QFETCH(int, fault);
        AxisChartDesign design = smallChart();
        if (fault == 0)
            design.description.ticks.push_back({7, ChartAxis::Vertical, {3, 4}});
        else if (fault == 1)
            design.description.labels.push_back({2, ChartAxis::Vertical, {1, 2}, {-860, -240}});
        else if (fault == 2)
            design.lines.push_back({4, {}, 3});
        else
            design.labels.push_back(design.labels.front());
        DesignCanvas canvas({13000, 9000}, Qt::white);
        // The constructor itself has to throw; a missing exception or one of an unrelated type
        // fails the row.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AxisChartView(canvas, design));
    }

    void aLayoutOfAnotherDesignIsRefused()
    {
        DesignCanvas canvas({13000, 9000}, Qt::white);
        AxisChartView view(canvas, smallChart());
        const ChartLayout other = layOutChart({.ticks = {{12, ChartAxis::Horizontal, {1, 2}}}}, kAnchors);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, view.place(other));
    }
};

// Widgets need a QApplication, which this macro creates before running the slots. Because the
// Q_OBJECT class lives in a .cpp, its moc output has to be included after it.
QTEST_MAIN(AxisChartViewTest)
#include "axis_chart_view_test.moc"
