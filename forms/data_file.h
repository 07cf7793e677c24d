// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace kubalia {

// Asks where to save a file of data, over `window`, proposing the path
// `proposed`; `chosen` gets the path picked, and a cancel calls nothing.
// Nothing waits for the answer (a web page cannot).
using DataFileAsker =
    std::function<void(QWidget& window, const QString& proposed, std::function<void(const QString& path)> chosen)>;

// Puts another asker in the save dialog's place (tests give the file name
// themselves); an empty one puts the dialog back. Desktop only.
void setDataFileAsker(DataFileAsker asker);

// "Enregistrer les données…": `bytes` as a .csv file named `baseName`.csv
// at first. On a desktop the save dialog asks where; ".csv" is added to a
// name that lacks it, and a file that cannot be written gets a French
// message over `window`, which loses nothing. In the page the browser
// downloads the file.
void saveDataFile(QWidget& window, const QString& baseName, const QByteArray& bytes);

// Writes `bytes` at `path` in one piece: a write that fails leaves the file
// as it was, or no file. Returns why it failed, in French, or nothing.
// Desktop only.
QString writeDataFile(const QString& path, const QByteArray& bytes);

} // namespace kubalia
