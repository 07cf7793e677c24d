// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_dialog.h"

#include "controls.h"
#include "design_style.h"

#include <QPushButton>

namespace kubalia {

// Turns a HelpDesign into a window: one wrapped label per paragraph, in the order of the list,
// then "OK" at the height the design gives, which accepts the dialog. contextMenuParagraph makes a
// ready paragraph that a design can put in its list.
HelpParagraph contextMenuParagraph(const QString& more, QRectF rect)
{
    // The fixed text ends with a space, so `more` should not begin with one.
    return {"Label5",
            QStringLiteral("Un clic droit, la touche Menu ou Maj+F10 ouvrent un menu pour copier les données (Ctrl+C) "
                           "ou l'image (Ctrl+Maj+C) ")
                + more,
            rect};
}

HelpDialog::HelpDialog(const HelpDesign& design, QWidget* parent)
    : CentredDialog(QString::fromLatin1(design.name), design.caption, design.client, kHelpBackground, parent)
{
    DesignCanvas& c = canvas();
    for (const HelpParagraph& p : design.paragraphs)
        addLabel(c, {.name = QString::fromLatin1(p.name), .text = p.text, .rect = p.rect, .background = kHelpBackground,
                     .font = {QStringLiteral("Arial"), 12}, .wordWrap = true});
    QPushButton* ok = addButton(c, {.name = QStringLiteral("Command1"), .text = QStringLiteral("OK"),
                                    .rect = {3840, design.okTop, 1695, 495}});
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kubalia
