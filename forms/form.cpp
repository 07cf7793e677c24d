// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "context_menu.h"
#include "navigator.h"
#include "studies.h"
#include "study_links.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>

#ifdef Q_OS_WASM
#include "web_page.h"
#endif

namespace kubalia {

namespace {

// A label that a screen reader announces as it appears (the end of a game):
// a notification, whose name is its text as for any label.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

constexpr char kNotice[] = "kubaliaNotice";

QAccessibleInterface* noticeFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kNotice).toBool())
        return new NoticeAccessible(label);
    return nullptr;
}

void announceAsNotice(QLabel* label)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kNotice, true);
    // Setting its text already made the label's interface, as a plain label:
    // the next one asked for is the notice.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

#ifdef Q_OS_WASM
namespace {

// Holds the canvas at the largest size of the design's proportions, in the
// middle of the window.
class CentredCanvas : public QWidget {
public:
    CentredCanvas(DesignCanvas* canvas, QColor background, QWidget* parent)
        : QWidget(parent)
        , canvas_(canvas)
    {
        canvas->setParent(this);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, background);
        setPalette(colours);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        QSizeF fitted = canvas_->designSize();
        fitted.scale(QSizeF(size()), Qt::KeepAspectRatio);
        const QSize whole(qRound(fitted.width()), qRound(fitted.height()));
        canvas_->setGeometry(QRect(QPoint((width() - whole.width()) / 2, (height() - whole.height()) / 2), whole));
    }

private:
    DesignCanvas* canvas_;
};

} // namespace
#endif

Form::Form(const QString& name, const QString& caption, QSizeF designTwips, QColor background, QWidget* parent)
    : QMainWindow(parent)
    , canvas_(new DesignCanvas(designTwips, background, this))
{
    setObjectName(name);
    setWindowTitle(caption);
    // The client area is what holds the focus when no button can: a screen
    // reader then names the window rather than an anonymous "filler".
    canvas_->setAccessibleName(caption);
    setAttribute(Qt::WA_DeleteOnClose);
#ifdef Q_OS_WASM
    // In the page the window is the page: no title bar of Qt's drawn inside
    // it (taller than the page, with a × that ended the program in the middle
    // of an experiment and a restore button that shrank the window into a
    // corner). The design keeps its proportions, centred on its background.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCentralWidget(new CentredCanvas(canvas_, background, this));
#else
    setCentralWidget(canvas_);
#endif
    setWindowIcon(Navigator::windowIcon());
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &Form::toggleFullScreen);
    resize(TwipMapper::designPixels(designTwips));
}

QMenu* Form::addMenu(const QString& name, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    watchMenu(menu);
    return menu;
}

void Form::watchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // A menu of the bar opened from the keyboard (Alt+F, F10) finds the
        // bar holding the focus already; one opened by a click or a tap does not.
        QWidget* bar = menuWidget();
        QWidget* focus = focusWidget();
        if (QApplication::activePopupWidget())
            return; // a submenu, or the next menu of the bar reached with the arrows
        menuByKeyboard_ = bar && focus == bar;
        if (focus && focus != bar)
            focusBeforeMenu_ = focus;
    });
    connect(menu, &QMenu::aboutToHide, this, [window = QPointer<Form>(this)] {
        // Qt puts the bar in keyboard mode only after the menu has gone.
        QTimer::singleShot(0, window, [window] {
            if (window)
                window->afterMenu();
        });
    });
}

