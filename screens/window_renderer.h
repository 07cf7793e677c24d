// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace kubalia {

// Opens the program's windows and dialogs by name, brings each to its
// telling state and saves what it shows as a PNG named after it.
class WindowRenderer {
public:
    explicit WindowRenderer(QDir output);

    // Texts that were not shown whole, one line each ("frm200des: lblNbLancer: ..."),
    // in every window and dialog rendered so far.
    QStringList clippedTexts() const { return clipped_; }

    // Both return false, after saying why on standard error, when the window
    // cannot be shown or a step of its telling state cannot be played.
    bool renderWindow(const QString& name);
    // A dialog is shown over the start window.
    bool renderDialog(const QString& name);
    // Saves what a widget shows as NAME.png, its texts not shown whole noted.
    bool save(QWidget& widget, const QString& name);


private:
    QDir output_;
    QStringList clipped_;
};

} // namespace kubalia
