// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmConfirm.h"

#include "controls.h"
#include "design_style.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kubalia {

frmConfirm::frmConfirm(QWidget* parent)
    : DialogForm(QStringLiteral("frmConfirm"), QStringLiteral("R.A.Z ?"), {10185, 3540}, kConfirmBackground,
                 parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    const FontSpec font{QStringLiteral("MS Sans Serif"), 18, false};
    DesignCanvas& c = canvas();
    // The user may change this text; nothing reads it.
    QLineEdit* text = addTextBox(c, QStringLiteral("Text1"), QStringLiteral("Etes-vous sur de vouloir revenir à zéro ?"),
                                 {840, 480, 8415, 975}, kConfirmQuestion, font, false);
    QPushButton* yes = addButton(c, {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("oui"),
                                     .rect = {1560, 2280, 1065, 495}, .font = font});
    QPushButton* no = addButton(c, {.name = QStringLiteral("cmdNo"), .text = QStringLiteral("non"),
                                    .rect = {4680, 1800, 2985, 1215}, .font = font});
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(yes, no);
    setTabOrder(no, text);
    yes->setFocus();
}

void frmConfirm::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches here only from the text box (the buttons take it
    // themselves), where it presses nothing, as Escape never closes.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        DialogForm::keyPressEvent(event);
    }
}

} // namespace kubalia
