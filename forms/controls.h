// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_canvas.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kubalia {

// A label as designed: an invalid text colour means the system's button-text
// colour; an invalid background means a transparent label.
struct LabelSpec {
    QString name = {};
    QString text = {};
    QRectF rect = {};
    QColor background = {};
    QColor foreground = {};
    FontSpec font = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool border = false;
    bool visible = true;
    bool autoSize = false;
};

// A push button; an invalid face colour means the system's button face.
struct ButtonSpec {
    QString name = {};
    QString text = {};
    QRectF rect = {};
    FontSpec font = {};
    QColor face = {};
    bool visible = true;
    // A throw button of a study window, which a presenter remote presses
    // (Form::addThrowButton); in the order the window adds them.
    bool throws = false;
};

QLabel* addLabel(DesignCanvas& canvas, const LabelSpec& spec);
QPushButton* addButton(DesignCanvas& canvas, const ButtonSpec& spec);
// A picture box showing an image from the resources, scaled to its rectangle.
QLabel* addPicture(DesignCanvas& canvas, const QString& name, const QString& resource, QRectF rect,
                   QColor background = {});
// A one-line text box; read-only ones can still be selected and copied.
QLineEdit* addTextBox(DesignCanvas& canvas, const QString& name, const QString& text, QRectF rect,
                      QColor background, FontSpec font, bool readOnly);

// Shows a text whose line breaks are carriage returns (code 13), as the
// program builds its paragraphs, and keeps the accessible name in step.
void setLabelText(QLabel* label, const QString& text);
// The label's colours; an invalid text colour means the button-text colour.
void setLabelColors(QLabel* label, QColor background, QColor foreground = {});
// A button whose face shows an exact colour (a style sheet, since styles turn
// palette colours into gradients).
void setButtonFace(QPushButton* button, QColor face);

// Decimal text of a count: no sign, no blank, no grouping ("1000000").
QString countText(long long value);

} // namespace kubalia
