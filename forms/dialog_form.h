// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_canvas.h"

#include <QDialog>

class QScrollArea;

namespace kubalia {

// A modal dialog whose client area is a design canvas.
class DialogForm : public QDialog {
    Q_OBJECT
public:
    DialogForm(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
               QWidget* parent = nullptr);

    DesignCanvas& canvas() { return *canvas_; }
    const DesignCanvas& canvas() const { return *canvas_; }

    // Fixed frame: the dialog keeps its design size.
    void setFixedDesignSize();
    // Centres the dialog on the screen of the window it opens over.
    void centreOnScreen();
    // Draws the design at `canvas` pixels in a client area of `client`
    // (ScreenFit's choice): the same size but where the screen is too small
    // for the smallest readable scale, which scrolls. A fixed frame stays fixed.
    void showCanvasAt(QSize canvas, QSize client);
    bool scrolls() const;

private:
    DesignCanvas* canvas_;
    QScrollArea* scroller_ = nullptr;
};

} // namespace kubalia
