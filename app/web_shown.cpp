// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_shown.h"

#include "navigator.h"
#include "form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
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

void addControls(const QWidget* window, QJsonObject& labels, QJsonObject& buttons)
{
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && !label->objectName().isEmpty())
            labels.insert(label->objectName(), label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->objectName().isEmpty())
            buttons.insert(button->objectName(), place(button, button->rect()));
}

QJsonObject shown()
{
    QJsonObject labels;
    QJsonObject buttons;
    QJsonObject menus;
    const Form* window = Navigator::instance().current();
    const QWidget* dialog = QApplication::activeModalWidget();
    if (window) {
        addControls(window, labels, buttons);
        if (const QMenuBar* bar = window->menuBar(); bar && bar->isVisible())
            for (QAction* action : bar->actions())
                if (action->menu())
                    menus.insert(action->menu()->objectName(), place(bar, bar->actionGeometry(action)));
    }
    if (dialog)
        addControls(dialog, labels, buttons);
    // An open menu's entries, by name.
    if (const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (QAction* action : popup->actions())
            if (action->isVisible() && !action->objectName().isEmpty())
                menus.insert(action->objectName(), place(popup, popup->actionGeometry(action)));
    return {{QStringLiteral("fenetre"), window ? window->objectName() : QString()},
            {QStringLiteral("dialogue"), dialog ? dialog->objectName() : QString()},
            {QStringLiteral("textes"), labels},
            {QStringLiteral("boutons"), buttons},
            {QStringLiteral("menus"), menus}};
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
