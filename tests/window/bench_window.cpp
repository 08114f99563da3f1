// Prints how long the window takes to start, to draw and to flash a key.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen works) and read the
// figures. With --empty it starts a plain window of the same size instead,
// the yardstick for the start-up figure.

#include "svg_images.h"
#include "window_driver.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>

using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

QTextStream out(stdout);

void report(const char* what, qint64 nanoseconds, int repeats = 1)
{
    out << QStringLiteral("%1: %2 ms")
               .arg(QLatin1String(what), -44)
               .arg(static_cast<double>(nanoseconds) / 1e6 / repeats, 0, 'f', 3);
    if (repeats > 1)
        out << QStringLiteral(" (mean of %1)").arg(repeats);
    out << Qt::endl;
}

/// An empty window of the tutorial's size, shown and drawn once.
int emptyWindow(const QElapsedTimer& sinceStart)
{
    QWidget window;
    window.resize(610, 424);
    window.show();
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    report("empty window: from process start to drawn", sinceStart.nsecsElapsed());
    return window.backingStore() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    report("application object", sinceStart.nsecsElapsed());
    if (QCoreApplication::arguments().contains(QStringLiteral("--empty")))
        return emptyWindow(sinceStart);
    const qreal ratio = app.devicePixelRatio();
    out << "device pixel ratio: " << ratio << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    auto driver = std::make_unique<WindowDriver>();
    report("window created, tutorial prepared, shown", clock.nsecsElapsed());
    clock.restart();
    driver->screenImage();
    report("first complete drawing (welcome text)", clock.nsecsElapsed());
    report("from process start to a drawn window", sinceStart.nsecsElapsed());

    // The welcome text covers the terminal, whose picture is rendered when
    // the window first shows it.
    driver->window().form().Script
        = scriptOf({{telvora::StepKind::Wait, "", "", "", telvora::KeyCode::FiveButton, 0}});
    clock.restart();
    if (!driver->act(QStringLiteral("OK")))
        return 1;
    driver->screenImage();
    report("OK and the first drawing of the terminal", clock.nsecsElapsed());
    clock.restart();
    constexpr int lookups = 1000;
    for (int i = 0; i < lookups; ++i)
        svgImage(QStringLiteral(":/telvora.svg"), {245, 405}, ratio);
    report("terminal picture, from the cache", clock.nsecsElapsed(), lookups);

    constexpr int flashes = 500;
    clock.restart();
    for (int i = 0; i < flashes; ++i) {
        if (!driver->clock().fire(QStringLiteral("FlashTimer")))
            return 1;
        driver->screenImage();
    }
    report("one flash step, drawn", clock.nsecsElapsed(), flashes);

    clock.restart();
    constexpr int blinks = 500;
    for (int i = 0; i < blinks; ++i) {
        driver->window().widgets().setText(telvora::Widget::LCDText, i % 2 ? "SPEL: _\rPAAR: " : "SPEL:  \rPAAR: ");
        driver->screenImage();
    }
    report("one cursor blink on the screen, drawn", clock.nsecsElapsed(), blinks);
    return 0;
}
