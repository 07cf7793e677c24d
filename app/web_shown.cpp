// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_shown.h"

#include "navigator.h"
#include "form.h"
#include "studies.h"
#include "web_frames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QWindow>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

namespace kubalia {
namespace {

QJsonArray place(const QWidget* widget, QRect rect)
{
    const QPoint topLeft = widget->mapToGlobal(rect.topLeft());
    return {topLeft.x(), topLeft.y(), rect.width(), rect.height()};
}

QJsonArray frame(QRect global)
{
    return {global.x(), global.y(), global.width(), global.height()};
}

// The boxes a person types in or picks from: their places and what they hold.
void addFields(const QWidget* window, QJsonObject& places, QJsonObject& values)
{
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && !box->objectName().isEmpty()) {
            places.insert(box->objectName(), place(box, box->rect()));
            values.insert(box->objectName(), box->text());
        }
    for (const QComboBox* list : window->findChildren<QComboBox*>())
        if (list->isVisible() && !list->objectName().isEmpty()) {
            places.insert(list->objectName(), place(list, list->rect()));
            values.insert(list->objectName(), list->currentText());
        }
}

void addControls(const QWidget* window, QJsonObject& labels, QJsonObject& buttons, QJsonObject& pictures,
                 QJsonObject& labelPlaces)
{
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->objectName().isEmpty()) {
            labels.insert(label->objectName(), label->text());
            if (!label->text().isEmpty())
                labelPlaces.insert(label->objectName(), place(label, label->rect()));
            if (!label->pixmap().isNull())
                pictures.insert(label->objectName(), place(label, label->rect()));
        }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->objectName().isEmpty())
            buttons.insert(button->objectName(), place(button, button->rect()));
}

// A widget's name, or its class where it has none (the menu bar).
QString nameOf(const QWidget* widget)
{
    if (!widget)
        return {};
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

QJsonArray heldWindows()
{
    QJsonArray held;
    for (const QWindow* window : QGuiApplication::allWindows())
        if (window->handle())
            held.append(QStringLiteral("%1%2").arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName(),
                                                   window->isVisible() ? QString() : QStringLiteral(" (cachée)")));
    return held;
}

QJsonObject shown()
{
    QJsonObject labels;
    QJsonObject buttons;
    QJsonObject menus;
    QJsonObject pictures;
    QJsonObject labelPlaces;
    QJsonObject fields;
    QJsonObject values;
    const Form* window = Navigator::instance().current();
    const QWidget* dialog = QApplication::activeModalWidget();
    if (window) {
        addControls(window, labels, buttons, pictures, labelPlaces);
        addFields(window, fields, values);
        if (const QMenuBar* bar = window->menuBar(); bar && bar->isVisible())
            for (QAction* action : bar->actions())
                if (action->menu())
                    menus.insert(action->menu()->objectName(), place(bar, bar->actionGeometry(action)));
    }
    // The dialog's own controls apart, to tell whether they lie in the page.
    QJsonObject dialogControls;
    if (dialog) {
        addControls(dialog, labels, buttons, pictures, labelPlaces);
        QJsonObject dialogLabels;
        QJsonObject dialogPictures;
        addControls(dialog, dialogLabels, dialogControls, dialogPictures, dialogControls);
        for (const QWidget* control : dialog->findChildren<QWidget*>())
            if (control->isVisible() && control->inherits("QLineEdit") && !control->objectName().isEmpty())
                dialogControls.insert(control->objectName(), place(control, control->rect()));
    }
    // An open menu's entries, by name.
    QJsonArray ticked;
    if (const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* action : popup->actions())
            if (action->isVisible() && !action->objectName().isEmpty()) {
                menus.insert(action->objectName(), place(popup, popup->actionGeometry(action)));
                if (action->isChecked())
                    ticked.append(action->objectName());
            }
    return {{QStringLiteral("fenetre"), window ? window->objectName() : QString()},
            {QStringLiteral("dialogue"), dialog ? dialog->objectName() : QString()},
            {QStringLiteral("textes"), labels},
            {QStringLiteral("boutons"), buttons},
            // The line boxes and lists (a box of "Dés au choix"), and what each holds.
            {QStringLiteral("champs"), fields},
            {QStringLiteral("valeurs"), values},
            {QStringLiteral("menus"), menus},
            {QStringLiteral("coches"), ticked},
            {QStringLiteral("images"), pictures},
            {QStringLiteral("placesTextes"), labelPlaces},
            // The window's frame in the page, and whether it is full screen.
            {QStringLiteral("cadre"), window ? frame(window->frameGeometry()) : QJsonArray()},
            {QStringLiteral("pleinEcran"), window && window->inFullScreen()},
            // The dialog's frame (its title bar included, where it has one)
            // and its client area in the page, and its controls' places.
            {QStringLiteral("cadreDialogue"), dialog ? frame(dialog->frameGeometry()) : QJsonArray()},
            {QStringLiteral("clientDialogue"), dialog ? frame(dialog->geometry()) : QJsonArray()},
            {QStringLiteral("controlesDialogue"), dialogControls},
            // The open menu, "?" for one without a name.
            {QStringLiteral("menuOuvert"), QApplication::activePopupWidget()
                 ? QApplication::activePopupWidget()->objectName().isEmpty() ? QStringLiteral("?")
                                                                              : QApplication::activePopupWidget()->objectName()
                 : QString()},
            // Where the keys go: the active window and its focus.
            {QStringLiteral("actif"), QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString()},
            {QStringLiteral("focus"), nameOf(QApplication::focusWidget())},
            {QStringLiteral("fenetreQt"), QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName() : QString()},
            // Every window the page's compositor holds, shown or not (hidden
            // ones stay in its stack, and it draws what it holds).
            {QStringLiteral("fenetresTenues"), heldWindows()}};
}

