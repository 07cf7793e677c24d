// SPDX-License-Identifier: GPL-3.0-or-later
// kubalia-screens: renders every window and dialog of the program, each in a
// telling state, to PNG files, on the offscreen platform with a seeded
// generator and a fixed clock, so the same program gives the same pictures.
#include "all_windows.h"
#include "application_setup.h"
#include "choice_screens.h"
#include "law_screens.h"
#include "kept_games_shots.h"
#include "lesson_pictures.h"
#include "navigator.h"
#include "random.h"
#include "window_renderer.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the command line, prepares the environment before the application object exists, then
// passes one renderer through the windows, kept games, lesson, dialog, law and choice pictures.
// The generator is seeded once for the whole run, so the order of these stages is part of what
// makes the pictures repeatable. Their results are gathered in one flag: a failure is remembered
// while later pictures are still attempted. The exit status is 0 for success, 1 for a failed setup
// or picture, 2 for a bad command line and 3 for clipped texts under --check-text.
constexpr std::uint64_t kSeed = 20261212;
// The generator's clock gives this one reading at every call, so nothing it takes from the time
// differs between runs.
constexpr std::uint64_t kClockReading = 1'700'000'000'000ULL;

// These defaults stand for whatever the command line leaves out; an empty `only` selects every
// picture.
struct Options {
    QString output = QStringLiteral("screenshots");
    int width = 1280;
    int height = 800;
    double scale = 1.0;
    bool checkText = false;
    QStringList only;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: kubalia-screens [--output DIR] [--size WIDTHxHEIGHT] [--scale FACTOR] [--check-text]\n"
                 "                       [NAME...]\n"
                 "Renders every window and dialog (or only those named) to DIR/NAME.png on a screen\n"
                 "of WIDTHxHEIGHT logical pixels (default 1280x800) at FACTOR device pixels each.\n"
                 "--check-text lists the texts not shown whole and then exits with status 3.\n");
}

// Stops with false at the first argument it cannot accept. An option that needs a value but comes
// last fails its `hasValue` test and falls through to the '-' branch, so a lone "--output" is
// refused instead of reading past the arguments.
bool parse(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--output") == 0 && hasValue) {
            options.output = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(arg, "--size") == 0 && hasValue) {
            // "1024x768" converts two numbers and passes; "1024" converts one and is refused, as
            // is a side under 100.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 100 ||
                options.height < 100)
                return false;
        } else if (std::strcmp(arg, "--scale") == 0 && hasValue) {
            // atof gives 0 for a word such as "big", which the lower bound then refuses.
            options.scale = std::atof(argv[++i]);
            if (options.scale < 0.5 || options.scale > 4)
                return false;
        } else if (std::strcmp(arg, "--check-text") == 0) {
            options.checkText = true;
        } else if (arg[0] == '-') {
            return false;
        } else {
            options.only << QString::fromLocal8Bit(arg);
        }
    }
    return true;
}

// The offscreen platform's one screen, of the size asked for.
bool writeScreenConfiguration(QTemporaryFile& file, const Options& options)
{
    // The platform's screen is described in device pixels: 1280x800 at a scale of 1.5 becomes
    // 1920x1200, which QT_SCALE_FACTOR brings back to 1280x800 logical pixels.
    const QJsonObject screen{
        {"name", "screen"},
        {"x", 0},
        {"y", 0},
        {"width", qRound(options.width * options.scale)},
        {"height", qRound(options.height * options.scale)},
        {"logicalDpi", 96},
        {"logicalBaseDpi", 96},
    };
    const QJsonObject configuration{{"windowFrameMargins", false}, {"screens", QJsonArray{screen}}};
    if (!file.open())
        return false;
    file.write(QJsonDocument(configuration).toJson());
    // The platform plugin opens the file by its name, so the text must have left this object's
    // buffer.
    file.flush();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    // Deletes its file when destroyed, so it is declared before the application, which reads it,
    // and outlives it.
    QTemporaryFile screenConfiguration;
    if (!writeScreenConfiguration(screenConfiguration, options)) {
        std::fprintf(stderr, "kubalia-screens: cannot write the screen configuration\n");
        return 1;
    }
    // Qt reads these variables while QApplication is being constructed; set later, they would have
    // no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfiguration.fileName().toLocal8Bit());
    if (options.scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    else
        qunsetenv("QT_SCALE_FACTOR");

    QApplication app(argc, argv);
    kubalia::setUpApplication(app);
    // Closing the last visible window between two pictures must not make the application quit
    // while later ones still need it.
    QApplication::setQuitOnLastWindowClosed(false);
    kubalia::sharedRandom().seed(kSeed);
    kubalia::sharedRandom().setClock([] { return kClockReading; });

    auto& navigator = kubalia::Navigator::instance();
    navigator.setQuitOnEnd(false);
    kubalia::registerAllWindows(navigator);

    const QDir output(options.output);
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "kubalia-screens: cannot create %s\n", qPrintable(output.path()));
        return 1;
    }
    kubalia::WindowRenderer renderer(output);
    const auto wanted = [&options](const QString& name) { return options.only.isEmpty() || options.only.contains(name); };
    bool allSaved = true;
    // The windows the program gained after the first pictures are pictured
    // last: the shared generator then gives every earlier window the same
    // draws, so that its picture stays the same throw for throw.
    const QStringList added = {QStringLiteral("frmDesChoix")};
    // The first pass takes the names outside `added`, the second those in it.
    for (const bool later : {false, true})
        for (const QString& name : navigator.windowNames())
            if (wanted(name) && added.contains(name) == later)
                allSaved &= renderer.renderWindow(name);
    allSaved &= kubalia::renderKeptGames(renderer, wanted);
    allSaved &= kubalia::renderLessonPictures(renderer, wanted);
    for (const QString& name : navigator.dialogNames())
        if (wanted(name))
            allSaved &= renderer.renderDialog(name);
    allSaved &= kubalia::renderLawScreens(renderer, wanted);
    allSaved &= kubalia::renderChoiceScreens(renderer, wanted);
    navigator.closeCurrent();
    // A missing picture outranks clipped texts: status 1 is returned before any of them is listed.
    if (!allSaved)
        return 1;
    if (options.checkText) {
        for (const QString& fault : renderer.clippedTexts())
            std::printf("clipped: %s\n", qPrintable(fault));
        if (!renderer.clippedTexts().isEmpty())
            return 3;
    }
    return 0;
}
