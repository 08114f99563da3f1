// Prints how long the window takes to start, to draw and to flash a key.
// Not a test: run it by hand (QT_QPA_PLATFORM=offscreen works) and read the
// figures. With --empty it starts a plain window of the same size instead,
// and with --text one that shows the welcome's text in the welcome's face:
// the yardsticks for the start-up figure. --start stops once the window is
// painted; --program opens it as the program does, its own set-up
// included, and stops there too. --pairs N starts this program 3 N times,
// the window, the program and the window with text in turns, so that
// whatever else the machine does falls on all alike, and prints the
// medians and their ratios.

#include "application.h"
#include "fonts.h"
#include "widgets/layout.h"
#include "svg_images.h"
#include "text_area.h"
#include "telvora_window.h"
#include "tutorial/texts.h"
#include "window_driver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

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

/// Notes the first paint of a window or of anything in it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window)
        : window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool painting = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget*>(object)->window() == &window)
            painting = true;
        return false;
    }

private:
    QWidget& window;
};

/// Shows a window, by `show` if given, and waits until the screen has got
/// its first picture of it: exposed, and painted whole. The same for the
/// tutorial's window and the yardsticks.
bool showAndPaint(QWidget& window, const std::function<void()>& show = {})
{
    FirstPaint paint(window);
    if (show)
        show();
    else
        window.show();
    const QDeadlineTimer patience(patienceMs);
    // The paint is dispatched within one round of the events, which
    // returns once the window and all it holds are painted.
    while (!paint.painting && !patience.hasExpired())
        QCoreApplication::processEvents();
    return paint.painting;
}

/// The program's own opening: its set-up, the window opened at the welcome
/// as the user left it (in the tests' own settings), to its first paint.
int programWindow(const QElapsedTimer& sinceStart)
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
    TelvoraWindow window(TelvoraWindow::Opening::WelcomeFirst);
    const bool painted = showAndPaint(window, [&window] { openAsProgram(window, {}); });
    report("the program: from process start to painted", sinceStart.nsecsElapsed());
    return painted ? 0 : 1;
}

/// A window of the tutorial's size, empty or showing the welcome's text in
/// the welcome's face, shown and painted once.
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
    const bool painted = showAndPaint(window);
    report(withText ? "window with text: from process start to painted" : "empty window: from process start to painted",
        sinceStart.nsecsElapsed());
    return painted ? 0 : 1;
}

/// Milliseconds from process start to the first paint, as this program
/// started with `mode` reports it; negative if it failed.
double startOnce(const QString& mode)
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {mode});
    if (!run.waitForFinished(120'000) || run.exitCode() != 0)
        return -1;
    static const QRegularExpression figure(QStringLiteral("from process start to (?:a )?painted(?: window)?\\s*: ([0-9.]+) ms"));
    const auto found = figure.match(QString::fromUtf8(run.readAllStandardOutput()));
    return found.hasMatch() ? found.captured(1).toDouble() : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int startInPairs(int pairs)
{
    std::vector<double> window, program, text, ratios, programRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        const double windowTime = startOnce(QStringLiteral("--start"));
        const double programTime = startOnce(QStringLiteral("--program"));
        const double textTime = startOnce(QStringLiteral("--text"));
        if (windowTime < 0 || programTime < 0 || textTime < 0)
            return 1;
        window.push_back(windowTime);
        program.push_back(programTime);
        text.push_back(textTime);
        ratios.push_back(windowTime / textTime);
        programRatios.push_back(programTime / textTime);
    }
    out << QStringLiteral("From process start to the first paint, %1 runs of each in turn, medians").arg(pairs) << Qt::endl;
    out << QStringLiteral("  the tutorial's window      %1 ms").arg(median(window), 8, 'f', 1) << Qt::endl;
    out << QStringLiteral("  the program, as it opens   %1 ms").arg(median(program), 8, 'f', 1) << Qt::endl;
    out << QStringLiteral("  a window with the text     %1 ms").arg(median(text), 8, 'f', 1) << Qt::endl;
    out << QStringLiteral("  ratio, median of the pairs %1      (budget 1.10)").arg(median(ratios), 8, 'f', 2) << Qt::endl;
    out << QStringLiteral("  the program's ratio        %1").arg(median(programRatios), 8, 'f', 2) << Qt::endl;
    return 0;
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
    if (QCoreApplication::arguments().contains(QStringLiteral("--program")))
        return programWindow(sinceStart);
    if (const qsizetype at = QCoreApplication::arguments().indexOf(QStringLiteral("--pairs")); at > 0)
        return startInPairs(std::max(1, QCoreApplication::arguments().value(at + 1).toInt()));
    const qreal ratio = app.devicePixelRatio();
    out << "device pixel ratio: " << ratio << Qt::endl;

    QElapsedTimer clock;
    clock.start();
    {
        TelvoraWindow window(TelvoraWindow::Opening::WelcomeFirst);
        report("window created, tutorial prepared", clock.nsecsElapsed());
        clock.restart();
        if (!showAndPaint(window))
            return 1;
        report("shown, first painted (welcome text)", clock.nsecsElapsed());
        report("from process start to a painted window", sinceStart.nsecsElapsed());
        if (QCoreApplication::arguments().contains(QStringLiteral("--start")))
            return 0;
        clock.restart();
        const QDeadlineTimer patience(patienceMs);
        while (!window.isWhole() && !patience.hasExpired())
            QCoreApplication::processEvents();
        report("made whole after the first paint", clock.nsecsElapsed());
    }
    auto driver = std::make_unique<WindowDriver>();

    // The welcome text covers the terminal, whose picture is rendered when
    // the window first shows it.
    driver->window().form().Script
        = scriptOf({{telvora::StepKind::Wait, "", "", telvora::KeyCode::FiveButton, 0}});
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
