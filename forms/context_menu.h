// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace kubalia {

// A study window's context menu: "Copier les données" (Ctrl+C) puts the
// window's table on the clipboard, "Copier l'image" (Ctrl+Shift+C) its client
// area as drawn, "Enregistrer les données…" the table as a file a French
// spreadsheet opens; a window may add its own toggles. Opened by a right
// click, the menu key or Shift+F10; the shortcuts work without opening it.
class ContextMenu : public QObject {
    Q_OBJECT
public:
    // `window` owns the menu and its shortcuts; `picture` is the area copied
    // as an image; the table's file is called `dataFileName`.csv at first.
    ContextMenu(QWidget& window, QWidget& picture, std::function<QString()> data, QString dataFileName);

    QMenu* menu() const { return menu_; }
    // A checkable entry, off until the user turns it on.
    QAction* addToggle(const QString& name, const QString& caption, std::function<void(bool)> toggled);

    // "Copier le lien" (the page only): `link` gives the whole address of
    // what is on screen, copied as the data are.
    void addLinkCopy(std::function<QString()> link);

    void copyData() const;
    void copyImage() const;
    // The table as a .csv file (semicolons, decimal commas), where the user says.
    void saveData() const;
    // Opens the menu at a global position, or under the keyboard focus when none is given.
    void popup(const QPoint* globalPos = nullptr);

private:
    QWidget& window_;
    QWidget& picture_;
    std::function<QString()> data_;
    QString dataFileName_;
    QMenu* menu_;
    bool toggles_ = false; // a separator comes before the first toggle
};

} // namespace kubalia
