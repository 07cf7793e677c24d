// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_shown.h"

#include "navigator.h"
#include "form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <emscripten/val.h>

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

QJsonObject shown()
{
    QJsonObject labels;
    QJsonObject buttons;
    QJsonObject menus;
    QJsonObject pictures;
    QJsonObject labelPlaces;
    const Form* window = Navigator::instance().current();
    const QWidget* dialog = QApplication::activeModalWidget();
    if (window) {
        addControls(window, labels, buttons, pictures, labelPlaces);
        if (const QMenuBar* bar = window->menuBar(); bar && bar->isVisible())
            for (QAction* action : bar->actions())
                if (action->menu())
                    menus.insert(action->menu()->objectName(), place(bar, bar->actionGeometry(action)));
    }
    if (dialog)
        addControls(dialog, labels, buttons, pictures, labelPlaces);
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
            {QStringLiteral("menus"), menus},
            {QStringLiteral("coches"), ticked},
            {QStringLiteral("images"), pictures},
            {QStringLiteral("placesTextes"), labelPlaces},
            // The window's frame in the page, and whether it is full screen.
            {QStringLiteral("cadre"), window ? frame(window->frameGeometry()) : QJsonArray()},
            {QStringLiteral("pleinEcran"), window && window->isFullScreen()},
            // The open menu, "?" for one without a name.
            {QStringLiteral("menuOuvert"), QApplication::activePopupWidget()
                 ? QApplication::activePopupWidget()->objectName().isEmpty() ? QStringLiteral("?")
                                                                              : QApplication::activePopupWidget()->objectName()
                 : QString()},
            // Where the keys go: the active window and its focus.
            {QStringLiteral("actif"), QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString()},
            {QStringLiteral("focus"), nameOf(QApplication::focusWidget())},
            {QStringLiteral("fenetreQt"), QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName() : QString()}};
}

} // namespace

void startWebShown(QObject* owner)
{
    const emscripten::val location = emscripten::val::global("location");
    if (location["search"].as<std::string>().find("essai") == std::string::npos)
        return;
    auto* timer = new QTimer(owner);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, owner, [] {
        const QByteArray json = QJsonDocument(shown()).toJson(QJsonDocument::Compact);
        emscripten::val::global("window").set("kubaliaShown", std::string(json.constData(), json.size()));
    });
    timer->start();
}

} // namespace kubalia
