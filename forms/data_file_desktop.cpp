// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_file.h"

// The desktop's side: a save dialog and a file written in one piece.

#include "csv_file.h"
#include "navigator.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace kubalia {
namespace {

const QString kTitle = QStringLiteral("Enregistrer les données");

DataFileAsker& customAsker()
{
    static DataFileAsker asker;
    return asker;
}

// The folder of the last file saved in this run, the documents folder before.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Qt's save dialog (or the desktop's own where Qt uses it), opened without
// waiting on it. It asks before replacing a file, and adds ".csv" to a name
// typed without a suffix.
void askWithDialog(QWidget& window, const QString& proposed, std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(&window, kTitle, proposed, QStringLiteral("Fichiers de tableur CSV (*.csv)"));
    dialog->setObjectName(QStringLiteral("dlgEnregistrerDonnees"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(proposed);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString& path) {
        if (!path.isEmpty())
            chosen(path);
    });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    Navigator::openModal(dialog);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why a file could not be opened for writing, as far as the file system tells.
QString whyNotOpened(const QString& path, const QSaveFile& file, bool existed)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("le dossier « %1 » n'existe pas.").arg(shown(folder.absoluteFilePath()));
    if (!folder.isDir())
        return QStringLiteral("« %1 » n'est pas un dossier.").arg(shown(folder.absoluteFilePath()));
    if (target.isDir())
        return QStringLiteral("c'est le nom d'un dossier.");
    if (existed && !target.isWritable())
        return QStringLiteral("le fichier qui porte ce nom est protégé en écriture.");
    if (!folder.isWritable())
        return QStringLiteral("Kubalia n'a pas le droit d'écrire dans le dossier « %1 ».")
            .arg(shown(folder.absoluteFilePath()));
    return QStringLiteral("le système a répondu « %1 ».").arg(file.errorString());
}

// A write begun and given up: what was there before is still there.
QString whyCut(bool existed)
{
    return QStringLiteral("l'écriture a échoué (le disque est peut-être plein) ; ")
        + (existed ? QStringLiteral("le fichier qui portait ce nom est resté tel qu'il était.")
                   : QStringLiteral("aucun fichier à moitié écrit n'est resté."));
}

void tellNotWritten(QWidget& window, const QString& path, const QString& why)
{
    auto* box = new QMessageBox(QMessageBox::Warning, kTitle,
                                QStringLiteral("Les données n'ont pas été enregistrées dans « %1 » : %2\n\n"
                                               "Rien n'est perdu : la partie continue. Choisissez un autre "
                                               "dossier ou un autre nom.")
                                    .arg(shown(path), why),
                                QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("msgEnregistrementImpossible"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    Navigator::openModal(box);
}

void write(QWidget& window, const QString& path, const QByteArray& bytes)
{
    const QString why = writeDataFile(path, bytes);
    if (!why.isEmpty()) {
        tellNotWritten(window, path, why);
        return;
    }
    lastFolder() = QFileInfo(path).absolutePath();
}

// The dialog asked before replacing the name it gave; one that ".csv" was
// added to afterwards ("mesures.txt") is asked about here.
void writeChosen(QWidget& window, const QString& chosen, const QByteArray& bytes)
{
    const QString path = QString::fromStdString(withCsvSuffix(chosen.toStdString()));
    if (path == chosen || !QFileInfo::exists(path)) {
        write(window, path, bytes);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, kTitle,
                                QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                                    .arg(shown(path)),
                                QMessageBox::Yes | QMessageBox::No, &window);
    box->setObjectName(QStringLiteral("msgRemplacerFichier"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, &window,
                     [box, window = QPointer<QWidget>(&window), path, bytes] {
                         if (window && box->clickedButton() == box->button(QMessageBox::Yes))
                             write(*window, path, bytes);
                     });
    Navigator::openModal(box);
}

} // namespace

void setDataFileAsker(DataFileAsker asker)
{
    customAsker() = std::move(asker);
}

QString writeDataFile(const QString& path, const QByteArray& bytes)
{
    const bool existed = QFileInfo::exists(path);
    QSaveFile file(path);
    // Unbuffered, a short write (a full disk, a size limit) shows in write()'s
    // count. Qt 6.4's buffer leaves it to commit(), which then reports success
    // and renames the cut file over the one that was there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return whyNotOpened(path, file, existed);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return whyCut(existed);
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
            return whyCut(existed);
        return QStringLiteral("le système a répondu « %1 » ; ").arg(file.errorString())
            + (existed ? QStringLiteral("le fichier qui portait ce nom est resté tel qu'il était.")
                       : QStringLiteral("aucun fichier n'a été écrit."));
    }
    return {};
}

void saveDataFile(QWidget& window, const QString& baseName, const QByteArray& bytes)
{
    const QString proposed = QDir(startFolder()).filePath(baseName + QStringLiteral(".csv"));
    auto chosen = [window = QPointer<QWidget>(&window), bytes](const QString& path) {
        if (window)
            writeChosen(*window, path, bytes);
    };
    if (customAsker())
        customAsker()(window, proposed, std::move(chosen));
    else
        askWithDialog(window, proposed, std::move(chosen));
}

} // namespace kubalia
