// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "centred_dialog.h"

#include <vector>

namespace kubalia {

// One paragraph of a help window.
struct HelpParagraph {
    const char* name;
    QString text;
    QRectF rect;
};

// The paragraph that tells of the study windows' context menu, which nothing
// on screen shows: what the menu copies, then `more` (what else it does).
HelpParagraph contextMenuParagraph(const QString& more, QRectF rect);

// What tells one help window from another.
struct HelpDesign {
    const char* name;
    QString caption;
    QSizeF client;
    std::vector<HelpParagraph> paragraphs;
    double okTop;
};

// A help window: a few fixed paragraphs in Arial 12 on grey, and "OK".
class HelpDialog : public CentredDialog {
    Q_OBJECT
public:
    HelpDialog(const HelpDesign& design, QWidget* parent);
};

} // namespace kubalia
