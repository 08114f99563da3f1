// Prints how long the window takes to start, to draw, to flash a key and to
// answer a press. Not a test: run it by hand (QT_QPA_PLATFORM=offscreen
// works) and read the figures against their budgets.
//
// With --empty it starts a plain window of the same size instead, and with
// --text one that shows the welcome's text in the welcome's face and its two
// push buttons as the welcome shows them: the yardstick for the start-up.
// --start stops once the tutorial's window is painted; --program opens it as
// the program does, its own set-up included, and closes it once it is whole,
// as a user would at the earliest (with --start too, it stops once painted,
// for a profiler to see the start-up alone); --text closes its window once
// painted.
// --pairs N starts this program 3 N times, the tutorial's window, the
// program and the yardstick in turns, so that whatever else the machine
// does falls on all alike, and prints the medians and their ratios: to the
// first paint, and for the whole process, from its start to its end, with
// the part from the window's closing to the end. --presses N practises N
// boards and prints how long the JA that completes a board and VERDER take
// to paint their answer, against a window whose one label a click changes.

#include "application.h"
#include "bench_figures.h"
#include "bench_presses.h"
#include "fonts.h"
#include "svg_images.h"
#include "telvora_window.h"
#include "text_area.h"
#include "tutorial/texts.h"
#include "widgets/layout.h"
#include "window_driver.h"
#include "window_layout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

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

/// Nanoseconds on the machine's steady clock, which every process reads
/// alike: a child's figure is compared with its parent's.
qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Closes `window` as a user does, and says when on the steady clock; the
/// process ends right after.
void closeNow(QWidget& window)
{
    benchOut() << QStringLiteral("closing at %1 ns").arg(steadyNow()) << Qt::endl;
    window.close();
}

/// The program's own opening: its set-up, the window opened at the welcome
/// as the user left it (in the tests' own settings), to its first paint;
/// then closed once whole.
int programWindow(const QElapsedTimer& sinceStart)
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
    TelvoraWindow window(TelvoraWindow::Opening::WelcomeFirst);
    const bool painted = showAndPaint(window, [&window] { openAsProgram(window, {}); });
    report("the program: from process start to painted", sinceStart.nsecsElapsed());
    if (QCoreApplication::arguments().contains(QStringLiteral("--start")))
        return painted ? 0 : 1;
    const QDeadlineTimer patience(patienceMs);
    while (!window.isWhole() && !patience.hasExpired())
        QCoreApplication::processEvents();
    closeNow(window);
    return painted && window.isWhole() ? 0 : 1;
}

QFont fontOf(const telvora::layout::Font& face)
{
    return namedFont(qString(face.name), face.pixelSize, face.bold);
}

/// A window of the tutorial's size, empty or showing the welcome's text in
/// the welcome's face and its two push buttons, shown and painted once,
/// then closed.
int plainWindow(const QElapsedTimer& sinceStart, bool asWelcome)
{
    using telvora::Widget;
    QWidget window;
    window.resize(qSize(telvora::layout::clientSize));
    if (asWelcome) {
        const telvora::layout::WidgetPlace& box = telvora::layout::place(Widget::InfoBox);
        auto* text = new QLabel(unicodeText(telvora::texts::Welcome), &window);
        text->setFont(fontOf(box.font));
        text->setWordWrap(true);
        text->setGeometry(qRect(box.rect));
        for (const auto& [which, caption] :
            {std::pair{Widget::PracticeButton, telvora::layout::practiceCaption},
                std::pair{Widget::BoxOKButton, telvora::layout::boxOKCaption}}) {
            const telvora::layout::WidgetPlace& place = telvora::layout::place(which);
            auto* button = new QPushButton(qString(caption), &window);
            button->setFont(fontOf(place.font));
            button->setGeometry(qRect(place.rect));
            button->setDefault(which == Widget::BoxOKButton);
        }
    }
    const bool painted = showAndPaint(window);
    report(asWelcome ? "the welcome's text and buttons: from process start to painted"
                     : "empty window: from process start to painted",
        sinceStart.nsecsElapsed());
    closeNow(window);
    return painted ? 0 : 1;
}

/// One run of this program in a mode, in milliseconds.
struct Run {
    /// From the process's start (its `main`) to its first paint.
    double painted = -1;
    /// From starting the process to its end.
    double whole = -1;
    /// From the window's closing to the process's end.
    double exit = -1;
};

