// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart.h"

namespace kubalia {
namespace {

// Origin + (reference − origin)·n/d in the arithmetic T. The ends are the
// anchors themselves, so that 0 and 1 never pick up a rounding.
template <typename T>
T along(T origin, T reference, Fraction at)
{
    // The ends are compared as integers before any arithmetic, so 4/4 counts as the reference as
    // surely as 1/1 does.
    if (at.numerator == 0)
        return origin;
    if (at.numerator == at.denominator)
        return reference;
    // The product is taken before the division, in T throughout: from 1000 to 3000 at 3/4, 2000 *
    // 3 / 4 = 1500 gives 2500. Regrouping the operands could change the last rounding and shift a
    // place slightly.
    return origin + (reference - origin) * static_cast<T>(at.numerator) / static_cast<T>(at.denominator);
}

template <typename T>
ChartLayout layOut(const ChartDescription& description, const ChartAnchors& anchors, const ChartFrame& frame)
{
    // The frame is single precision in both instantiations, so with T = double only the steps
    // after this widening gain accuracy, not the anchors themselves.
    const T xO = static_cast<T>(frame.xOrigine), yO = static_cast<T>(frame.yOrigine);
    const T xR = static_cast<T>(frame.xRepere), yR = static_cast<T>(frame.yRepere);
    auto placeOn = [&](ChartAxis axis, Fraction at) {
        return axis == ChartAxis::Vertical ? along(yO, yR, at) : along(xO, xR, at);
    };

    ChartLayout layout{.frame = frame};
    layout.ticks.reserve(description.ticks.size());
    for (const TickRule& rule : description.ticks) {
        const double at = placeOn(rule.axis, rule.at);
        const TwipSegment& reference =
            rule.axis == ChartAxis::Vertical ? anchors.verticalReference : anchors.horizontalReference;
        // A tick lies across its axis: on the vertical axis both ends share the worked-out y and
        // keep the reference tick's x1 and x2, and on the horizontal axis the roles swap. Its
        // length therefore follows the reference tick.
        layout.ticks.push_back({rule.line, rule.axis == ChartAxis::Vertical
                                               ? TwipSegment{reference.x1, at, reference.x2, at}
                                               : TwipSegment{at, reference.y1, at, reference.y2}});
    }
    layout.labels.reserve(description.labels.size());
    for (const LabelRule& rule : description.labels) {
        const T at = placeOn(rule.axis, rule.at);
        const T x = rule.axis == ChartAxis::Vertical ? xO : at;
        const T y = rule.axis == ChartAxis::Vertical ? at : yO;
        // The offset is converted to T before the addition, so the sum rounds in the chart's own
        // arithmetic; only the finished corner is widened to double.
        layout.labels.push_back({rule.label, {static_cast<double>(x + static_cast<T>(rule.offset.x)),
                                              static_cast<double>(y + static_cast<T>(rule.offset.y))}});
    }
    return layout;
}

} // namespace

TwipSegment ChartLayout::tick(int line) const
{
    // The first match wins, so if two rules place the same line, the earlier one is reported.
    for (const PlacedTick& placed : ticks)
        if (placed.line == line)
            return placed.segment;
    return {};
}

TwipPoint ChartLayout::label(int label) const
{
    for (const PlacedLabel& placed : labels)
        if (placed.label == label)
            return placed.topLeft;
    return {};
}

ChartFrame frameOf(const ChartAnchors& anchors)
{
    return {.xOrigine = static_cast<float>(anchors.verticalAxis.x1),
            .yOrigine = static_cast<float>(anchors.horizontalAxis.y1),
            .xRepere = static_cast<float>(anchors.horizontalReference.x1),
            .yRepere = static_cast<float>(anchors.verticalReference.y1)};
}

ChartLayout layOutChart(const ChartDescription& description, const ChartAnchors& anchors)
{
    const ChartFrame frame = frameOf(anchors);
    return description.arithmetic == ChartArithmetic::Single ? layOut<float>(description, anchors, frame)
                                                             : layOut<double>(description, anchors, frame);
}

} // namespace kubalia