// Counts the frames Kubalia paints (window.kubaliaImages) and, for the frame
// awaited, notes in window.kubaliaVu the time of the browser's frame after
// the one Qt draws it in: Qt paints the widgets first, then draws the window
// on the canvas at the browser's next frame, after the callback asked for
// here; a callback asked for from that one runs once that frame is made.
EM_JS(void, noteFrame, (int awaited), {
    window.kubaliaImages = (window.kubaliaImages || 0) + 1;
    (window.kubaliaPeints = window.kubaliaPeints || []).push([]);
    if (awaited)
        requestAnimationFrame(() => requestAnimationFrame(() => { window.kubaliaVu = performance.now(); }));
});

// Which widgets each frame painted (window.kubaliaPeints, a list per frame),
// to tell what a throw repaints beyond its counters.
EM_JS(void, noteWidget, (const char* name), {
    const frames = window.kubaliaPeints || (window.kubaliaPeints = [[]]);
    frames[frames.length - 1].push(UTF8ToString(name));
});

// Marks every widget of the window for repainting: update() on the window
// alone repaints only what its children leave uncovered (the strip of its
// menu bar), not the window a throw is compared with.
void updateWhole(QWidget* window)
{
    window->update();
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible())
            child->update();
}

// The page benchmark's probe: a frame is awaited after the counters change
// or after a bare repaint is asked for; the first paint after that is the
// frame that shows it. A frame is all widgets painted in one pass, counted
// once however many widgets it repaints.
class FrameProbe : public QObject {
public:
    explicit FrameProbe(QObject* owner)
        : QObject(owner)
    {
        qApp->installEventFilter(this);
        connect(&Navigator::instance(), &Navigator::switched, this, &FrameProbe::watch);
    }

    static FrameProbe*& instance()
    {
        static FrameProbe* probe = nullptr;
        return probe;
    }

    void repaint()
    {
        if (Form* form = Navigator::instance().current()) {
            awaited_ = true;
            updateWhole(form);
        }
    }

    // The next click on the window, pressed and released, does nothing but
    // repaint the whole window, in the release's own task as a throw paints
    // its counters: the floor of a throw by the same real click, with the
    // same input and the same expose that Qt makes of a press.
    void repaintAtNextClick() { clickArmed_ = true; }

protected:
    bool clickRepaint(QObject* watched, QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (!clickArmed_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
                             && type != QEvent::MouseButtonDblClick))
            return false;
        Form* form = Navigator::instance().current();
        if (!form || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != form)
            return false;
        if (type == QEvent::MouseButtonRelease) {
            clickArmed_ = false;
            awaited_ = true;
            updateWhole(form);
            paintQueuedNow(form);
        }
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (clickRepaint(watched, event))
            return true;
        // Each pass of painting starts with an update request (or an expose):
        // its first paint is the frame's.
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose) {
            inFrame_ = false;
        } else if (event->type() == QEvent::Paint && !inFrame_ && watched->isWidgetType()) {
            inFrame_ = true;
            noteFrame(std::exchange(awaited_, false) ? 1 : 0);
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            noteWidget(QStringLiteral("%1 %2x%3").arg(nameOf(widget)).arg(area.width()).arg(area.height()).toUtf8().constData());
        }
        return false;
    }

