// Prints how long the window takes to start, to draw and to flash a key.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen works) and read the
// figures.

#include "svg_images.h"
#include "window_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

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

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    report("application object", sinceStart.nsecsElapsed());
    const qreal ratio = app.devicePixelRatio();
    out << "device pixel ratio: " << ratio << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    svgImage(QStringLiteral(":/telvora.svg"), {245, 405}, ratio);
    report("terminal picture, first rendering", clock.nsecsElapsed());
    clock.restart();
    constexpr int lookups = 1000;
    for (int i = 0; i < lookups; ++i)
        svgImage(QStringLiteral(":/telvora.svg"), {245, 405}, ratio);
    report("terminal picture, from the cache", clock.nsecsElapsed(), lookups);

    clock.restart();
    auto driver = std::make_unique<WindowDriver>();
    report("window created, tutorial prepared, shown", clock.nsecsElapsed());
    clock.restart();
    driver->screenImage();
    report("first complete drawing", clock.nsecsElapsed());
    report("from process start to a drawn window", sinceStart.nsecsElapsed());

    driver->window().form().Script
        = scriptOf({{telvora::StepKind::Wait, "", "", "", telvora::KeyCode::FiveButton, 0}});
    if (!driver->act(QStringLiteral("OK")))
        return 1;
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
        driver->window().setText(telvora::Widget::LCDText, i % 2 ? "SPEL: _\rPAAR: " : "SPEL:  \rPAAR: ");
        driver->screenImage();
    }
    report("one cursor blink on the screen, drawn", clock.nsecsElapsed(), blinks);
    return 0;
}
