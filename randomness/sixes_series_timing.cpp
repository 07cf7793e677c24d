// SPDX-License-Identifier: GPL-3.0-or-later
// Times the sixes bar chart as a teacher uses it: a click on "200 Lancers"
// with the Gauss curve on, then the window repainted; and a repaint of the
// chart alone with and without the curve's 4000 points. Not a test: it
// prints figures.
//   sixes_series_timing [width height [series]]
// (QT_QPA_PLATFORM=offscreen on a machine without a display).
#include "application_setup.h"
#include "frmalea100deshisto.h"
#include "module1.h"
#include "random.h"
#include "sixes_chart_memory.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

using namespace kubalia;

namespace {

class Figures {
public:
    explicit Figures(const char* what) : what_(what) {}
    void add(double ms) { ms_.push_back(ms); }
    void print()
    {
        std::sort(ms_.begin(), ms_.end());
        std::printf("%-36s best %6.2f   median %6.2f   90%% %6.2f   max %6.2f ms\n", what_, ms_.front(),
                    ms_[ms_.size() / 2], ms_[ms_.size() * 9 / 10], ms_.back());
    }

private:
    const char* what_;
    std::vector<double> ms_;
};

// Processor time of this thread where the system gives it (POSIX): other
// programs running on a shared machine do not count in it, as they do in the
// wall-clock time, which is what other systems get.
double threadMilliseconds()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
#else
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

#if defined(CLOCK_THREAD_CPUTIME_ID)
constexpr const char* kTimeMeasured = "processor time of the user-interface thread";
#else
constexpr const char* kTimeMeasured = "wall-clock time";
#endif

template <typename Step>
double timed(Step step)
{
    const double start = threadMilliseconds();
    step();
    return threadMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1920;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1050;
    const int series = std::max(1, argc > 3 ? std::atoi(argv[3]) : 100);

    Module1 shared;
    Random rng;
    SixesChartMemory memory;
    memory.CourbeAffichee = 1;
    std::unique_ptr<frmalea100deshisto> window;
    QPushButton* throw200 = nullptr;
    const auto openWindow = [&] {
        window = std::make_unique<frmalea100deshisto>(shared, rng, memory);
        window->resize(width, height);
        window->show();
        while (!window->windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
        throw200 = window->findChild<QPushButton*>(QStringLiteral("Command3"));
    };
    openWindow();

    Figures click("series of 200 (no painting):");
    Figures paint("repaint after the series:");
    Figures total("series and repaint:");
    Figures withCurve("chart repaint, curve on:");
    Figures withoutCurve("chart repaint, curve off:");
    for (int i = 0; i < series; ++i) {
        if (!throw200->isEnabled()) // the chart is full: open it afresh, as R.A.Z. does
            openWindow();
        const double series200 = timed([&] { throw200->click(); });
        const double repaint = timed([&] { window->repaint(); });
        click.add(series200);
        paint.add(repaint);
        total.add(series200 + repaint);
        withCurve.add(timed([&] { window->canvas().repaint(); }));
    }
    window->findChild<QPushButton*>(QStringLiteral("CmdGaussCourbe"))->click();
    for (int i = 0; i < series; ++i)
        withoutCurve.add(timed([&] { window->canvas().repaint(); }));

    std::printf("window %d x %d pixels, %d series; %s\n", window->width(), window->height(), series, kTimeMeasured);
    click.print();
    paint.print();
    total.print();
    withCurve.print();
    withoutCurve.print();
    std::printf("one 60 Hz frame: 16.67 ms\n");
    return 0;
}