/// This program started with `mode`; nothing if it failed.
std::optional<Run> startOnce(const QString& mode)
{
    QProcess run;
    const qint64 started = steadyNow();
    run.start(QCoreApplication::applicationFilePath(), {mode});
    if (!run.waitForFinished(120'000) || run.exitCode() != 0)
        return std::nullopt;
    const qint64 ended = steadyNow();
    static const QRegularExpression figure(
        QStringLiteral("from process start to (?:a )?painted(?: window)?\\s*: ([0-9.]+) ms"));
    static const QRegularExpression closing(QStringLiteral("closing at ([0-9]+) ns"));
    const QString printed = QString::fromUtf8(run.readAllStandardOutput());
    const auto painted = figure.match(printed);
    const auto closed = closing.match(printed);
    if (!painted.hasMatch())
        return std::nullopt;
    Run times{.painted = painted.captured(1).toDouble(), .whole = static_cast<double>(ended - started) / 1e6};
    if (closed.hasMatch())
        times.exit = static_cast<double>(ended - closed.captured(1).toLongLong()) / 1e6;
    return times;
}

void printLine(const char* what, double figure, const char* budget = "")
{
    benchOut() << QStringLiteral("  %1 %2 %3")
                      .arg(QLatin1String(what), -36)
                      .arg(figure, 8, 'f', 2)
                      .arg(QLatin1String(budget))
               << Qt::endl;
}

int startInPairs(int pairs)
{
    std::vector<double> window, program, yardstick, ratios, programRatios;
    std::vector<double> programWhole, yardstickWhole, wholeRatios, programExit, yardstickExit;
    for (int pair = 0; pair < pairs; ++pair) {
        const std::optional<Run> windowRun = startOnce(QStringLiteral("--start"));
        const std::optional<Run> programRun = startOnce(QStringLiteral("--program"));
        const std::optional<Run> yardstickRun = startOnce(QStringLiteral("--text"));
        if (!windowRun || !programRun || !yardstickRun || programRun->exit < 0 || yardstickRun->exit < 0)
            return 1;
        window.push_back(windowRun->painted);
        program.push_back(programRun->painted);
        yardstick.push_back(yardstickRun->painted);
        ratios.push_back(windowRun->painted / yardstickRun->painted);
        programRatios.push_back(programRun->painted / yardstickRun->painted);
        programWhole.push_back(programRun->whole);
        yardstickWhole.push_back(yardstickRun->whole);
        wholeRatios.push_back(programRun->whole / yardstickRun->whole);
        programExit.push_back(programRun->exit);
        yardstickExit.push_back(yardstickRun->exit);
    }
    benchOut() << QStringLiteral(
        "From process start to the first paint, %1 runs of each in turn, medians, ms")
                      .arg(pairs)
               << Qt::endl;
    printLine("the tutorial's window", median(window));
    printLine("the program, as it opens", median(program));
    printLine("the welcome's text and buttons", median(yardstick));
    printLine("ratio of the window", median(ratios), "(budget 1.05)");
    printLine("ratio of the program", median(programRatios), "(budget 1.05)");
    benchOut() << QStringLiteral("The whole process, from its start to its end, medians, ms") << Qt::endl;
    printLine("the program, closed once whole", median(programWhole));
    printLine("the welcome's text and buttons", median(yardstickWhole));
    printLine("ratio of the program", median(wholeRatios), "(budget 1.15)");
    printLine("the program's exit, from its closing", median(programExit), "(budget: the yardstick's)");
    printLine("the yardstick's exit", median(yardstickExit));
    return 0;
}

/// The start-up, the first drawing of the terminal, a flash and a blink.
int drawAll(const QElapsedTimer& sinceStart)
{
    const qreal ratio = qApp->devicePixelRatio();
    benchOut() << "device pixel ratio: " << ratio << Qt::endl;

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
    // One step that flashes the 5.
    auto driver = std::make_unique<WindowDriver>(
        scriptOf({{telvora::StepKind::Wait, "", "", telvora::KeyCode::FiveButton, 0}}));

    // The welcome text covers the terminal, whose picture is rendered when
    // the window first shows it.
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

    // The round at its first board's number: "SPEL: _" blinks.
    driver = std::make_unique<WindowDriver>();
    for (const char* action : {"OK", "VERDER", "JA", "JA"})
        if (!driver->act(QString::fromLatin1(action)))
            return 1;
    driver->screenImage();
    clock.restart();
    constexpr int blinks = 500;
    for (int i = 0; i < blinks; ++i) {
        if (!driver->clock().fire(QStringLiteral("CursorTimer")))
            return 1;
        driver->screenImage();
    }
    report("one cursor blink on the screen, drawn", clock.nsecsElapsed(), blinks);
    return 0;
}

/// The number given after `option`, at least 1, else `otherwise`.
std::optional<int> countAfter(const QString& option, int otherwise)
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return std::nullopt;
    const int given = arguments.value(at + 1).toInt();
    return given > 0 ? given : otherwise;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    report("application object", sinceStart.nsecsElapsed());
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--empty")))
        return plainWindow(sinceStart, false);
    if (arguments.contains(QStringLiteral("--text")))
        return plainWindow(sinceStart, true);
    if (arguments.contains(QStringLiteral("--program")))
        return programWindow(sinceStart);
    if (const std::optional<int> pairs = countAfter(QStringLiteral("--pairs"), 1))
        return startInPairs(*pairs);
    constexpr int boards = 60;
    if (const std::optional<int> practised = countAfter(QStringLiteral("--presses"), boards))
        return timePresses(*practised) ? 0 : 1;
    if (const int drawn = drawAll(sinceStart); drawn != 0 || arguments.contains(QStringLiteral("--start")))
        return drawn;
    return timePresses(boards) ? 0 : 1;
}
