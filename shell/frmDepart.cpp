// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmDepart.h"

#include "controls.h"
#include "design_style.h"
#include "navigator.h"

#include <QLabel>
#include <QPushButton>

namespace kubalia {
namespace {

// Builds the start window entirely in its constructor: a title, a picture and six buttons placed
// on the form's canvas. The buttons are described by a local table of these records, created in
// one loop and kept by name while the constructor runs. Tab order, first focus and click handlers
// all look them up by that name, so they must come after the loop. At run time the study buttons
// ask the Navigator to switch windows, two others ask it to show a dialog, and the last closes the
// form.
struct StartButton {
    const char* name;
    QString text;
    QRectF rect;
    FontSpec font;
};

} // namespace

frmDepart::frmDepart()
    : Form(QStringLiteral("frmDepart"), QStringLiteral("Bienvenue dans \"Kubalia\""), {10920, 8190}, kStartBackground)
{
    DesignCanvas& c = canvas();
    addLabel(c, {.name = QStringLiteral("Label1"), .text = QStringLiteral("Kubalia"), .rect = {0, 120, 10455, 855},
                 .background = kStartBackground, .foreground = kStartTitle,
                 .font = {QStringLiteral("Times New Roman"), 36, true},
                 .alignment = Qt::AlignHCenter | Qt::AlignTop});

    const FontSpec studyFont{QStringLiteral("MS Sans Serif"), 12, true};
    const FontSpec smallFont{QStringLiteral("MS Sans Serif"), 9.75};
    const StartButton buttons[] = {
        {"Command2", QStringLiteral("1- Caractère aléatoire du lancer de dés"), {360, 1560, 2775, 735}, studyFont},
        {"cmdLancer", QStringLiteral("2- Décroissance du nombre de dés"), {3960, 1920, 2895, 735}, studyFont},
        {"Command1", QStringLiteral("3- Comparaison de divers dés"), {7680, 1560, 2775, 735}, studyFont},
        {"cmdfin", QStringLiteral("FIN"), {4440, 6720, 1935, 375}, defaultFont()},
        {"cmdinfo", QStringLiteral("Informations et configuration"), {1800, 7440, 2655, 375}, smallFont},
        {"cmdApropos", QStringLiteral("À propos du logiciel"), {6480, 7440, 2535, 375}, smallFont},
    };
    // Keyed by object name, so the names used below must match the table exactly: operator[] on an
    // unknown key inserts and returns a null pointer.
    QHash<QString, QPushButton*> made;
    for (const StartButton& b : buttons) {
        QPushButton* button = addButton(c, {.name = QString::fromLatin1(b.name), .text = b.text, .rect = b.rect,
                                            .font = b.font});
        button->setCursor(Qt::UpArrowCursor);
        made.insert(button->objectName(), button);
    }
    QLabel* picture = addPicture(c, QStringLiteral("Picture1(0)"), QStringLiteral(":/resources/start-picture.png"),
                                 {3000, 2760, 4800, 3600}, kStartBackground);
    // The picture does nothing when pressed and shows no focus: as a Tab or
    // arrow stop it left the keys where Space and Enter did nothing. A screen
    // reader still finds it by its name.
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setAccessibleName(QStringLiteral("Un lancer de dés"));

    // Tab order of the design, less the picture; the window opens on the decay study.
    const QList<QWidget*> order = {made["cmdLancer"], made["cmdfin"], made["cmdinfo"],
                                   made["cmdApropos"], made["Command1"], made["Command2"]};
    // Each call links one neighbouring pair, so the six buttons take five calls, from cmdLancer to
    // cmdfin up to Command1 to Command2.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The window is not shown yet; Qt remembers this widget and gives it the focus once the window
    // becomes active.
    made["cmdLancer"]->setFocus();

    // Capturing made by reference is sound only because switchOn is called within this
    // constructor. The inner handler outlives it, so it copies target instead.
    const auto switchOn = [this, &made](const char* button, WindowId target) {
        connect(made[QString::fromLatin1(button)], &QPushButton::clicked, this,
                [target] { Navigator::instance().switchTo(target); });
    };
    switchOn("Command2", WindowId::frmalea1de);
    switchOn("cmdLancer", WindowId::frm200des);
    switchOn("Command1", WindowId::frm1Mdesdivers);
    connect(made["cmdfin"], &QPushButton::clicked, this, &QWidget::close);
    connect(made["cmdinfo"], &QPushButton::clicked, this,
            [this] { Navigator::instance().showDialog(DialogId::frmIntroduction, this); });
    connect(made["cmdApropos"], &QPushButton::clicked, this,
            [this] { Navigator::instance().showDialog(DialogId::frmApropos, this); });
}

} // namespace kubalia
