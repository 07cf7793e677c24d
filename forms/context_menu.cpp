// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu.h"

#include "csv_file.h"
#include "data_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WASM
#include "web_page.h"
#endif

namespace kubalia {
namespace {

QAction* addEntry(QWidget& window, QMenu& menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window too, so that the shortcut works while the menu is closed.
    window.addAction(action);
    return action;
}

} // namespace

ContextMenu::ContextMenu(QWidget& window, QWidget& picture, std::function<QString()> data, QString dataFileName)
    : QObject(&window)
    , window_(window)
    , picture_(picture)
    , data_(std::move(data))
    , dataFileName_(std::move(dataFileName))
    , menu_(new QMenu(&window))
{
    menu_->setObjectName(QStringLiteral("mnuContexte"));
    menu_->setTitle(QStringLiteral("Menu contextuel"));
    menu_->setAccessibleName(QStringLiteral("Menu contextuel"));
    QAction* data_action = addEntry(window, *menu_, QStringLiteral("mnuCopierDonnees"),
                                    QStringLiteral("Copier les &données"), QKeySequence(QStringLiteral("Ctrl+C")));
    connect(data_action, &QAction::triggered, this, &ContextMenu::copyData);
    QAction* image_action = addEntry(window, *menu_, QStringLiteral("mnuCopierImage"),
                                     QStringLiteral("Copier l'&image"), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    connect(image_action, &QAction::triggered, this, &ContextMenu::copyImage);
    // No shortcut: Ctrl+S is "Suite", and a browser keeps Ctrl+Shift+S for
    // itself (a screenshot in Firefox, a capture in Edge). "E" in the open menu.
    QAction* save_action = menu_->addAction(QStringLiteral("&Enregistrer les données…"));
    save_action->setObjectName(QStringLiteral("mnuEnregistrerDonnees"));
    connect(save_action, &QAction::triggered, this, &ContextMenu::saveData);
    // Only some platforms turn the menu key into a context-menu event, and
    // none does it for Shift+F10: both are the window's own shortcuts.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(QStringLiteral("Shift+F10"))}) {
        auto* keyboard = new QShortcut(key, &window);
        connect(keyboard, &QShortcut::activated, this, [this] { popup(); });
    }
}

QAction* ContextMenu::addToggle(const QString& name, const QString& caption, std::function<void(bool)> toggled)
{
    if (!std::exchange(toggles_, true))
        menu_->addSeparator();
    QAction* action = menu_->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, [toggled = std::move(toggled)](bool on) { toggled(on); });
    return action;
}

void ContextMenu::addLinkCopy(std::function<QString()> link)
{
    // Before the toggles: it copies, as the entries above it do.
    QAction* before = nullptr;
    for (QAction* action : menu_->actions())
        if (action->isSeparator() && !before)
            before = action;
    auto* action = new QAction(QStringLiteral("Copier le lie&n"), menu_);
    action->setObjectName(QStringLiteral("mnuCopierLien"));
    menu_->insertAction(before, action);
    connect(action, &QAction::triggered, this, [link = std::move(link)] {
        const QString text = link();
        QApplication::clipboard()->setText(text);
#ifdef Q_OS_WASM
        copyTextInPage(text);
#endif
    });
}

// In the browser the copy goes to the browser's clipboard through the page,
// which says why when the browser refuses it (Qt's own write fails
// silently). Qt's clipboard holds the same, as Ctrl+C also lets the browser
// copy what Qt holds.
void ContextMenu::copyData() const
{
    const QString text = data_();
    QApplication::clipboard()->setText(text);
#ifdef Q_OS_WASM
    copyTextInPage(text);
#endif
}

void ContextMenu::copyImage() const
{
    const QImage image = picture_.grab().toImage();
    QApplication::clipboard()->setImage(image);
#ifdef Q_OS_WASM
    copyImageInPage(image);
#endif
}

// The table as the window builds it now, with its numbers in the user's
// locale, which the file's decimal commas are read from.
void ContextMenu::saveData() const
{
    const std::string file = csvFile(data_().toStdString(), QLocale().decimalPoint().toStdString());
    saveDataFile(window_, dataFileName_, QByteArray::fromStdString(file));
}

void ContextMenu::popup(const QPoint* globalPos)
{
    if (globalPos) {
        menu_->popup(*globalPos);
        return;
    }
    const QWidget* focus = window_.focusWidget();
    const QWidget* anchor = focus && window_.isAncestorOf(focus) ? focus : &picture_;
    menu_->popup(anchor->mapToGlobal(anchor->rect().center()));
}

} // namespace kubalia
