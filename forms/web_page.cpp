// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_page.h"

#include "form.h"
#include "navigator.h"
#include "study_links.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <qpa/qwindowsysteminterface.h>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

namespace kubalia {
namespace {

std::function<void()>& fullScreenLeft()
{
    static std::function<void()> left;
    return left;
}

// Called by the page when the document leaves the browser's full screen.
void pageLeftFullScreen()
{
    // Taken first: leaving may ask the page to leave again.
    std::function<void()> left = std::exchange(fullScreenLeft(), {});
    if (left)
        left();
}

std::function<bool()>& experimentUnderWay()
{
    static std::function<bool()> underWay;
    return underWay;
}

// Asked by the page before the tab closes or reloads.
bool pageExperimentUnderWay()
{
    return experimentUnderWay() && experimentUnderWay()();
}

// A long press at (x, y) in the page's canvas, in CSS pixels: the study
// window's right-click menu opens there, as after a right click. Nothing
// happens over a dialog or an open menu, as a right click does nothing there.
void pageLongPress(int x, int y)
{
    Form* window = Navigator::instance().current();
    if (!window || !window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QPoint global = (screen ? screen->geometry().topLeft() : QPoint()) + QPoint(x, y);
    QWidget* target = QApplication::widgetAt(global);
    if (!target || target->window() != window)
        return;
    // Sent to the widget under the finger, it reaches the window as a right click's would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &event);
}

// Defined in web_page.js, which the link brings in (--js-library).
extern "C" void kubaliaDownloadFile(const char* name, const char* data, int size);

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

// The two watches of watchPage. A long press is one finger, held at most
// 10 px from where it landed, for 500 ms; the page's own long-press
// behaviours (selection, callout) are off on the canvas.
EM_JS(void, installPageWatches, (), {
    window.addEventListener("beforeunload", (e) => {
        if (Module.kubaliaExperienceEnCours()) {
            e.preventDefault();
            e.returnValue = "";
        }
    });
    // Qt cancels every touch it takes. The browser makes a touch
    // uncancellable while the page is busy, and a cancel then only writes an
    // error in the console: such a touch is left alone, as it would be anyway.
    if (typeof TouchEvent === "function") {
        const annuler = TouchEvent.prototype.preventDefault;
        TouchEvent.prototype.preventDefault = function () {
            if (this.cancelable)
                annuler.call(this);
        };
    }
    const toile = (Module.qtCanvasElements && Module.qtCanvasElements[0]) || document.querySelector("canvas");
    if (!toile)
        return;
    toile.style.touchAction = "none";
    toile.style.userSelect = "none";
    toile.style.webkitUserSelect = "none";
    toile.style.webkitTouchCallout = "none";
    let appui = null;
    const annuler = () => {
        if (appui) {
            clearTimeout(appui.minuterie);
            appui = null;
        }
    };
    toile.addEventListener("touchstart", (e) => {
        annuler();
        if (e.touches.length !== 1)
            return;
        const doigt = e.touches[0];
        const cadre = toile.getBoundingClientRect();
        const x = doigt.clientX - cadre.left;
        const y = doigt.clientY - cadre.top;
        appui = { x: doigt.clientX, y: doigt.clientY };
        appui.minuterie = setTimeout(() => {
            appui = null;
            Module.kubaliaAppuiLong(Math.round(x), Math.round(y));
        }, 500);
    }, { passive: true });
    toile.addEventListener("touchmove", (e) => {
        if (!appui || e.touches.length !== 1)
            return annuler();
        const doigt = e.touches[0];
        if (Math.hypot(doigt.clientX - appui.x, doigt.clientY - appui.y) > 10)
            annuler();
    }, { passive: true });
    toile.addEventListener("touchend", annuler, { passive: true });
    toile.addEventListener("touchcancel", annuler, { passive: true });
});

// The page's notice (index.html's kubaliaSignaler), or the console where the
// page has none. The texts come from here, in UTF-8; the page's own code
// below, which learns of a refusal later, tells it through
// Module.kubaliaSignaler (tellInPageLater).
EM_JS(void, tellInPage, (const char* text), {
    const texte = UTF8ToString(text);
    if (typeof window.kubaliaSignaler === "function")
        window.kubaliaSignaler(texte);
    else
        console.warn(texte);
});

void tellInPageLater(const std::string& text)
{
    tellInPage(text.c_str());
}

std::function<bool()>& linkUnderWay()
{
    static std::function<bool()> underWay;
    return underWay;
}

// The fragment as the address bar holds it, '#' first (percent-encoded by
// the browser); bounded, as the reader refuses anything past its own bound.
std::string pageFragment()
{
    std::string fragment = emscripten::val::global("location")["hash"].as<std::string>();
    if (fragment.size() > 2 * kMaxAddressLength)
        fragment.resize(2 * kMaxAddressLength);
    return fragment;
}

void followPageFragment()
{
    const FollowedLink followed = followStudyLink(pageFragment());
    if (!followed.notice.isEmpty())
        tellInPage(followed.notice.toUtf8().constData());
}

// Called by the page when its fragment changes while Kubalia runs.
void pageFragmentChanged()
{
    // Nothing to switch from once Kubalia has ended ("FIN"): the page says
    // it is closed and offers to start again.
    const Form* window = Navigator::instance().current();
    if (!window || linkTo(*window) == pageFragment())
        return;
    if (linkUnderWay() && linkUnderWay()()) {
        tellInPage("L'adresse de la page a changé, mais une expérience est en cours : Kubalia la garde à "
                   "l'écran. Pour suivre le nouveau lien, rechargez la page.");
        return;
    }
    if (QApplication::activeModalWidget()) {
        tellInPage("L'adresse de la page a changé pendant qu'un dialogue était ouvert : Kubalia ne l'a pas "
                   "suivie. Fermez le dialogue, puis rechargez la page.");
        return;
    }
    followPageFragment();
}

EM_JS(void, watchPageFragment, (), {
    window.addEventListener("hashchange", () => Module.kubaliaAdresseChangee());
});

// `data` is a text (writeText) or PNG bytes. The clipboard exists only in a
// secure page (https, or this computer), and the browser may still refuse
// the write; `refused` and `insecure` say so.
EM_JS(void, writeClipboard, (const char* data, int size, int picture, const char* refused, const char* insecure), {
    const signaler = (texte) => Module.kubaliaSignaler(texte);
    if (!navigator.clipboard || (picture && typeof ClipboardItem !== "function")) {
        signaler(UTF8ToString(window.isSecureContext ? refused : insecure));
        return;
    }
    const texteRefus = UTF8ToString(refused);
    const refus = (e) => {
        console.warn(e);
        signaler(texteRefus);
    };
    if (picture) {
        const image = new Blob([HEAPU8.slice(data, data + size)], { type: "image/png" });
        navigator.clipboard.write([new ClipboardItem({ "image/png": image })]).catch(refus);
    } else {
        navigator.clipboard.writeText(UTF8ToString(data, size)).catch(refus);
    }
});

// The page's side of the window's full screen, kept in Module.kubaliaPleinEcran:
// `voulu` while the program wants it, `entre` once the browser has entered it
// for the latest request, `demande` and `sortie` while a request or an exit
// the program made is under way. The program's own changes are read from the
// browser's answers to them, never from its "fullscreenchange" events: those
// come a frame or more after the fact, and one left over from the previous
// F5 or Escape (a remote's Escape then F5 at once) was once taken for the
// browser leaving by itself, which took the window out of the full screen
// just asked for. The event is read for that alone, with nothing of the
// program's under way. A request made while the previous exit is still under
// way waits for its end, as the browser would otherwise ignore it or undo it.
EM_JS(void, watchFullScreen, (), {
    if (Module.kubaliaPleinEcran)
        return;
    const etat = { voulu: false, entre: false, demande: null, sortie: null };
    Module.kubaliaPleinEcran = etat;
    etat.sortir = () => {
        if (!document.fullscreenElement || etat.sortie || typeof document.exitFullscreen !== "function")
            return;
        etat.sortie = document.exitFullscreen().catch(() => {}).then(() => { etat.sortie = null; });
    };
    document.addEventListener("fullscreenchange", () => {
        // The browser left by itself (its own Escape, its F11).
        if (!document.fullscreenElement && etat.entre && !etat.demande && !etat.sortie) {
            etat.entre = false;
            etat.voulu = false;
            Module.kubaliaPageLeftFullScreen();
        }
    });
});

// The whole page in the browser's full screen; `refused` when it says no.
EM_JS(void, requestFullScreen, (const char* refused), {
    const etat = Module.kubaliaPleinEcran;
    etat.voulu = true;
    etat.entre = false;
    const texte = UTF8ToString(refused);
    const signaler = () => Module.kubaliaSignaler(texte);
    const demander = () => {
        // A request still under way serves this one too.
        if (!etat.voulu || etat.demande)
            return;
        if (document.fullscreenElement) {
            etat.entre = true;
            return;
        }
        const racine = document.documentElement;
        if (!document.fullscreenEnabled || typeof racine.requestFullscreen !== "function") {
            signaler();
            return;
        }
        const demande = racine.requestFullscreen().then(() => {
            etat.demande = null;
            if (!etat.voulu) // the program left before the browser got there
                etat.sortir();
            else if (document.fullscreenElement)
                etat.entre = true;
        }, () => {
            etat.demande = null;
            signaler();
        });
        etat.demande = demande;
    };
    if (etat.sortie)
        etat.sortie.then(demander);
    else
        demander();
});

EM_JS(void, exitFullScreen, (), {
    const etat = Module.kubaliaPleinEcran;
    etat.voulu = false;
    etat.entre = false;
    etat.sortir();
});

void writeToClipboard(const QByteArray& data, bool picture)
{
    writeClipboard(data.constData(), int(data.size()), picture ? 1 : 0,
                   "Le navigateur n'a pas permis de copier dans le presse-papiers : rien n'a été copié.",
                   "Le navigateur ne permet de copier dans le presse-papiers que depuis une page "
                   "ouverte en https : rien n'a été copié.");
}

} // namespace

void copyTextInPage(const QString& text)
{
    writeToClipboard(text.toUtf8(), false);
}

void copyImageInPage(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        tellInPage("Kubalia n'a pas pu préparer l'image à copier.");
        return;
    }
    writeToClipboard(png, true);
}

void downloadFileInPage(const QString& fileName, const QByteArray& bytes)
{
    kubaliaDownloadFile(fileName.toUtf8().constData(), bytes.constData(), int(bytes.size()));
}

void enterPageFullScreen(std::function<void()> left)
{
    watchFullScreen();
    fullScreenLeft() = std::move(left);
    requestFullScreen("Le navigateur n'a pas permis le plein écran : Kubalia occupe toute la page. "
                      "Pour l'écran entier, passez le navigateur en plein écran (touche F11).");
}

void leavePageFullScreen()
{
    fullScreenLeft() = {};
    watchFullScreen();
    exitFullScreen();
}

void activateShownWindowNow()
{
    // Only what the window system queued besides input (the activation, the
    // expose): input keeps its order, a click behind this one included.
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
}

void showCaptionInPage(const QString& caption)
{
    setPageTitle(caption.toUtf8().constData());
}

void followPageLinks(std::function<bool()> underWay)
{
    linkUnderWay() = std::move(underWay);
    followPageFragment();
    watchPageFragment();
}

QString pageAddressOf(const std::string& fragment)
{
    const std::string page = emscripten::val::global("location")["href"].as<std::string>();
    return QString::fromStdString(page.substr(0, page.find('#')) + fragment);
}

void watchPage(std::function<bool()> underWay)
{
    experimentUnderWay() = std::move(underWay);
    installPageWatches();
}

} // namespace kubalia

EMSCRIPTEN_BINDINGS(kubalia_web_page)
{
    emscripten::function("kubaliaPageLeftFullScreen", &kubalia::pageLeftFullScreen);
    emscripten::function("kubaliaExperienceEnCours", &kubalia::pageExperimentUnderWay);
    emscripten::function("kubaliaAppuiLong", &kubalia::pageLongPress);
    emscripten::function("kubaliaSignaler", &kubalia::tellInPageLater);
    emscripten::function("kubaliaAdresseChangee", &kubalia::pageFragmentChanged);
}
