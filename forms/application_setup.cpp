// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_setup.h"

#include "fonts.h"
#include "resources_init.h"

#include <QApplication>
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
    for (const char* catalogue : {"qtbase_fr", "qt_fr"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace kubalia
