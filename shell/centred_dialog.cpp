// SPDX-License-Identifier: GPL-3.0-or-later
#include "centred_dialog.h"

namespace kubalia {

CentredDialog::CentredDialog(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
                             QWidget* parent)
    : DialogForm(name, caption, designTwips, background, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedDesignSize();
}

void CentredDialog::showEvent(QShowEvent* event)
{
    // Runs after QDialog has placed itself over its parent: the screen's
    // centre wins, whichever window opened the dialog.
    centreOnScreen();
    DialogForm::showEvent(event);
}

} // namespace kubalia
