// Prints how long the window takes to start, to draw and to flash a key.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen works) and read the
// figures. With --empty it starts a plain window of the same size instead,
// and with --text one that shows the welcome's text in the welcome's face:
// the yardsticks for the start-up figure.

#include "fonts.h"
#include "layout.h"
#include "svg_images.h"
#include "text_area.h"
#include "telvora_window.h"
#include "texts.h"
#include "window_driver.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QLabel>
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

/// Shows a window and draws it once, as the screen would first get it: the
/// same for the tutorial's window and the yardsticks.
bool showAndDraw(QWidget& window)
{
    window.show();
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    return window.backingStore() != nullptr;
}

/// A window of the tutorial's size, empty or showing the welcome's text in
/// the welcome's face, shown and drawn once.
int plainWindow(const QElapsedTimer& sinceStart, bool withText)
{
    QWidget window;
    window.resize(610, 424);
    if (withText) {
        const telvora::layout::Font& face = telvora::layout::place(telvora::Widget::InfoBox).font;
        auto* text = new QLabel(unicodeText(telvora::texts::Welcome), &window);
        text->setFont(namedFont(QString::fromUtf8(face.name.data(), static_cast<qsizetype>(face.name.size())),
            face.pixelSize, face.bold));
        text->setWordWrap(true);
        text->setGeometry(9, 5, 601, 419);
    }
    const bool drawn = showAndDraw(window);
    report(withText ? "window with text: from process start to drawn" : "empty window: from process start to drawn",
        sinceStart.nsecsElapsed());
    return drawn ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    report("application object", sinceStart.nsecsElapsed());
    if (QCoreApplication::arguments().contains(QStringLiteral("--empty")))
        return plainWindow(sinceStart, false);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        return plainWindow(sinceStart, true);
    const qreal ratio = app.devicePixelRatio();
    out << "device pixel ratio: " << ratio << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    {
        TelvoraWindow window;
        report("window created, tutorial prepared", clock.nsecsElapsed());
        clock.restart();
        if (!showAndDraw(window))
            return 1;
        report("shown, first drawing (welcome text)", clock.nsecsElapsed());
        report("from process start to a drawn window", sinceStart.nsecsElapsed());
    }
    auto driver = std::make_unique<WindowDriver>();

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
