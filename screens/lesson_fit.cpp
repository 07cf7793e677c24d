// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_fit.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

namespace kubalia {
namespace {

// Switches checkable menu entries of a window and reports where its lesson labels overlap other
// controls. Those labels are known by the start of their object names. Each visible one is
// compared with its visible siblings only, because geometry() is relative to the parent and two
// rectangles can be compared only under the same one.
bool isLessonText(const QWidget& control)
{
    const QString name = control.objectName();
    return name.startsWith(QLatin1String("lblLnN")) || name.startsWith(QLatin1String("lblLambda"))
        || name.startsWith(QLatin1String("lblDemiVieMesuree"));
}

// A label with nothing to show and no colour of its own covers nothing.
bool showsSomething(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label)
        return true;
    return !label->text().trimmed().isEmpty() || !label->pixmap().isNull() || label->autoFillBackground();
}

} // namespace

bool setEntry(QWidget& window, const QString& entry, bool on)
{
    QAction* action = window.findChild<QAction*>(entry);
    if (!action || !action->isCheckable())
        return false;
    // trigger() flips a checkable action and emits triggered(), which setChecked() does not;
    // without the test, asking for a state already set would undo it.
    if (action->isChecked() != on)
        action->trigger();
    return true;
}

QStringList textsCoveringControls(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* text : window.findChildren<QLabel*>()) {
        const QWidget* canvas = text->parentWidget();
        if (!isLessonText(*text) || !canvas || !text->isVisibleTo(&window))
            continue;
        for (const QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == text || !other->isVisibleTo(canvas) || !showsSomething(*other))
                continue;
            // Two lesson labels meet twice, once from each side; the pass where the outer one has
            // the lower address is kept.
            if (isLessonText(*other) && other < text)
                continue; // each pair once
            // A label 100 wide at x 0 shares 10 columns with a neighbour at x 90; one at x 100
            // only touches it and gives an empty rectangle.
            const QRect common = text->geometry() & other->geometry();
            if (!common.isEmpty())
                faults << QStringLiteral("%1 covers %2 (%3x%4 pixels)")
                              .arg(text->objectName(), other->objectName())
                              .arg(common.width())
                              .arg(common.height());
        }
    }
    return faults;
}

} // namespace kubalia
