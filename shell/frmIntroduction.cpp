// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmIntroduction.h"

#include "controls.h"
#include "dialog_texts.h"
#include "display_settings_launcher.h"
#include "system_colors.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kubalia {

frmIntroduction::frmIntroduction(QWidget* parent, std::function<void()> openDisplaySettings)
    : DialogForm(QStringLiteral("frmIntroduction"), QStringLiteral("Informations de départ"), {10185, 7185},
                 QColor(0xC0, 0xFF, 0xC0), parent)
    , openDisplaySettings_(openDisplaySettings ? std::move(openDisplaySettings) : [] { launchDisplaySettings(); })
{
    DesignCanvas& c = canvas();
    QLabel* label1 = addLabel(c, {.name = QStringLiteral("Label1"),
                                  .text = QString::fromUtf8(kIntroductionLabel1Design.data(),
                                                            qsizetype(kIntroductionLabel1Design.size())),
                                  .rect = {990, 360, 8295, 3255}, .background = QColor(0xC0, 0xFF, 0xC0),
                                  .font = {QStringLiteral("MS Sans Serif"), 13.5}, .wordWrap = true});
    QLabel* label2 = addLabel(c, {.name = QStringLiteral("Label2"), .rect = {900, 4050, 7575, 1635},
                                  .background = QColor(0x80, 0xFF, 0x80), .wordWrap = true});

    picture_ = addPicture(c, QStringLiteral("Picture1"), QStringLiteral(":/resources/display-settings.png"),
                          {8730, 4500, 645, 645}, buttonFace());
    picture_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture_->setAccessibleName(QStringLiteral("Réglages de l'affichage"));
    picture_->installEventFilter(this);

    QPushButton* ok = addButton(c, {.name = QStringLiteral("cmdOK"), .text = QStringLiteral("O.K."),
                                    .rect = {4050, 6000, 1905, 735}, .font = {QStringLiteral("MS Sans Serif"), 18}});
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const IntroductionTexts texts = introductionTexts();
    setLabelText(label1, QString::fromStdString(texts.label1));
    setLabelText(label2, QString::fromStdString(texts.label2));
}

bool frmIntroduction::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left-button release over the picture; the window stays open
    // and shows nothing of its own whatever the settings program does.
    if (watched == picture_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && picture_->rect().contains(mouse->position().toPoint()))
            openDisplaySettings_();
    }
    return DialogForm::eventFilter(watched, event);
}

} // namespace kubalia
