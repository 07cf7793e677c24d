// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"

#include "fonts.h"
#include "resources_init.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace kubalia {

void setUpApplication(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(app.style()->standardPalette());
    app.setApplicationName(QStringLiteral("Kubalia"));
    app.setApplicationDisplayName(QString());
    app.setDesktopFileName(QStringLiteral("org.kubalia.Kubalia"));
    kubaliaInitResources();
    registerFonts();
    // Qt's own words (buttons of message boxes, menus of text fields) in
    // French: from the build itself where it carries the catalogue (a browser
    // page has no Qt installed beside it), else from Qt's installed ones.
    const QString carried = QStringLiteral(":/translations");
    if (QFile::exists(carried + QStringLiteral("/qtbase_fr.qm"))) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_fr"), carried))
            QApplication::installTranslator(translator);
        else
            delete translator;
        return;
    }
    for (const char* catalogue : {"qtbase_fr", "qt_fr"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace kubalia
