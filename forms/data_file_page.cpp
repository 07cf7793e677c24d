// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

// The page's side: the browser downloads the file, into the folder and under
// the name its own settings give (it asks where when the user wants it to).
#include "web_page.h"

namespace kubalia {

void saveDataFile(QWidget&, const QString& baseName, const QByteArray& bytes)
{
    downloadFileInPage(baseName + QStringLiteral(".csv"), bytes);
}

} // namespace kubalia
