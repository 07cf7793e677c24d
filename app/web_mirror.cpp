// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_mirror.h"

#include "form.h"
#include "navigator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <vector>

namespace kubalia {
namespace {

// Hands what shows to app/web/miroir.js, which fills index.html's #miroir;
// a press there comes back as kubaliaPresserMiroir(kind, index).
EM_JS(void, fillMirror, (const char* json), {
    if (typeof window.kubaliaMiroir === "function")
        window.kubaliaMiroir(JSON.parse(UTF8ToString(json)), (kind, index) => Module.kubaliaPresserMiroir(kind, index));
});

// These values are the `kind` numbers the page sends with a press; press() casts the number back,
// and one that matches no case does nothing.
enum class Pressed { button = 0, menuOfBar = 1, entry = 2 };

// A caption as shown: "&Fichier" is "Fichier", "&&" one "&".
QString shownText(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Steps onto the character after the "&" and copies it whatever it is, so the second "&"
        // of "&&" stays. A lone "&" at the end has nothing to mark and is kept too.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown.simplified();
}

// The letter after the "&" of a caption, or nothing.
QString accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return QString(caption[i + 1].toUpper());
        // Passes over both halves of "&&", or the second would look like the start of a key. In
        // "A&&B&c" the pair at 1 and 2 is skipped and the "&" at 4 gives "C".
        ++i;
    }
    return {};
}

// A shortcut as aria-keyshortcuts writes it ("Control+S", "Control+Shift+C").
QString ariaShortcut(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText).replace(QStringLiteral("Ctrl+"), QStringLiteral("Control+"));
}

// A dialog's texts, in the order they were made (the reading order of the
// design's tables): its labels and its text boxes.
QJsonArray textsOf(const QWidget& dialog)
{
    QJsonArray texts;
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        // findChildren goes down through every level, so widgets belonging to another window
        // nested under the dialog are dropped here. isVisibleTo ignores whether the dialog itself
        // is shown yet.
        if (child->window() != &dialog || !child->isVisibleTo(&dialog))
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            text = label->pixmap().isNull() ? label->text() : label->accessibleName();
        else if (const auto* box = qobject_cast<const QLineEdit*>(child))
            text = box->text();
        text.replace(u'\r', u'\n');
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    return texts;
}

// Watches the program for changes, describes what shows as JSON for the page, and remembers the
// widgets and actions behind that description. The page names a target only by its position in the
// last list it was given, so each list here must keep the order and length of its JSON array.
class Mirror : public QObject {
public:
    explicit Mirror(QObject* owner)
        : QObject(owner)
    {
        Navigator& navigator = Navigator::instance();
        connect(&navigator, &Navigator::switched, this, &Mirror::refreshSoon);
        connect(&navigator, &Navigator::programEnded, this, &Mirror::refreshSoon);
        // Dialogs opening and closing move the focus; a throw does not, and
        // says so through countersChanged(); menus open and close without
        // either, and are seen showing and hiding.
        connect(qApp, &QApplication::focusChanged, this, &Mirror::refreshSoon);
        qApp->installEventFilter(this);
    }

    static Mirror*& instance()
    {
        static Mirror* mirror = nullptr;
        return mirror;
    }

