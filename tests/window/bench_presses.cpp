#include "bench_presses.h"

#include "bench_figures.h"
#include "fonts.h"
#include "text_area.h"
#include "tutorial/texts.h"
#include "widgets/layout.h"
#include "window_driver.h"
#include "window_layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>
#include <vector>

namespace telvora::ui::test {

namespace {

/// Paints what is pending in `window` now, as the screen gets it next.
void paintPending(QWidget& window)
{
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

/// Milliseconds from `press` to `window` painted.
double timeToPaint(QWidget& window, const std::function<void()>& press)
{
    // What an earlier step left pending is not this press's.
    paintPending(window);
    QElapsedTimer clock;
    clock.start();
    press();
    paintPending(window);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

/// Prints the median and the 95th percentile of `times`, and the budget
/// for the percentile, if any.
// The two presses timed, each through a function of its own, so that a
// profiler can be told to count them alone:
//   valgrind --tool=callgrind --toggle-collect='*timeCompletingJa*' ...
[[gnu::noipa]] double timeCompletingJa(QWidget& window, const std::function<void()>& press)
{
    return timeToPaint(window, press);
}

[[gnu::noipa]] double timeVerder(QWidget& window, const std::function<void()>& press)
{
    return timeToPaint(window, press);
}

void printTimes(const char* what, const std::vector<double>& times, std::optional<double> budget = {})
{
    benchOut() << QStringLiteral("  %1 median %2 ms, p95 %3 ms, of %4")
                      .arg(QLatin1String(what), -30)
                      .arg(median(times), 6, 'f', 3)
                      .arg(percentile(times, 0.95), 6, 'f', 3)
                      .arg(times.size(), 3);
    if (budget)
        benchOut() << QStringLiteral("   (budget %1 ms)").arg(*budget, 0, 'f', 1);
    benchOut() << Qt::endl;
}

struct PracticeTimes {
    std::vector<double> completing;
    std::vector<double> verder;
};

/// Practises `boards` boards right, by mouse, from the series' first; the
/// practice's place is kept as the program keeps it.
bool practise(int boards, PracticeTimes& times)
{
    WindowDriver driver;
    TelvoraWindow& window = driver.window();
    window.open(std::nullopt);
    window.startPractice("bridgeclub");
    // The window keeps its practice to itself: a practice beside it, given
    // the same clicks, tells what comes next.
    PracticeSession session({.series = "bridgeclub"});
    const auto click = [&driver](const char* name) {
        return [&driver, name] { driver.clickAt(driver.centreOf(QString::fromLatin1(name))); };
    };
    // Bounded, should practice stop taking the presses.
    for (int steps = 0; steps < boards * 60 && static_cast<int>(times.completing.size()) < boards; ++steps) {
        if (window.session().practicePlace() != session.place())
            return false;
        switch (session.phase()) {
        case PracticeSession::Phase::Off:
        case PracticeSession::Phase::RoundShown:
            timeToPaint(window, click(keyInfo(KeyCode::ConfirmButton).name));
            (void)session.press(KeyCode::ConfirmButton);
            break;
        case PracticeSession::Phase::Entering: {
            if (session.entry().message().has_value()) {
                if (!driver.clock().fire(QStringLiteral("LCDTimer")))
                    return false;
                session.messageOver();
                break;
            }
            const auto key = nextRightKey(session.round(), session.table(), session.entry());
            if (!key)
                return false;
            // East's JA to the summary, and North's last JA, complete the
            // board.
            if (*key != KeyCode::ConfirmButton || session.entry().stage() < ScoreEntry::Stage::Summary) {
                timeToPaint(window, click(keyInfo(*key).name));
                (void)session.press(*key);
                break;
            }
            times.completing.push_back(timeCompletingJa(window, click(keyInfo(*key).name)));
            (void)session.press(*key);
            if (session.phase() != PracticeSession::Phase::Verdict
                || !window.widgets().isVisible(Widget::VerderButton))
                return false;
            break;
        }
        case PracticeSession::Phase::Verdict:
        case PracticeSession::Phase::RoundOver:
            times.verder.push_back(timeVerder(window, click("VerderButton")));
            session.goOn();
        }
    }
    return static_cast<int>(times.completing.size()) == boards && !times.verder.empty();
}

/// A window of the tutorial's size whose button changes its one label.
std::vector<double> clickLabel(int clicks)
{
    QWidget window;
    window.resize(qSize(layout::clientSize));
    const layout::WidgetPlace& box = layout::place(Widget::InfoBox);
    auto* label = new QLabel(unicodeText(texts::Welcome), &window);
    label->setFont(namedFont(qString(box.font.name), box.font.pixelSize, box.font.bold));
    label->setWordWrap(true);
    label->setGeometry(qRect(box.rect));
    const layout::WidgetPlace& place = layout::place(Widget::BoxOKButton);
    auto* button = new QPushButton(qString(layout::boxOKCaption), &window);
    button->setFont(namedFont(qString(place.font.name), place.font.pixelSize, place.font.bold));
    button->setGeometry(qRect(place.rect));
    int count = 0;
    QObject::connect(button, &QPushButton::clicked, label,
        [label, &count] { label->setText(QStringLiteral("Klik %1").arg(++count)); });
    window.show();
    std::vector<double> times;
    if (!QTest::qWaitForWindowExposed(&window, patienceMs))
        return times;
    const QPoint centre = button->geometry().center();
    for (int click = 0; click < clicks; ++click)
        times.push_back(timeToPaint(
            window, [&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre); }));
    return times;
}

} // namespace

bool timePresses(int boards)
{
    // The practice's place is kept in the tests' own settings, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    PracticeTimes times;
    if (!practise(boards, times))
        return false;
    const std::vector<double> label = clickLabel(static_cast<int>(times.verder.size()));
    if (label.empty())
        return false;
    benchOut() << QStringLiteral("From a click to its answer painted, %1 boards practised").arg(boards)
               << Qt::endl;
    printTimes("the JA completing a board", times.completing, 1.0);
    printTimes("VERDER", times.verder, 1.0);
    printTimes("a window with one label", label);
    return true;
}

} // namespace telvora::ui::test