private:
    void watch(Form* form)
    {
        if (watched_)
            disconnect(watched_, &Form::countersChanged, this, nullptr);
        watched_ = form;
        if (form)
            connect(form, &Form::countersChanged, this, [this] { awaited_ = true; });
    }

    bool awaited_ = false;
    bool clickArmed_ = false;
    bool inFrame_ = false;
    QPointer<Form> watched_;
};

// Test-only actions of the page benchmark: open a window by its name, and
// repaint the whole window with nothing changed, now or at the next click
// (the floors a throw is compared with).
void openByName(const std::string& name)
{
    if (!FrameProbe::instance())
        return;
    if (const auto window = windowNamed(QString::fromStdString(name)))
        Navigator::instance().switchTo(*window);
}

void repaintWhole()
{
    if (FrameProbe* probe = FrameProbe::instance())
        probe->repaint();
}

void repaintWholeAtNextClick()
{
    if (FrameProbe* probe = FrameProbe::instance())
        probe->repaintAtNextClick();
}

std::string shownNow()
{
    const QByteArray json = QJsonDocument(shown()).toJson(QJsonDocument::Compact);
    return std::string(json.constData(), json.size());
}

QString familyName(StudyFamily family)
{
    switch (family) {
    case StudyFamily::randomness:
        return QStringLiteral("hasard");
    case StudyFamily::decay:
        return QStringLiteral("decroissance");
    case StudyFamily::comparison:
        return QStringLiteral("comparaison");
    }
    return {};
}

// The table of studies as the page's tests walk it: each window's name, its
// study, and the names of the "Nombre de dés" entries that lead to it.
std::string studiesNow()
{
    QJsonArray rows;
    for (const Study& study : studies()) {
        QJsonArray entries;
        if (study.entry.name)
            entries.append(QString::fromUtf8(study.entry.name));
        for (const StudyEntrySpelling& own : study.spelledIn)
            if (!entries.contains(QString::fromUtf8(own.entry.name)))
                entries.append(QString::fromUtf8(own.entry.name));
        rows.append(QJsonObject{{QStringLiteral("fenetre"), nameOf(study.id)},
                                {QStringLiteral("etude"), familyName(study.family)},
                                {QStringLiteral("entrees"), entries}});
    }
    const QByteArray json = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    return std::string(json.constData(), json.size());
}

QTimer*& writer()
{
    static QTimer* timer = nullptr;
    return timer;
}

// What shows, written into window.kubaliaShown every 100 ms from now on,
// for a test that watches the page answer.
void writeEvery100ms()
{
    if (writer() && !writer()->isActive())
        writer()->start();
}

// `kubaliaShown` is read from the program when a test reads it: nothing is
// done between readings. The test-only actions, for the page's tests (Module
// is not the page's).
EM_JS(void, offerTestActions, (), {
    Object.defineProperty(window, "kubaliaShown", { configurable: true, get: () => Module.kubaliaEssaiEcran() });
    window.kubaliaEssai = {
        ouvrir: (nom) => Module.kubaliaEssaiOuvrir(nom),
        repeindre: () => Module.kubaliaEssaiRepeindre(),
        repeindreAuClic: () => Module.kubaliaEssaiRepeindreAuClic(),
        etudes: () => JSON.parse(Module.kubaliaEssaiEtudes()),
        suivre: () => {
            Object.defineProperty(window, "kubaliaShown", { configurable: true, writable: true,
                                                            value: Module.kubaliaEssaiEcran() });
            Module.kubaliaEssaiSuivre();
        },
    };
});

} // namespace

void startWebShown(QObject* owner)
{
    FrameProbe::instance() = new FrameProbe(owner);
    writer() = new QTimer(owner);
    writer()->setInterval(100);
    QObject::connect(writer(), &QTimer::timeout, owner,
                     [] { emscripten::val::global("window").set("kubaliaShown", shownNow()); });
    offerTestActions();
}

} // namespace kubalia

EMSCRIPTEN_BINDINGS(kubalia_web_shown)
{
    emscripten::function("kubaliaEssaiOuvrir", &kubalia::openByName);
    emscripten::function("kubaliaEssaiRepeindre", &kubalia::repaintWhole);
    emscripten::function("kubaliaEssaiRepeindreAuClic", &kubalia::repaintWholeAtNextClick);
    emscripten::function("kubaliaEssaiEcran", &kubalia::shownNow);
    emscripten::function("kubaliaEssaiEtudes", &kubalia::studiesNow);
    emscripten::function("kubaliaEssaiSuivre", &kubalia::writeEvery100ms);
}
