// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_mirror.h"

#include "form.h"
#include "navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <vector>

namespace kubalia {
namespace {

// Fills index.html's #miroir. `buttons` holds one line per button: "1" or
// "0" (enabled or not), then its text. The buttons are rebuilt only when
// their texts change, so that a screen reader's place among them survives a
// throw; the live region is written only when its text changes, so that it
// speaks once per throw.
EM_JS(void, fillMirror, (const char* title, const char* news, const char* buttons), {
    const miroir = document.getElementById("miroir");
    if (!miroir)
        return;
    const titre = document.getElementById("miroir-titre");
    const boutons = document.getElementById("miroir-boutons");
    const compteurs = document.getElementById("miroir-compteurs");
    const texteTitre = UTF8ToString(title);
    if (titre.textContent !== texteTitre)
        titre.textContent = texteTitre;
    const saut = String.fromCharCode(10); // a newline, written so that C leaves it alone
    const lignes = UTF8ToString(buttons).split(saut).filter((ligne) => ligne.length > 1);
    const textes = lignes.map((ligne) => ligne.slice(1));
    const presents = Array.from(boutons.children).map((bouton) => bouton.textContent);
    if (presents.join(saut) !== textes.join(saut)) {
        boutons.replaceChildren();
        textes.forEach((texte, rang) => {
            const bouton = document.createElement("button");
            bouton.type = "button";
            bouton.tabIndex = -1; // a screen reader reaches it; Tab stays on the canvas
            bouton.textContent = texte;
            bouton.addEventListener("click", () => Module.kubaliaPresserMiroir(rang));
            boutons.appendChild(bouton);
        });
    }
    lignes.forEach((ligne, rang) => { boutons.children[rang].disabled = ligne[0] !== "1"; });
    const texteCompteurs = UTF8ToString(news);
    if (compteurs.textContent !== texteCompteurs)
        compteurs.textContent = texteCompteurs;
});

class Mirror : public QObject {
public:
    explicit Mirror(QObject* owner)
        : QObject(owner)
    {
        Navigator& navigator = Navigator::instance();
        connect(&navigator, &Navigator::switched, this, &Mirror::refreshSoon);
        connect(&navigator, &Navigator::programEnded, this, &Mirror::refreshSoon);
        // Dialogs opening and closing move the focus; a throw does not, and
        // says so through countersChanged().
        connect(qApp, &QApplication::focusChanged, this, &Mirror::refreshSoon);
    }

    static Mirror*& instance()
    {
        static Mirror* mirror = nullptr;
        return mirror;
    }

    void press(int index)
    {
        if (index < 0 || index >= static_cast<int>(buttons_.size()))
            return;
        QPointer<QAbstractButton> button = buttons_[static_cast<std::size_t>(index)];
        // After the page's own event, as a click on the canvas would come.
        QTimer::singleShot(0, this, [button] {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
        });
    }

private:
    void refreshSoon()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            refresh();
        });
    }

    void refresh()
    {
        Form* form = Navigator::instance().current();
        if (form != watched_) {
            if (watched_)
                disconnect(watched_, &Form::countersChanged, this, nullptr);
            watched_ = form;
            if (form)
                connect(form, &Form::countersChanged, this, &Mirror::refreshSoon);
        }
        QWidget* dialog = QApplication::activeModalWidget();
        QWidget* shown = dialog ? dialog : form;
        buttons_.clear();
        QString title;
        QString news;
        QString lines;
        if (shown && shown->isVisible()) {
            title = shown->windowTitle();
            if (!dialog && form)
                news = form->counterNews();
            // In the window's tab order, as a screen reader would meet them.
            QWidget* next = shown->nextInFocusChain();
            for (int guard = 0; next && next != shown && guard < 1000; ++guard, next = next->nextInFocusChain()) {
                auto* button = qobject_cast<QAbstractButton*>(next);
                if (!button || button->window() != shown || !button->isVisibleTo(shown))
                    continue;
                const QString text = QString(button->text()).remove(u'&').simplified();
                if (text.isEmpty())
                    continue; // a button with nothing to say (one that only holds the focus)
                buttons_.emplace_back(button);
                lines += (button->isEnabled() ? u'1' : u'0') + text + u'\n';
            }
        }
        fillMirror(title.toUtf8().constData(), news.toUtf8().constData(), lines.toUtf8().constData());
    }

    bool pending_ = false;
    QPointer<Form> watched_;
    std::vector<QPointer<QAbstractButton>> buttons_;
};

void pressMirrored(int index)
{
    if (Mirror* mirror = Mirror::instance())
        mirror->press(index);
}

} // namespace

void startWebMirror(QObject* owner)
{
    Mirror::instance() = new Mirror(owner);
}

} // namespace kubalia

EMSCRIPTEN_BINDINGS(kubalia_web_mirror)
{
    emscripten::function("kubaliaPresserMiroir", &kubalia::pressMirrored);
}
