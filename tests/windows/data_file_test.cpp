// SPDX-License-Identifier: GPL-3.0-or-later
// "Enregistrer les données…" in every study window, as the whole program
// registers them: the entry in the right-click menu (its access key, its
// name as a screen reader reads it), the file it writes (the copied table,
// as a French spreadsheet reads it), the save dialog itself, and a file
// that cannot be written, which is said in French and loses nothing.
#include "all_windows.h"
#include "application_setup.h"
#include "context_menu.h"
#include "data_file.h"
#include "form.h"
#include "navigator.h"
#include "studies.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

#include <memory>

using namespace kubalia;

namespace {

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The copied table as the file should hold it when no cell needs quotes
// and the decimals are commas already: ';' for each tab, CR LF for each line feed.
QByteArray expectedFile(QString copied)
{
    return kBom + copied.replace(u'\t', u';').replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8();
}

#if defined(Q_OS_UNIX)
// A disk that fills up after `bytes`: files of this process may grow no
// further (the write is cut short, or fails with EFBIG, rather than
// stopping the process). Nothing may be printed meanwhile: the test's own
// output may be a file too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};
#endif

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString proposed_;
    QString answer_; // the path the stand-in for the dialog gives

    Navigator& nav() { return Navigator::instance(); }
    Form* open(WindowId id)
    {
        if (!nav().hasWindow(id))
            return nullptr;
        Form* study = nav().switchTo(id);
        if (!QTest::qWaitForWindowExposed(study))
            return nullptr;
        QApplication::setActiveWindow(study);
        return study;
    }
    // Throws with the remote's button and waits for the throw's end (the
    // one die rolls on a timer): the table copied next is the one saved.
    static bool throwOnce(Form* window)
    {
        QPushButton* button = window->remoteButton();
        if (!button || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([button] { return button->isEnabled() || !button->isVisible(); }, 10000);
    }
    static QString copied(Form* window)
    {
        window->findChild<QAction*>(QStringLiteral("mnuCopierDonnees"))->trigger();
        return QApplication::clipboard()->text();
    }
    // The right-click menu opened from the keyboard, and its entry picked
    // with its access key. The keys go to the control with the focus: the
    // offscreen platform has no window manager to give the window its keys
    // back after a dialog (tests/accessibility's real-X run has one).
    static bool saveThroughTheMenu(Form* window)
    {
        QMenu* menu = window->contextMenu()->menu();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_F10, Qt::ShiftModifier);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return false;
        QTest::keyClick(menu, Qt::Key_E);
        return QTest::qWaitFor([menu] { return !menu->isVisible(); });
    }
    static QString path(const QTemporaryDir& folder, const char* name) { return folder.filePath(QString::fromUtf8(name)); }
    static void closeMessage(QMessageBox* box, QMessageBox::StandardButton button)
    {
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    }
    static QMessageBox* message()
    {
        QMessageBox* box = nullptr;
        const bool shown =
            QTest::qWaitFor([&box] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
        return shown ? box : nullptr;
    }

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        nav().setQuitOnEnd(false);
        registerAllWindows(nav());
    }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        proposed_.clear();
        answer_.clear();
        setDataFileAsker([this](QWidget&, const QString& proposed, std::function<void(const QString&)> chosen) {
            proposed_ = proposed;
            if (!answer_.isEmpty())
                chosen(answer_);
        });
    }
    void cleanup()
    {
        setDataFileAsker({});
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        nav().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    // Each window saves the table it copies, under a name of its own, and
    // its entry reads as it shows.
    void everyWindowSavesItsTable_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        const std::pair<WindowId, const char*> names[] = {
            {WindowId::frmalea1de, "kubalia-1-de.csv"},
            {WindowId::frmalea100des, "kubalia-100-des.csv"},
            {WindowId::frmalea100deshisto, "kubalia-nombre-de-6.csv"},
            {WindowId::frm200des, "kubalia-200-des.csv"},
            {WindowId::frm1000des, "kubalia-1000-des.csv"},
            {WindowId::frm1Mdes, "kubalia-1-million-de-des.csv"},
            {WindowId::frm1Mdesdivers, "kubalia-6-et-10-faces.csv"},
            {WindowId::frmDesChoix, "kubalia-des-au-choix.csv"},
        };
        QCOMPARE(std::size(names), studies().size());
        for (const auto& [id, name] : names)
            QTest::addRow("%s", qPrintable(nameOf(id))) << int(id) << QString::fromLatin1(name);
    }
    void everyWindowSavesItsTable()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        Form* study = open(WindowId(window));
        QVERIFY(study);
        for (int i = 0; i < 3; ++i)
            QVERIFY(throwOnce(study));
        const QString table = copied(study);
        QVERIFY(table.count(u'\n') > 1);

        answer_ = path(*folder_, "partie.csv");
        QVERIFY(saveThroughTheMenu(study));
        QCOMPARE(QFileInfo(proposed_).fileName(), name);
        QCOMPARE(contents(answer_), expectedFile(table));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(copied(study), table);

        QMenu* menu = study->contextMenu()->menu();
        menu->popup(study->mapToGlobal(study->rect().center()));
        QTRY_VERIFY(menu->isVisible());
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        QStringList heard;
        for (int i = 0; i < reader->childCount(); ++i)
            heard << reader->child(i)->text(QAccessible::Name);
        QVERIFY2(heard.contains(QStringLiteral("Enregistrer les données…")), qPrintable(heard.join(u'|')));
        menu->hide();
    }

    // Numbers that an English locale writes with a point reach the file with
    // a comma: the sixes' mean, variance and standard deviation.
    void englishDecimalsReachTheFileWithCommas()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Form* study = open(WindowId::frmalea100deshisto);
        QVERIFY(study);
        QTest::mouseClick(study->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton); // 20 series
        const QString mean = study->findChild<QLabel*>(QStringLiteral("lblmoyenne"))->text();
        QVERIFY2(mean.contains(u'.') && !mean.contains(u','), qPrintable(mean));

        answer_ = path(*folder_, "six");
        QMenu* menu = study->contextMenu()->menu();
        menu->popup(study->mapToGlobal(study->rect().center()));
        QTRY_VERIFY(menu->isVisible());
        QAction* entry = study->findChild<QAction*>(QStringLiteral("mnuEnregistrerDonnees"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());

        // A name given without ".csv" gets it.
        const QByteArray bytes = contents(answer_ + QStringLiteral(".csv"));
        QVERIFY(bytes.startsWith(kBom));
        const QString file = QString::fromUtf8(bytes.mid(kBom.size()));
        QVERIFY2(file.startsWith(QStringLiteral("Nombre de 6;Effectif\r\n0;0\r\n")), qPrintable(file));
        QVERIFY2(file.contains(QStringLiteral("\r\n\r\nMoyenne;") + QString(mean).replace(u'.', u',') + QStringLiteral("\r\n")),
                 qPrintable(file));
        QVERIFY(!file.contains(u'.'));
        QVERIFY(!QFile::exists(answer_));
    }

    // A name that cannot be written: a French message says why, the game
    // stays as it was and goes on, and no file is left half written.
    void unwritableFileIsToldAndLosesNothing_data()
    {
        QTest::addColumn<QString>("name"); // in the test's folder
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("fullDisk");
        QTest::addRow("folder that does not exist") << QStringLiteral("absent/partie.csv")
                                                   << QStringLiteral("n'existe pas.") << false;
        QTest::addRow("file in place of the folder") << QStringLiteral("fichier/partie.csv")
                                                    << QStringLiteral("n'est pas un dossier.") << false;
        QTest::addRow("name of a folder") << QStringLiteral("dossier.csv")
                                         << QStringLiteral("c'est le nom d'un dossier.") << false;
#if defined(Q_OS_UNIX)
        QTest::addRow("disk full over an older file")
            << QStringLiteral("ancien.csv") << QStringLiteral("le disque est peut-être plein") << true;
#endif
    }
    void unwritableFileIsToldAndLosesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QFETCH(bool, fullDisk);
        QVERIFY(writeFile(path(*folder_, "fichier"), "pas un dossier"));
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("dossier.csv")));
        const QByteArray older = "Lancer;Dés restants\r\n0;200\r\n";
        QVERIFY(writeFile(path(*folder_, "ancien.csv"), older));
        const QStringList before = QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        Form* study = open(WindowId::frm200des);
        QVERIFY(study);
        for (int i = 0; i < 3; ++i)
            QVERIFY(throwOnce(study));
        const QString table = copied(study);
        const QString throws = study->findChild<QLabel*>(QStringLiteral("lblNbLancer"))->text();
        QCOMPARE(throws, QStringLiteral("3"));

        answer_ = folder_->filePath(name);
        {
#if defined(Q_OS_UNIX)
            std::unique_ptr<FullDisk> full = fullDisk ? std::make_unique<FullDisk>(older.size() / 2) : nullptr;
#else
            Q_UNUSED(fullDisk); // no such row
#endif
            QVERIFY(saveThroughTheMenu(study));
        }
        QMessageBox* box = message();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Enregistrer les données"));
        QVERIFY2(box->text().startsWith(QStringLiteral("Les données n'ont pas été enregistrées dans « %1 » : ")
                                            .arg(QDir::toNativeSeparators(answer_))),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(why), qPrintable(box->text()));
        QVERIFY(box->text().contains(QStringLiteral("Rien n'est perdu : la partie continue.")));
        closeMessage(box, QMessageBox::Ok);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(QApplication::activeWindow(), study);
        QCOMPARE(study->focusWidget(), study->remoteButton());

        QCOMPARE(nav().current(), study);
        QCOMPARE(study->findChild<QLabel*>(QStringLiteral("lblNbLancer"))->text(), throws);
        QCOMPARE(copied(study), table);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QCOMPARE(contents(path(*folder_, "ancien.csv")), older);
        // The game goes on from the remote.
        QTest::keyClick(study, Qt::Key_PageDown);
        QTRY_COMPARE(study->findChild<QLabel*>(QStringLiteral("lblNbLancer"))->text(), QStringLiteral("4"));
    }

    // ".csv" added after the dialog may name a file that is there already:
    // it is replaced only on "Oui".
    void fileNamedByTheAddedSuffixReplacedOnYesOnly_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addRow("Non") << false;
        QTest::addRow("Oui") << true;
    }
    void fileNamedByTheAddedSuffixReplacedOnYesOnly()
    {
        QFETCH(bool, replace);
        const QByteArray older = "ancien\r\n";
        QVERIFY(writeFile(path(*folder_, "mesures.txt.csv"), older));
        Form* study = open(WindowId::frm200des);
        QVERIFY(study);
        QVERIFY(throwOnce(study));
        const QString table = copied(study);
        answer_ = path(*folder_, "mesures.txt");
        QVERIFY(saveThroughTheMenu(study));
        QMessageBox* box = message();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?")
                                  .arg(QDir::toNativeSeparators(path(*folder_, "mesures.txt.csv"))));
        closeMessage(box, replace ? QMessageBox::Yes : QMessageBox::No);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(contents(path(*folder_, "mesures.txt.csv")), replace ? expectedFile(table) : older);
        QVERIFY(!QFile::exists(answer_));
    }

    // The dialog itself: it proposes the window's name, adds ".csv" to a
    // name typed without it and writes there; Escape writes nothing. The
    // game and its keys are left as they were.
    void saveDialog()
    {
        setDataFileAsker({});
        Form* study = open(WindowId::frm200des);
        QVERIFY(study);
        QVERIFY(throwOnce(study));
        const QString table = copied(study);

        for (const bool cancel : {true, false}) {
            QVERIFY(saveThroughTheMenu(study));
            QFileDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Enregistrer les données"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("kubalia-200-des.csv"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(name->text(), QStringLiteral("kubalia-200-des.csv"));
            if (cancel) {
                QTest::keyClick(name, Qt::Key_Escape);
            } else {
                name->setText(path(*folder_, "ma partie"));
                QTest::keyClick(name, Qt::Key_Return);
            }
            QTRY_VERIFY(!QApplication::activeModalWidget());
            // The window has the keys again, the focus where it was.
            QTRY_COMPARE(QApplication::activeWindow(), study);
            QCOMPARE(study->focusWidget(), study->remoteButton());
            QCOMPARE(QDir(folder_->path()).entryList(QDir::Files),
                     cancel ? QStringList() : QStringList{QStringLiteral("ma partie.csv")});
        }
        QCOMPARE(contents(path(*folder_, "ma partie.csv")), expectedFile(table));
        QCOMPARE(nav().current(), study);
        QCOMPARE(copied(study), table);
    }
};

QTEST_MAIN(DataFileTest)
#include "data_file_test.moc"
