// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm1Mdesdivers.h"

#include "comparison_chart.h"
#include "controls.h"
#include "design_style.h"
#include "module1.h"
#include "random.h"
#include "studies.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kubalia {
namespace {

// Last index of the ten-face array's 120 strokes. Throw n uses strokes 2n and 2n + 1, and markers
// stop at throw 54 (strokes 108 and 109), so hiding up to here clears the longest game.
constexpr int kMarkerHideLast = 119;

// Positions are in twips, with y growing downwards. The arrow tips, (1800, 360) and (11700, 7560),
// lie beyond the anchors 840 and 10860 of comparisonAxes().
DecayChartDesign chartDesign()
{
    return {
        .axes = comparisonAxes(),
        .verticalArrow = {TwipSegment{1800, 360, 1920, 600}, TwipSegment{1800, 360, 1680, 600}},
        .horizontalArrow = {TwipSegment{11580, 7440, 11700, 7560}, TwipSegment{11700, 7560, 11580, 7680}},
        .diceTitle = {2160, 360},
        .throwsTitle = {9990, 7110},
        .fullLabel = QStringLiteral("1 000 000"),
        .halfLabel = QStringLiteral("500 000"),
        .fullLabelSize = {1455, 375},
        .halfLabelSize = {1335, 375},
        .fullLabelOffset = kComparisonFullLabelOffset,
        .halfLabelOffset = kComparisonHalfLabelOffset,
        .centreZeroThrowsLabel = true,
    };
}

// One column of counters: title, caption, removed count, caption, dice in play.
struct CounterColumn {
    // `left` places all the labels of a column; the fields ending in Name become object names, by
    // which a label can be found.
    QColor colour;
    double left;
    QString title, titleName, removedCaption, removedCaptionName, removedName, leftCaptionName, leftName;
};

// Paints a label's background colour behind its text before the label
// draws the text.
class CaptionBacking : public QObject {
public:
    // The label is also the parent, so the filter is deleted with it and the installing code needs
    // no pointer to it.
    explicit CaptionBacking(QLabel* label)
        : QObject(label)
        , label_(label)
    {
    }

protected:
    // An event filter sees the paint event before the label does, so the fill lands under the
    // letters but over what already lies behind the label.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint) {
            // This painter ends with the block, before the label opens its own on the same widget.
            QPainter painter(label_);
            const QRect ink = label_->fontMetrics().boundingRect(label_->contentsRect(), int(label_->alignment()),
                                                                 label_->text());
            painter.fillRect(ink.adjusted(-1, 0, 1, 0), kStudyBackground);
        }
        // False passes the event on; true would leave the label without its text.
        return false;
    }

private:
    QLabel* label_;
};

} // namespace

// Gives the window the application's shared counters and generator. The constructor takes both as
// arguments, so a test can pass its own.
template<>
Form* openStudy<WindowId::frm1Mdesdivers>()
{
    return new frm1Mdesdivers(module1(), sharedRandom());
}

