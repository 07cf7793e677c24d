// SPDX-License-Identifier: GPL-3.0-or-later
// Following a link through the window layer, with plain windows standing in
// for the studies (the real ones are opened by their links in
// tests/windows/study_link_cli.cmake, through the program itself).
#include "application_setup.h"
#include "form.h"
#include "navigator.h"
#include "studies.h"
#include "study_links.h"
#include "window_ids.h"

#include <QTest>

#include <map>
#include <string>

using namespace kubalia;

namespace {

// A window with settings of its own, as "Dés au choix" has: it takes "n0"
// from 1 to 100 and nothing else, and changes nothing when refusing.
class SettingsWindow : public Form {
public:
    SettingsWindow()
        : Form(nameOf(WindowId::frm200des), captionOf(WindowId::frm200des), {6000, 3000}, Qt::white)
    {
    }
    std::vector<std::pair<std::string, std::string>> addressParameters() const override
    {
        return {{"n0", std::to_string(n0)}, {"noyau", "césium 137"}};
    }
    bool applyAddressParameters(const std::map<std::string, std::string>& parameters) override
    {
        for (const auto& [key, value] : parameters)
            if (key != "n0" || value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) < 1 || std::stoi(value) > 100)
                return false;
        if (const auto n = parameters.find("n0"); n != parameters.end())
            n0 = std::stoi(n->second);
        return true;
    }
    int n0 = 10;
};

} // namespace

class StudyLinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        Navigator& navigator = Navigator::instance();
        navigator.setQuitOnEnd(false);
        navigator.registerWindow(
            WindowId::frmDepart,
            [] { return new Form(nameOf(WindowId::frmDepart), QStringLiteral("Départ"), {6000, 3000}, Qt::white); },
            false);
        for (const Study& study : studies()) {
            const WindowId id = study.id;
            if (id == WindowId::frm200des)
                navigator.registerWindow(id, [] { return new SettingsWindow; }, false);
            else
                navigator.registerWindow(
                    id, [id] { return new Form(nameOf(id), captionOf(id), {6000, 3000}, Qt::white); }, false);
        }
    }
    void cleanup() { Navigator::instance().closeCurrent(); }

    // Every study of the table opens by its design name, and its link is
    // that name again.
    void everyStudyOpensByItsLink()
    {
        for (const Study& study : studies()) {
            if (study.id == WindowId::frm200des)
                continue; // the window with settings, below
            const QString name = nameOf(study.id);
            const FollowedLink followed = followStudyLink("#" + name.toStdString());
            QVERIFY2(followed.window, qPrintable(name));
            QCOMPARE(followed.window->objectName(), name);
            QCOMPARE(Navigator::instance().current(), followed.window);
            QCOMPARE(followed.notice, QString());
            QCOMPARE(QString::fromStdString(linkTo(*followed.window)), "#" + name);
        }
    }

    void nothingKnownOpensTheStartWindowAndSaysWhy_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("notice"); // empty: no notice
        QTest::addRow("empty") << "" << "";
        QTest::addRow("hash alone") << "#" << "";
        QTest::addRow("unknown study") << "#frm5000des"
                                       << "Kubalia ne connaît pas d'étude « frm5000des ». Kubalia s'ouvre sur la "
                                          "fenêtre de départ.";
        QTest::addRow("markup") << "#%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E"
                                << "L'adresse contient du balisage (« < » ou « > ») : Kubalia ne l'affiche ni ne "
                                   "l'exécute. Kubalia s'ouvre sur la fenêtre de départ.";
        QTest::addRow("setting of a study without settings")
            << "#frm1Mdes?n0=5" << "L'étude « frm1Mdes » ne prend pas de réglage « n0 ». Kubalia s'ouvre sur la "
                                   "fenêtre de départ.";
    }
    void nothingKnownOpensTheStartWindowAndSaysWhy()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, notice);
        Navigator::instance().switchTo(WindowId::frm1Mdes);
        const FollowedLink followed = followStudyLink(fragment.toStdString());
        QVERIFY(followed.window);
        QCOMPARE(followed.window->objectName(), QStringLiteral("frmDepart"));
        QCOMPARE(followed.notice, notice);
    }

    // A window's own settings: taken when they suit it, refused whole when
    // one does not (the window as at its load, and a notice), and written
    // back into its link.
    void aWindowTakesItsSettingsOrRefusesThemWhole()
    {
        FollowedLink followed = followStudyAddress({.study = "frm200des", .parameters = {{"n0", "42"}}});
        auto* window = dynamic_cast<SettingsWindow*>(followed.window);
        QVERIFY(window);
        QCOMPARE(window->n0, 42);
        QCOMPARE(followed.notice, QString());
        QCOMPARE(linkTo(*window), std::string("#frm200des?n0=42&noyau=c%C3%A9sium%20137"));

        followed = followStudyAddress({.study = "frm200des", .parameters = {{"n0", "50"}, {"n1", "7"}}});
        window = dynamic_cast<SettingsWindow*>(followed.window);
        QVERIFY(window);
        QCOMPARE(window->n0, 10);
        QVERIFY2(followed.notice.startsWith(QStringLiteral("Les réglages du lien ne conviennent pas à la fenêtre « ")),
                 qPrintable(followed.notice));

        // A plain window takes no setting at all.
        followed = followStudyAddress({.study = "frm1000des", .parameters = {{"n0", "5"}}});
        QCOMPARE(followed.window->objectName(), QStringLiteral("frm1000des"));
        QVERIFY(!followed.notice.isEmpty());
    }

    // The table of addressable studies is the start window and every row, so
    // a new row is reachable by a link without a line here.
    void everyRowIsAddressable()
    {
        const auto& all = addressableStudies();
        QCOMPARE(all.size(), studies().size() + 1);
        QCOMPARE(QString::fromStdString(all.front().name), QStringLiteral("frmDepart"));
        for (std::size_t i = 0; i < studies().size(); ++i)
            QCOMPARE(QString::fromStdString(all[i + 1].name), nameOf(studies()[i].id));
    }
};

QTEST_MAIN(StudyLinksTest)
#include "study_links_test.moc"