    // The lambdas copy the guarded pointer, not the index: a refresh may rebuild the lists before
    // the timer fires, and the index would then point at another target. An index outside the last
    // lists is ignored.
    void press(int kind, int index)
    {
        // After the page's own event, as a click on the canvas would come.
        switch (static_cast<Pressed>(kind)) {
        case Pressed::button:
            if (index >= 0 && index < static_cast<int>(buttons_.size()))
                QTimer::singleShot(0, this, [button = buttons_[static_cast<std::size_t>(index)]] {
                    // Checked when the click runs, as the button may have been deleted, hidden or
                    // disabled since the page asked.
                    if (button && button->isVisible() && button->isEnabled())
                        button->click();
                });
            break;
        case Pressed::menuOfBar:
            if (index >= 0 && index < static_cast<int>(barMenus_.size()))
                QTimer::singleShot(0, this, [bar = bar_, menu = barMenus_[static_cast<std::size_t>(index)]] {
                    if (!bar || !menu || !bar->isVisible())
                        return;
                    if (QApplication::activePopupWidget())
                        QApplication::activePopupWidget()->close();
                    // Making a title active also opens its menu, which is why a popup still open
                    // is closed first.
                    bar->setActiveAction(menu);
                });
            break;
        case Pressed::entry:
            if (index >= 0 && index < static_cast<int>(entries_.size()))
                QTimer::singleShot(0, this, [menu = openMenu_, entry = entries_[static_cast<std::size_t>(index)]] {
                    // The menu is captured with its entry, so an entry runs only while the menu
                    // that listed it is still open.
                    if (!menu || !entry || !menu->isVisible() || !entry->isEnabled())
                        return;
                    // As a click on the entry: the menus close, then it runs.
                    while (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                    entry->trigger();
                });
            break;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
            && (qobject_cast<QMenu*>(watched) || static_cast<QWidget*>(watched)->isWindow()))
            refreshSoon();
        // False lets the event go on to its receiver; this filter only watches.
        return false;
    }

private:
    void refreshSoon()
    {
        // Several changes in one task give one refresh, run once control is back in the event
        // loop, when the windows have settled.
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before refresh(), so that a change raised while it runs can ask for another.
            pending_ = false;
            refresh();
        });
    }

    void refresh()
    {
        Form* form = Navigator::instance().current();
        // The counters of the current window alone are followed. If the old window was deleted,
        // watched_ already reads null and Qt has dropped its connection.
        if (form != watched_) {
            if (watched_)
                disconnect(watched_, &Form::countersChanged, this, nullptr);
            watched_ = form;
            if (form)
                connect(form, &Form::countersChanged, this, &Mirror::refreshSoon);
        }
        QWidget* dialog = QApplication::activeModalWidget();
        // A modal dialog takes the place of the window under it: the counters and menu bar are
        // then left out, since they cannot be used.
        QWidget* shown = dialog ? dialog : form;
        // Emptied even when nothing shows: the page then receives an empty object, and a late
        // press finds no target.
        buttons_.clear();
        barMenus_.clear();
        entries_.clear();
        bar_ = nullptr;
        openMenu_ = nullptr;
        QJsonObject state;
        if (shown && shown->isVisible()) {
            state.insert(QStringLiteral("titre"), shown->windowTitle());
            state.insert(QStringLiteral("dialogue"), dialog != nullptr);
            if (dialog)
                state.insert(QStringLiteral("textes"), textsOf(*dialog));
            else if (form)
                state.insert(QStringLiteral("compteurs"), form->counterNews());
            state.insert(QStringLiteral("boutons"), buttonsOf(*shown));
            if (!dialog && form)
                state.insert(QStringLiteral("barre"), barOf(*form));
            // A popup that is not a menu, such as a drop-down list, gives null here and adds
            // nothing.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                state.insert(QStringLiteral("menu"), entriesOf(*menu));
        }
        // The temporary byte array lives until the call returns, and fillMirror turns it into a
        // JavaScript string before that.
        fillMirror(QJsonDocument(state).toJson(QJsonDocument::Compact).constData());
    }

    // In the window's tab order, as a screen reader would meet them.
    QJsonArray buttonsOf(QWidget& shown)
    {
        QJsonArray found;
        QWidget* next = shown.nextInFocusChain();
        // The focus chain is a ring, so coming back to the window ends the walk; the guard bounds
        // it in any case.
        for (int guard = 0; next && next != &shown && guard < 1000; ++guard, next = next->nextInFocusChain()) {
            auto* button = qobject_cast<QAbstractButton*>(next);
            if (!button || button->window() != &shown || !button->isVisibleTo(&shown))
                continue;
            const QString text = shownText(button->text());
            if (text.isEmpty())
                continue; // a button with nothing to say (one that only holds the focus)
            // Recorded only after every skip, together with its JSON object: if the second of
            // three buttons has no text, the third has index 1 on both sides. Disabled buttons are
            // listed too, marked as such.
            buttons_.emplace_back(button);
            found.append(QJsonObject{{QStringLiteral("texte"), text}, {QStringLiteral("actif"), button->isEnabled()}});
        }
        return found;
    }

    // The menu bar's titles, as shown, with their access keys.
    QJsonArray barOf(Form& form)
    {
        QJsonArray found;
        // The cast gives null when the window has no menu widget or another kind; the array is
        // then empty and bar_ stays null.
        auto* bar = qobject_cast<QMenuBar*>(form.menuWidget());
        if (!bar || !bar->isVisible())
            return found;
        bar_ = bar;
        for (QAction* action : bar->actions()) {
            if (!action->menu() || !action->isVisible())
                continue;
            barMenus_.emplace_back(action);
            const QString key = accessKey(action->text());
            found.append(QJsonObject{{QStringLiteral("texte"), shownText(action->text())},
                                     {QStringLiteral("touches"), key.isEmpty() ? QString() : QStringLiteral("Alt+") + key},
                                     {QStringLiteral("ouvert"), action->menu()->isVisible()}});
        }
        return found;
    }

    // The open menu (of the bar, or the right click's): its entries as shown,
    // their keys, whether they can be chosen and whether they are ticked.
    QJsonObject entriesOf(QMenu& menu)
    {
        openMenu_ = &menu;
        QJsonArray entries;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // Separators and hidden entries take no index: in "Open, separator, Quit", Quit is 1.
            entries_.emplace_back(action);
            QStringList keys;
            if (const QString key = accessKey(action->text()); !key.isEmpty())
                keys << key;
            if (!action->shortcut().isEmpty())
                keys << ariaShortcut(action->shortcut());
            QJsonObject entry{{QStringLiteral("texte"), shownText(action->text())},
                              {QStringLiteral("touches"), keys.join(u' ')},
                              {QStringLiteral("actif"), action->isEnabled()}};
            // The key is absent for an entry that cannot be ticked, which tells it from one that
            // is merely unticked.
            if (action->isCheckable())
                entry.insert(QStringLiteral("coche"), action->isChecked());
            entries.append(entry);
        }
        return {{QStringLiteral("titre"), shownText(menu.title())}, {QStringLiteral("entrees"), entries}};
    }

    bool pending_ = false;
    QPointer<Form> watched_;
    // Guarded pointers, here and below, since windows and menus may be destroyed between a refresh
    // and a press.
    std::vector<QPointer<QAbstractButton>> buttons_;
    QPointer<QMenuBar> bar_;
    std::vector<QPointer<QAction>> barMenus_;
    QPointer<QMenu> openMenu_;
    std::vector<QPointer<QAction>> entries_;
};

void pressMirrored(int kind, int index)
{
    if (Mirror* mirror = Mirror::instance())
        mirror->press(kind, index);
}

} // namespace

void startWebMirror(QObject* owner)
{
    // The owner deletes the mirror as its child. The application must exist by now, because the
    // constructor installs its event filter on it.
    Mirror::instance() = new Mirror(owner);
}

} // namespace kubalia

EMSCRIPTEN_BINDINGS(kubalia_web_mirror)
{
    // fillMirror calls this function on Module by this exact name, so the two must change
    // together.
    emscripten::function("kubaliaPresserMiroir", &kubalia::pressMirrored);
}
