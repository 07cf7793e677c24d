// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmApropos.h"

#include "controls.h"
#include "design_style.h"
#include "dialog_texts.h"
#include "system_colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kubalia {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Where updates are found: the build's download page; in the browser, the
// page's own address, which its updates come from.
std::string updateAddress()
{
#ifdef __EMSCRIPTEN__
    return pageDownloadAddress(emscripten_run_script_string("location.href"), downloadAddress());
#else
    return downloadAddress();
#endif
}

} // namespace

frmApropos::frmApropos(QWidget* parent)
    : CentredDialog(QStringLiteral("frmApropos"), QStringLiteral("A propos du logiciel"), {10830, 8400},
                    kAboutBackground, parent)
{
    DesignCanvas& c = canvas();
    const QString sans = QStringLiteral("MS Sans Serif");
    // Label1 keeps its width and takes the height of its text; Label2 takes
    // its text's size, its left edge staying in place.
    addLabel(c, {.name = QStringLiteral("Label1"), .text = QStringLiteral("Kubalia"), .rect = {4110, 150, 2160, 360},
                 .background = kAboutText, .font = {sans, 12, true}, .wordWrap = true, .border = true,
                 .autoSize = true});
    addLabel(c, {.name = QStringLiteral("Label2"), .text = fromUtf8(aboutVersionLine()),
                 .rect = {4155, 630, 2100, 195}, .background = kAboutText, .alignment = Qt::AlignHCenter | Qt::AlignTop,
                 .autoSize = true});
    QLabel* purpose = addLabel(c, {.name = QStringLiteral("Label5(0)"), .text = fromUtf8(kAboutLabel5Design),
                                   .rect = {270, 990, 10275, 3525}, .background = kAboutText, .font = {sans, 12},
                                   .wordWrap = true});
    QLabel* howTo = addLabel(c, {.name = QStringLiteral("Label5(1)"), .rect = {240, 4440, 10275, 585},
                                 .background = kAboutText, .font = {sans, 9.75, false, true}});
    QLineEdit* address = addTextBox(c, QStringLiteral("Text1"), QString(), {240, 4920, 10275, 375}, kAboutText,
                                    {sans, 9.75}, true);
    addLabel(c, {.name = QStringLiteral("Label4"), .rect = {1440, 5880, 8310, 705}, .background = windowBackground(),
                 .font = {sans, 9.75}, .wordWrap = true});
    addLabel(c, {.name = QStringLiteral("Label3"), .text = QString::fromStdString(aboutContactText(contactAddress())),
                 .rect = {1440, 6720, 8325, 855}, .background = windowBackground(), .wordWrap = true});
    QPushButton* ok = addButton(c, {.name = QStringLiteral("Command1"), .text = QStringLiteral("OK"),
                                    .rect = {4800, 7680, 1215, 375}});
    ok->setCursor(Qt::ArrowCursor);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const AboutTexts texts = aboutTexts(updateAddress());
    setLabelText(purpose, QString::fromStdString(texts.label5_0));
    setLabelText(howTo, QString::fromStdString(texts.label5_1));
    address->setText(QString::fromStdString(texts.text1));
    address->setAccessibleName(QStringLiteral("Adresse de la page de téléchargement"));
    address->setCursorPosition(0);
}

void frmApropos::moveEvent(QMoveEvent* event)
{
    CentredDialog::moveEvent(event);
    // The window cannot be moved: wherever the user or the window manager
    // takes it, it goes back to the centre of the screen. Once there, the
    // centring moves nothing, so this does not recurse.
    if (isVisible())
        centreOnScreen();
}

} // namespace kubalia
