// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "design_button.h"
#include "design_style.h"
#include "form.h"
#include "system_colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace kubalia {
namespace {

// Line breaks are carriage returns in the program's texts; a screen reader
// reads what is shown.
void showText(QLabel* label, const QString& text)
{
    QString shown = text;
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    label->setText(shown);
    label->setAccessibleName(shown);
}

// An editable text box shows its focus with the same black border as the
// buttons: Fusion's own focus mark on a coloured box was a faint tint, and
// the question of "R.A.Z ?" took the keys unseen. A read-only one (the
// About window's address) keeps Fusion's frame, which shows on its face.
class TextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!hasFocus() || isReadOnly())
            return;
        QPainter painter(this);
        painter.setPen(QPen(kFocusBorder, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

QLabel* addLabel(DesignCanvas& canvas, const LabelSpec& spec)
{
    auto* label = new QLabel(&canvas);
    label->setObjectName(spec.name);
    label->setAlignment(spec.alignment);
    label->setWordWrap(spec.wordWrap);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    if (spec.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
        // A framed QLabel otherwise indents its text by half an "x", which
        // pushes large digits out of a die cell.
        label->setIndent(0);
    }
    setLabelColors(label, spec.background, spec.foreground);
    // The text goes in before the label is placed, so that it is laid out
    // once, in its own rectangle.
    showText(label, spec.text);
    canvas.place(label, spec.rect, spec.font);
    if (spec.autoSize)
        canvas.setAutoSize(label, true);
    // Set explicitly, since a child added to a canvas that is already on screen stays hidden until
    // it is shown.
    label->setVisible(spec.visible);
    return label;
}

QPushButton* addButton(DesignCanvas& canvas, const ButtonSpec& spec)
{
    auto* button = new DesignButton(spec.text, &canvas);
    button->setObjectName(spec.name);
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter typed in another
    // field could then press one.
    button->setAutoDefault(false);
    // Without a face the style sheet stays empty, which DesignButton::paintEvent takes as the sign
    // to draw the focus border itself.
    if (spec.face.isValid())
        setButtonFace(button, spec.face);
    canvas.place(button, spec.rect, spec.font);
    button->setVisible(spec.visible);
    // The canvas must already sit inside its Form here; under any other window the button is made
    // but not registered as a throw button.
    if (spec.throws) {
        if (auto* form = qobject_cast<Form*>(canvas.window()))
            form->addThrowButton(button);
    }
    return button;
}

QLabel* addPicture(DesignCanvas& canvas, const QString& name, const QString& resource, QRectF rect,
                   QColor background)
{
    auto* picture = new QLabel(&canvas);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap(resource));
    // Stretches the image to the full rectangle without keeping its proportions.
    picture->setScaledContents(true);
    if (background.isValid())
        setLabelColors(picture, background);
    canvas.place(picture, rect);
    return picture;
}

QLineEdit* addTextBox(DesignCanvas& canvas, const QString& name, const QString& text, QRectF rect,
                      QColor background, FontSpec font, bool readOnly)
{
    auto* box = new TextBox(text, &canvas);
    box->setObjectName(name);
    // A screen reader names the box by what it shows, as it names a label.
    box->setAccessibleName(text);
    QObject::connect(box, &QLineEdit::textChanged, box, &QWidget::setAccessibleName);
    box->setReadOnly(readOnly);
    box->setAlignment(Qt::AlignCenter);
    box->setCursorPosition(0);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    box->setPalette(pal);
    canvas.place(box, rect, font);
    return box;
}

void setLabelText(QLabel* label, const QString& text)
{
    showText(label, text);
    // Works only when the canvas is the label's direct parent and has placed it; for any other
    // label just the text changes.
    auto* canvas = qobject_cast<DesignCanvas*>(label->parentWidget());
    if (canvas && canvas->isPlaced(label))
        canvas->setTwipRect(label, canvas->twipRect(label)); // re-applies auto-size
}

void setLabelColors(QLabel* label, QColor background, QColor foreground)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, foreground.isValid() ? foreground : buttonText());
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    } else {
        // Switched off explicitly, so that a label which had a background before becomes
        // transparent again.
        label->setAutoFillBackground(false);
    }
    label->setPalette(pal);
}

void setButtonFace(QPushButton* button, QColor face)
{
    const QString colour = face.name();
    // A factor of 115 divides the brightness by 1.15, leaving about 87 percent of it.
    const QString pressed = face.darker(115).name();
    // The light and shadow edges swap while the button is pressed, so it looks sunken. The focus
    // rule comes after the pressed rule and carries equal weight, so a focused button keeps its
    // focus border even while pressed.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: palette(button-text); border: 1px solid %3;"
        " border-top-color: %4; border-left-color: %4; padding: 1px; }"
        "QPushButton:pressed { background-color: %2; border-top-color: %3; border-left-color: %3; }"
        "QPushButton:focus { border: 2px solid %5; }"
        "QPushButton:disabled { color: %6; }")
                              .arg(colour, pressed, kButtonShadow.name(), kButtonLight.name(), kFocusBorder.name(),
                                   kDisabledButtonText.name()));
}

QString countText(long long value)
{
    // QString::number ignores the locale, so a French system adds no separators either.
    return QString::number(value);
}

} // namespace kubalia
