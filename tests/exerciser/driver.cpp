// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include "action_picker.h"
#include "form.h"
#include "navigator.h"
#include "user_interface.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace kubalia::exerciser {
namespace {

constexpr WindowId kStartWindow = WindowId::frmDepart;

int shownModalWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && w->isModal();
    return count;
}

} // namespace

Driver::Driver(std::uint64_t seed, int actions, Report report)
    : choices_(seed)
    , total_(actions)
    , report_(std::move(report))
{
}

Driver::Driver(QList<UserAction> replay, Report report)
    : total_(static_cast<int>(replay.size()))
    , replay_(std::move(replay))
    , report_(std::move(report))
{
}

void Driver::start()
{
    qApp->installEventFilter(this);
    connect(&Navigator::instance(), &Navigator::programEnded, this, [this] { state_.ended = true; });
    Navigator::instance().switchTo(kStartWindow);
    postStep();
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog shown modal: the next action goes to it, and a roll under way
    // is noted to check that it goes on under the dialog.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            // A roll under way goes on under the dialog, on its own timer.
            QWidget* main = Navigator::instance().current();
            state_.underDialog.reset();
            if (main && runningTimers(main).isEmpty())
                state_.underDialog = module1();
            postStep();
        }
    }
    return false;
}

void Driver::postStep()
{
    if (stepPosted_ || stopped_)
        return;
    stepPosted_ = true;
    QTimer::singleShot(0, this, &Driver::step);
}

bool Driver::failed(const std::optional<Failure>& failure)
{
    if (!failure)
        return false;
    stopped_ = true;
    report_.failure(*failure);
    return true;
}

void Driver::step()
{
    stepPosted_ = false;
    if (stopped_)
        return;
    if (baseLoopLevel_ < 0)
        baseLoopLevel_ = QThread::currentThread()->loopLevel();
    // Input the user gave earlier (the rest of a burst of clicks) reaches the
    // program before anything the user does next.
    QWindowSystemInterface::flushWindowSystemEvents();
    // A dialog closed by the last action still has its event loop on the
    // stack until the handler that opened it goes on: let that happen first,
    // as no user input arrives in between.
    if (QThread::currentThread()->loopLevel() > baseLoopLevel_ + shownModalWindows() && deferrals_ < 100) {
        ++deferrals_;
        postStep();
        return;
    }
    deferrals_ = 0;
    if (!QApplication::activeModalWidget())
        state_.underDialog.reset();

    if (performed_ > 0) {
        if (state_.ended && !lastEnd_.may)
            return void(failed(Failure{QStringLiteral("unexpected-end"),
                                       QStringLiteral("the program ended after: %1").arg(last_.toText())}));
        if (lastEnd_.must && !state_.ended)
            return void(failed(Failure{QStringLiteral("end-refused"),
                                       QStringLiteral("the program did not end after: %1").arg(last_.toText())}));
        lastEnd_ = {};
    }
    if (failed(checkInvariants(state_)))
        return;
    if (performed_ == total_)
        return finish();

    // The program ended through "FIN" or a title-bar close: start it again.
    if (state_.ended) {
        state_.ended = false;
        Navigator::instance().switchTo(kStartWindow);
    }
    last_ = replay_ ? (*replay_)[performed_] : pickAction(choices_);
    lastEnd_ = expectedEnd(last_);
    ++performed_;
    report_.action(last_);
    perform(last_);
    postStep();
}

void Driver::finish()
{
    stopped_ = true;
    if (QThread::currentThread()->loopLevel() > baseLoopLevel_ + shownModalWindows() && deferrals_++ < 100) {
        QTimer::singleShot(0, this, &Driver::finish);
        return;
    }
    // Dialogs first, each ending its own event loop, then the main window.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
        QTimer::singleShot(0, this, &Driver::finish);
        return;
    }
    Navigator::instance().closeCurrent();
    report_.done(performed_);
    QCoreApplication::exit(0);
}

} // namespace kubalia::exerciser