void Form::afterMenu()
{
    if (!isVisible() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    // In the browser nothing gives the window its keys back when a menu
    // closes: they would wait for a click.
    Navigator::activateAgain(this);
    // A menu closed by Escape leaves the bar with the focus, its title lit:
    // the next Space or Enter would open the menu again, and the Enter after
    // that pick "Suite" and replace the game. Only a teacher who was already
    // walking the bar from the keyboard (F10, or Alt then the arrows) goes on
    // in it; an access key (Alt+F) gives the bar the keys only once its menu
    // is open, and counts as a click here.
    QWidget* bar = menuWidget();
    if (!bar || focusWidget() != bar || menuByKeyboard_)
        return;
    QWidget* back = focusBeforeMenu_.data();
    if (back && back->isVisible() && back->isEnabled() && back->window() == this)
        back->setFocus(Qt::PopupFocusReason);
    else if (hasThrowButtons())
        focusRemoteButton();
    else
        canvas_->setFocus(Qt::PopupFocusReason);
}

QAction* Form::addEntry(QMenu* menu, const QString& name, const QString& caption, std::function<void()> action,
                        const QKeySequence& shortcut)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    if (!shortcut.isEmpty())
        entry->setShortcut(shortcut);
    connect(entry, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return entry;
}

std::vector<std::pair<std::string, std::string>> Form::addressParameters() const
{
    return {};
}

bool Form::applyAddressParameters(const std::map<std::string, std::string>& parameters)
{
    return parameters.empty();
}

ContextMenu& Form::enableCopying(std::function<QString()> data)
{
    // Only a study window has a table, named by its row; one without stops
    // here with its name, a fault of the program's wiring.
    const std::optional<WindowId> id = windowNamed(objectName());
    const char* file = id && *id != WindowId::frmDepart ? studyOf(*id).dataFile : nullptr;
    if (!file)
        throw std::logic_error("Form: " + objectName().toStdString() + " has no name for its file of data");
    contextMenu_ = new ContextMenu(*this, *canvas_, std::move(data), QString::fromLatin1(file));
#ifdef Q_OS_WASM
    // A desktop has no address to give: its link is the command line's
    // --etude, which a teacher types once.
    contextMenu_->addLinkCopy([this] { return pageAddressOf(linkTo(*this)); });
#endif
    watchMenu(contextMenu_->menu());
    return *contextMenu_;
}

void Form::contextMenuEvent(QContextMenuEvent* event)
{
    if (!contextMenu_) {
        QMainWindow::contextMenuEvent(event);
        return;
    }
    // From the keyboard the event's position is the focus widget's; from the
    // mouse it is where the click was.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        contextMenu_->popup();
    } else {
        const QPoint at = event->globalPos();
#ifdef Q_OS_WASM
        // In the browser, Qt closes every popup after a mouse press that no
        // widget took, as this right click: the menu opens just after it.
        QTimer::singleShot(0, contextMenu_, [menu = contextMenu_, at] { menu->popup(&at); });
#else
        contextMenu_->popup(&at);
#endif
    }
    event->accept();
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
#ifdef Q_OS_WASM
    // The next window opens in a page out of full screen, as it opens on a
    // desktop that shows again, unless the lesson goes on full screen: the
    // window that opens then takes the page's full screen over.
    if (event->isAccepted() && inFullScreen() && !Navigator::instance().isSwitching())
        leavePageFullScreen();
#endif
    if (event->isAccepted() && !Navigator::instance().isSwitching())
        emit closedByUser();
}

void Form::showFilling()
{
#ifdef Q_OS_WASM
    showFullScreen();
#else
    showMaximized();
#endif
}

bool Form::inFullScreen() const
{
#ifdef Q_OS_WASM
    return pageFullScreen_;
#else
    return isFullScreen();
#endif
}

void Form::toggleFullScreen()
{
    if (inFullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
}

void Form::openFullScreen()
{
    enterFullScreen();
    wasMaximised_ = true;
}

void Form::enterFullScreen()
{
    if (inFullScreen())
        return;
    wasMaximised_ = isMaximized();
    Navigator::instance().setLessonFullScreen(true);
    showFullScreen();
#ifdef Q_OS_WASM
    // The window filled the page already (showFilling); the page now fills
    // the screen.
    wasMaximised_ = true;
    pageFullScreen_ = true;
    // The window fills the page; the page fills the screen, and when the
    // browser leaves its full screen by itself (its own Escape), so does the window.
    enterPageFullScreen([window = QPointer<Form>(this)] {
        if (window)
            window->leaveFullScreen();
    });
#endif
}

void Form::leaveFullScreen()
{
    if (!inFullScreen())
        return;
    Navigator::instance().setLessonFullScreen(false);
#ifdef Q_OS_WASM
    pageFullScreen_ = false;
    leavePageFullScreen();
#endif
    if (wasMaximised_)
        showFilling();
    else
        showNormal();
}

void Form::addThrowButton(QPushButton* button)
{
    throwButtons_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, button] { lastThrow_ = button; });
}

QPushButton* Form::remoteButton() const
{
    if (lastThrow_)
        return lastThrow_;
    return throwButtons_.empty() ? nullptr : throwButtons_.front();
}

void Form::startAfresh()
{
    lastThrow_ = nullptr;
    describe(QString()); // nothing thrown yet: no news to read with the focus
    focusRemoteButton();
    emit countersChanged();
}

bool Form::isThrowButton(const QWidget* widget) const
{
    return std::find(throwButtons_.begin(), throwButtons_.end(), widget) != throwButtons_.end();
}

Form::Throw::Throw(Form& form)
    : form_(form)
{
    form_.throwing_ = true;
}

Form::Throw::~Throw()
{
    form_.throwing_ = false;
    form_.tellCounters();
}

void Form::tellCounters()
{
    // The news first, so that a focus that settles on the window below is
    // announced with it.
    describe(counterNews());
    // Where Qt would have moved the focus during the throw, it moves now.
    QWidget* focus = focusWidget();
    if (focus && (!focus->isEnabled() || focus->isHidden()))
        focusNextPrevChild(true);
    emit countersChanged();
}

void Form::describe(const QString& news)
{
    for (QPushButton* button : throwButtons_)
        button->setAccessibleDescription(news);
    canvas_->setAccessibleDescription(news);
}

void Form::tellAfterEachThrow(std::vector<Told> counters)
{
    for (const Told& told : counters)
        if (told.notice && told.value)
            announceAsNotice(told.value);
    told_ = std::move(counters);
}

