// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design_canvas.h"

#include <QKeySequence>
#include <QMainWindow>

#include <functional>

class QMenu;


namespace kubalia {

class ContextMenu;

// A main window: caption, background, icon, menu bar and a design canvas as
// its client area. Windows are switched by the Navigator, never shown twice.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const QString& name, const QString& caption, QSizeF designTwips, QColor background,
         QWidget* parent = nullptr);

    DesignCanvas& canvas() { return *canvas_; }
    const DesignCanvas& canvas() const { return *canvas_; }

    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                      const QKeySequence& shortcut = {});
    // The size that shows the design at scale 1 with the menu bar.
    QSize designWindowSize() const;

    // Gives a study window its context menu; `data` builds the table that
    // "Copier les données" copies. Without it, the window has none.
    ContextMenu& enableCopying(std::function<QString()> data);
    ContextMenu* contextMenu() const { return contextMenu_; }

signals:
    // Emitted when the user closes the window through its title bar.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void toggleFullScreen();

    DesignCanvas* canvas_;
    ContextMenu* contextMenu_ = nullptr;
    bool wasMaximised_ = false;
};

} // namespace kubalia