// The base class has built the canvas and the chart before this body runs. finishLoad() must stay
// last: the reset() handed to it writes to the counters and to the ten-face markers, which have to
// exist by then.
frm1Mdesdivers::frm1Mdesdivers(Module1& shared, Random& rng)
    : DecayWindow(QStringLiteral("frm1Mdesdivers"), captionOf(WindowId::frm1Mdesdivers),
                  {11880, 8310}, chartDesign())
    , shared_(shared)
    , game_(shared, rng)
{
    DesignCanvas& c = canvas();
    for (int i = 0; i < chart_->markers().size(); ++i)
        chart_->markers().member(i)->setColor(kSixFaceSeries);
    tenFaceMarkers_ = std::make_unique<MarkerArray>(c, QStringLiteral("Line3"), 120, kTenFaceSeries, 2);

    // The ten-face markers of the last throws lie at the height of the
    // caption "Nombre de lancers", beyond the axis's end, and ran through its
    // letters. Behind its text (not its empty part, where the curves show)
    // the caption paints the window's colour over them: a marker may pass
    // over the chart, never over a caption.
    for (const char* name : {"Label4(3)", "Label4(4)"})
        if (auto* caption = c.findChild<QLabel*>(QString::fromLatin1(name)))
            caption->installEventFilter(new CaptionBacking(caption));

    addLancerButton({8430, 570, 1695, 495});
    addResetButton({8820, 5220, 1095, 495}, sansSerif(12, true));
    // Created before its caption, as Qt stacks later siblings on top. The caption ends at 7920 +
    // 2175 = 10095, 255 twips into this counter, whose number is centred near 10387.
    throwsCount_ = addLabel(c, {.name = QStringLiteral("lblNbLancer"), .text = QStringLiteral("0"),
                                .rect = {9840, 1560, 1095, 375}, .background = kThrowCounter,
                                .font = sansSerif(13.5, true), .alignment = kCentred});
    // The caption overlaps the counter's empty left margin; on top, it shows whole
    // and the centred count stays clear of it. Wrapping drops the trailing blank.
    QLabel* throwsCaption = addLabel(c, {.name = QStringLiteral("Label4(10)"), .text = QStringLiteral("Nombre de lancers : "),
                 .rect = {7920, 1560, 2175, 375}, .background = kThrowCounter, .font = sansSerif(12),
                 .alignment = kCentred, .wordWrap = true});

    // The order matters: index 0 is the ten-face column and index 1 the six-face one, and the
    // assignments after the loop rely on it.
    const CounterColumn columns[2] = {
        {kTenFaceSeries, 7200, QStringLiteral("Dés à 10 faces"), QStringLiteral("Label2"),
         QStringLiteral(" Nombre de 10"), QStringLiteral("lbl10"), QStringLiteral("lblNb10"), QStringLiteral("Label1"),
         QStringLiteral("lblNbRest10")},
        {kSixFaceSeries, 9600, QStringLiteral("Dés à 6 faces"), QStringLiteral("Label5"),
         QStringLiteral(" Nombre de 6"), QStringLiteral("lbl4"), QStringLiteral("lblNb6"), QStringLiteral("Label3"),
         QStringLiteral("lblNbRest")},
    };
    QLabel* removed[2] = {};
    QLabel* left[2] = {};
    // Captions paired with their counters. The two columns add their title as a third item,
    // because " Nombre de dés encore en jeu" reads the same in both.
    std::vector<Told> told{{throwsCaption, throwsCount_}};
    for (int k = 0; k < 2; ++k) {
        const CounterColumn& col = columns[k];
        addLabel(c, {.name = col.titleName, .text = col.title, .rect = {col.left, 2160, 1935, 375},
                     .background = col.colour, .font = sansSerif(12, true), .alignment = kCentred});
        QLabel* removedCaption = addLabel(c, {.name = col.removedCaptionName, .text = col.removedCaption, .rect = {col.left, 2760, 1935, 495},
                     .background = col.colour, .font = sansSerif(12), .alignment = kCentred, .wordWrap = true});
        removed[k] = addLabel(c, {.name = col.removedName, .text = QStringLiteral("0"),
                                  .rect = {col.left, 3240, 1935, 495}, .background = col.colour,
                                  .font = sansSerif(13.5, true), .alignment = kCentred});
        QLabel* leftCaption = addLabel(c, {.name = col.leftCaptionName, .text = QStringLiteral(" Nombre de dés encore en jeu"),
                     .rect = {col.left, 3960, 1935, 615}, .background = col.colour, .font = sansSerif(12),
                     .alignment = kCentred, .wordWrap = true});
        left[k] = addLabel(c, {.name = col.leftName, .text = QStringLiteral("1000000"),
                               .rect = {col.left, 4560, 1935, 495}, .background = col.colour,
                               .font = sansSerif(13.5, true), .alignment = kCentred});
        told.push_back({removedCaption, removed[k], col.title});
        told.push_back({leftCaption, left[k], col.title});
    }
    tellAfterEachThrow(std::move(told));
    tensCount_ = removed[0];
    tensLeft_ = left[0];
    sixesCount_ = removed[1];
    sixesLeft_ = left[1];

    // Both half-lives in a small legend under the chart's top, where the
    // curves have not come down yet: beside the curves, one label met the
    // other curve and the ten-face markers of throws 6 and 7.
    finishLoad([this] { reset(); }, studyMenus(WindowId::frm1Mdesdivers),
               [this] { return comparisonTable(game_.sixFaceHistory(), game_.tenFaceHistory()); },
               {{.faces = 6, .total = game_.dice(), .colour = kSixFaceSeries, .labelAt = QPointF(2700, 960)},
                {.faces = 10, .total = game_.dice(), .colour = kTenFaceSeries, .labelAt = QPointF(2700, 1260)}});
}

frm1Mdesdivers::~frm1Mdesdivers() = default;

MarkerArray& frm1Mdesdivers::sixFaceMarkers()
{
    return chart_->markers();
}

// The game goes first, since the labels and the start marker read its state. Hiding begins at
// stroke 2: strokes 0 and 1 are the ten-face cross of throw 0, which is placed again on the
// chart's frame.
void frm1Mdesdivers::reset()
{
    game_.reset();
    setLabelText(throwsCount_, countText(shared_.NbLancer));
    showTenFaceCounters();
    showSixFaceCounters();
    tenFaceMarkers_->hide(2, kMarkerHideLast);
    restartChart(kMarkerHideLast);
    tenFaceMarkers_->place(0, game_.tenFaceStartMarker(chart_->frame()));
    startAfresh();
}

// Expects canThrow() to hold, as the three steps are called here without a check of the limit.
// startThrow() comes first because NbLancer numbers the markers; the six-face pass comes before
// the ten-face one, which goes on with the same random sequence.
void frm1Mdesdivers::throwOnce()
{
    game_.startThrow();
    setLabelText(throwsCount_, countText(shared_.NbLancer));

    game_.throwSixFace();
    showSixFaceCounters();
    // From throw 55 on, the dice are still thrown and counted but no stroke is placed.
    if (game_.placesMarker())
        chart_->markers().place(shared_.NbLancer, game_.sixFaceMarker(chart_->frame()));

    game_.throwTenFace();
    showTenFaceCounters();
    if (game_.placesMarker())
        tenFaceMarkers_->place(shared_.NbLancer, game_.tenFaceMarker(chart_->frame()));

    throwButton_->setEnabled(game_.canThrow());
}

// The dice in play are worked out from Nb6, so the two labels are refreshed together and add up to
// the number of dice.
void frm1Mdesdivers::showSixFaceCounters()
{
    setLabelText(sixesLeft_, countText(game_.sixFaceInPlay()));
    setLabelText(sixesCount_, countText(shared_.Nb6));
}

void frm1Mdesdivers::showTenFaceCounters()
{
    setLabelText(tensLeft_, countText(game_.tenFaceInPlay()));
    setLabelText(tensCount_, countText(shared_.Nb10));
}

} // namespace kubalia