QString Form::counterNews() const
{
    QStringList parts;
    for (const Told& told : told_) {
        if (!told.value || told.value->isHidden() || told.value->text().trimmed().isEmpty())
            continue;
        QString said = told.caption ? told.caption->text().simplified() : QString();
        if (!said.isEmpty() && !said.endsWith(u':') && !said.endsWith(u'='))
            said += QStringLiteral(" :");
        if (!told.group.isEmpty())
            said = said.isEmpty() ? told.group + QStringLiteral(" :")
                                  : told.group + QStringLiteral(", ") + said.left(1).toLower() + said.mid(1);
        const QString value = told.value->text().simplified();
        parts << (said.isEmpty() ? value : said + u' ' + value);
    }
    return parts.join(QStringLiteral(" ; "));
}

void Form::focusRemoteButton()
{
    QPushButton* button = remoteButton();
    // Before the window is first shown, the focus set here is the one it opens with.
    if (button && !button->isHidden() && button->isEnabled())
        button->setFocus(Qt::OtherFocusReason);
    else
        canvas_->setFocus(Qt::OtherFocusReason);
}

void Form::pressRemoteButton()
{
    QPushButton* button = remoteButton();
    if (!button || !button->isVisible() || !button->isEnabled())
        return;
    // The focus follows the remote, so that Space or Enter next presses the same button.
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

// The menu of the bar whose access key ("&?", "&Fichier") is `key`, if
// exactly one has it.
static QAction* menuWithAccessKey(const QMenuBar& bar, QChar key)
{
    QAction* found = nullptr;
    for (QAction* action : bar.actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(u'&');
        if (!action->menu() || !action->isVisible() || !action->isEnabled() || amp < 0 || amp + 1 >= text.size())
            continue;
        if (text[amp + 1].toUpper() != key.toUpper())
            continue;
        if (found)
            return nullptr; // two menus share the key: Qt's own walk between them applies
        found = action;
    }
    return found;
}

bool Form::openMenuByAccessKey(QKeyEvent* event)
{
    // A real keyboard sends "?" with Shift (Shift+/ in the US, Shift+, on a
    // French keyboard), and Qt's access key is Alt+"?" without it: where the
    // platform does not drop the Shift that made the character (in the page),
    // Alt+Shift+, reached the window instead of opening "?". The character
    // made, not the key pressed, names the menu.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (modifiers != Qt::AltModifier || !bar || !bar->isVisible())
        return false;
    const QString text = event->text();
    const QChar made = text.size() == 1 && text[0].isPrint()      ? text[0]
                       : event->key() > 0x20 && event->key() < 0x7f ? QChar(event->key())
                                                                      : QChar();
    if (made.isNull())
        return false;
    QAction* menu = menuWithAccessKey(*bar, made);
    if (!menu)
        return false;
    // As Qt's own access key does: the menu opens with its first entry chosen.
    QKeyEvent asAccessKey(QEvent::KeyPress, made.toUpper().unicode(), Qt::AltModifier, QString(made));
    QCoreApplication::sendEvent(bar, &asAccessKey);
    return true;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (openMenuByAccessKey(event)) {
        event->accept();
        return;
    }
    // The keys a presenter remote sends. Buttons leave them to the window.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F5 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        enterFullScreen(); // "start the show", from the beginning or from here
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && inFullScreen()) {
        leaveFullScreen();
        event->accept();
        return;
    }
    // Escape ends the lesson's full screen in the start window too, which
    // keeps its own size meanwhile.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        Navigator::instance().setLessonFullScreen(false);
    if (hasThrowButtons() && modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_PageDown:
        case Qt::Key_Right:
        case Qt::Key_Down:
            // A held key presses once, as a held Space does.
            if (!event->isAutoRepeat())
                pressRemoteButton();
            event->accept();
            return;
        case Qt::Key_PageUp:
        case Qt::Key_Left:
        case Qt::Key_Up:
            // "Previous" has nothing to undo here, and must not walk the focus to R.A.Z.
            event->accept();
            return;
        default:
            break;
        }
    }
    // Elsewhere (the start window) a control that does not take the arrows
    // itself, as its picture, passes them on along the tab order: they never
    // leave the focus where Space and Enter do nothing.
    if (!hasThrowButtons() && modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Up) {
            focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    // Qt calls this too when the control with the focus is disabled or hidden,
    // and hands the focus on to the next button. In a study window that is
    // R.A.Z. once the game is over and "lancer" goes: the next Space would
    // wipe the finished experiment. The window keeps the focus instead, on
    // no button; Tab still moves on from there.
    QWidget* focus = focusWidget();
    // During a throw its buttons keep the focus, disabled or not, until the
    // throw settles it.
    if (throwing_ && focus && isThrowButton(focus))
        return true;
    if (hasThrowButtons() && focus && focus != canvas_ && (!focus->isEnabled() || focus->isHidden())) {
        canvas_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

} // namespace kubalia
