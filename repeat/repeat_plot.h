// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "repeat_study.h"

#include <QWidget>

namespace kubalia {

// The repeated games' two plots, drawn from what the logic computed: the
// histogram of the window's half-lives, or the relative scatter against N0
// on logarithmic axes with the line of slope −1/2 and the measured line.
// Empty until given its figures.
class RepeatPlot : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Histogram, Scatter };
    RepeatPlot(Kind kind, const QString& name, const QString& accessibleName, QWidget* parent);

    void showHistogram(const Histogram& histogram);
    void showScatter(const std::vector<ScatterPoint>& points);
    void clear();
    bool empty() const { return histogram_.counts.empty() && points_.empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintHistogram(QPainter& painter, QRectF area) const;
    void paintScatter(QPainter& painter, QRectF area) const;

    Kind kind_;
    Histogram histogram_;
    std::vector<ScatterPoint> points_;
};

// How far a run has gone, as a strip that fills up (the page's Qt is built
// without QProgressBar). Its value is in thousandths.
class RepeatProgress : public QWidget {
    Q_OBJECT
public:
    RepeatProgress(const QString& name, QWidget* parent);

    void setValue(int thousandths);
    int value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
};

} // namespace kubalia
