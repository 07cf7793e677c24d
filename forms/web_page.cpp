// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_page.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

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

// The page's notice (index.html's kubaliaSignaler), or the console where the
// page has none. The texts come from here, in UTF-8.
EM_JS(void, tellInPage, (const char* text), {
    const texte = UTF8ToString(text);
    if (typeof window.kubaliaSignaler === "function")
        window.kubaliaSignaler(texte);
    else
        console.warn(texte);
});

// `data` is a text (writeText) or PNG bytes. The clipboard exists only in a
// secure page (https, or this computer), and the browser may still refuse
// the write; `refused` and `insecure` say so.
EM_JS(void, writeClipboard, (const char* data, int size, int picture, const char* refused, const char* insecure), {
    const signaler = (texte) => {
        if (typeof window.kubaliaSignaler === "function")
            window.kubaliaSignaler(texte);
        else
            console.warn(texte);
    };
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

// The whole page in the browser's full screen; `refused` when it says no.
EM_JS(void, requestFullScreen, (const char* refused), {
    if (!Module.kubaliaFullScreenWatched) {
        Module.kubaliaFullScreenWatched = true;
        document.addEventListener("fullscreenchange", () => {
            if (!document.fullscreenElement)
                Module.kubaliaPageLeftFullScreen();
        });
    }
    if (document.fullscreenElement)
        return;
    const texte = UTF8ToString(refused);
    const signaler = () => {
        if (typeof window.kubaliaSignaler === "function")
            window.kubaliaSignaler(texte);
        else
            console.warn(texte);
    };
    const racine = document.documentElement;
    if (!document.fullscreenEnabled || typeof racine.requestFullscreen !== "function")
        signaler();
    else
        racine.requestFullscreen().catch(signaler);
});

EM_JS(void, exitFullScreen, (), {
    if (document.fullscreenElement && typeof document.exitFullscreen === "function")
        document.exitFullscreen().catch(() => {});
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

void enterPageFullScreen(std::function<void()> left)
{
    fullScreenLeft() = std::move(left);
    requestFullScreen("Le navigateur n'a pas permis le plein écran : Kubalia occupe toute la page. "
                      "Pour l'écran entier, passez le navigateur en plein écran (touche F11).");
}

void leavePageFullScreen()
{
    fullScreenLeft() = {};
    exitFullScreen();
}

} // namespace kubalia

EMSCRIPTEN_BINDINGS(kubalia_web_page)
{
    emscripten::function("kubaliaPageLeftFullScreen", &kubalia::pageLeftFullScreen);
}
