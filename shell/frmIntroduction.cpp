// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmIntroduction.h"

#include "controls.h"
#include "design_style.h"
#include "dialog_texts.h"
#include "display_settings_launcher.h"
#include "navigator.h"
#include "system_colors.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace kubalia {

frmIntroduction::frmIntroduction(QWidget* parent, DisplaySettingsOpener openDisplaySettings)
    : DialogForm(QStringLiteral("frmIntroduction"), QStringLiteral("Informations de départ"), {10185, 7185},
                 kIntroductionBackground, parent)
    , openDisplaySettings_(openDisplaySettings ? std::move(openDisplaySettings) : [] { return launchDisplaySettings(); })
{
    DesignCanvas& c = canvas();
    QLabel* label1 = addLabel(c, {.name = QStringLiteral("Label1"),
                                  .text = QString::fromUtf8(kIntroductionLabel1Design.data(),
                                                            qsizetype(kIntroductionLabel1Design.size())),
                                  .rect = {990, 360, 8295, 3255}, .background = kIntroductionBackground,
                                  .font = {QStringLiteral("MS Sans Serif"), 13.5}, .wordWrap = true});
    QLabel* label2 = addLabel(c, {.name = QStringLiteral("Label2"), .rect = {900, 4050, 7575, 1635},
                                  .background = kIntroductionNote, .wordWrap = true});

    picture_ = addPicture(c, QStringLiteral("Picture1"), QStringLiteral(":/resources/display-settings.png"),
                          {8730, 4500, 645, 645}, buttonFace());
    showPictureFocus(false);
    picture_->setAccessibleName(QStringLiteral("Réglages de l'affichage"));
    // The text beside it says to click it: from the keyboard too.
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->installEventFilter(this);

    QPushButton* ok = addButton(c, {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("O.K."),
                                    .rect = {4050, 6000, 1905, 735}, .font = {QStringLiteral("MS Sans Serif"), 18}});
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The window opens on "O.K."; Tab goes on to the picture.
    setTabOrder(ok, picture_);
    ok->setFocus();

    const IntroductionTexts texts = introductionTexts();
    setLabelText(label1, QString::fromStdString(texts.label1));
    setLabelText(label2, QString::fromStdString(texts.label2));
}

bool frmIntroduction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_)
        return DialogForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A click is a left-button release over the picture.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && picture_->rect().contains(mouse->position().toPoint()))
            pressPicture();
        break;
    }
    case QEvent::KeyPress: {
        // Space, Return and keypad Enter press it, as they press a button.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!key->isAutoRepeat())
                pressPicture();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showPictureFocus(event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return DialogForm::eventFilter(watched, event);
}

void frmIntroduction::pressPicture()
{
    // The window stays open whatever the settings program does; only when
    // there is none does it say so, rather than do nothing.
    if (openDisplaySettings_())
        return;
#ifdef Q_OS_WASM
    const QString text = QStringLiteral("Le navigateur ne peut pas ouvrir les réglages de l'affichage de l'ordinateur.\n"
                                        "Réglez l'écran depuis les paramètres du système.");
#else
    const QString text = QStringLiteral("Aucun programme de réglage de l'affichage n'a été trouvé sur cet ordinateur.\n"
                                        "Réglez l'écran depuis les paramètres du bureau.");
#endif
    // Opened without waiting on it, as every dialog is (a web page cannot).
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Réglages de l'affichage"), text,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("msgNoDisplaySettings"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    Navigator::openModal(box);
}

void frmIntroduction::showPictureFocus(bool focused)
{
    // The sunken panel of the design; with the focus, the black border the
    // focused buttons show.
    if (focused) {
        picture_->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture_->setLineWidth(2);
    } else {
        picture_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        picture_->setLineWidth(2);
    }
}

} // namespace kubalia
