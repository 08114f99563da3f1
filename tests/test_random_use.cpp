// Random use of the tutorial: many seeded runs of presses, clicks and timer
// ticks in any order, with the tutorial's rules checked after every one. A
// run that breaks a rule is cut down to the shortest sequence of inputs that
// still breaks one, and reported with its seed, so that it can be replayed.

#include "countdown_script.h"
#include "describe.h"
#include "tutorial_rules.h"

#include <QTest>

#include <memory>
#include <random>

using namespace telvora;
using namespace telvora::testing;

namespace {

using enum StepKind;
using enum KeyCode;

/// The script a run plays: the round, or one of its own.
struct Round {
    const char* name;
    std::optional<Script> steps;
};

/// Every input there is: each of the 25 keys, VERDER, the info box's button
/// and a tick of each timer.
std::vector<Action> everyInput()
{
    std::vector<Action> inputs;
    for (int code = FirstKey; code <= LastKey; ++code)
        inputs.push_back(Action::press(keyAt(code)));
    inputs.push_back(Action::verder());
    inputs.push_back(Action::boxButton());
    for (Timer timer : AllTimers)
        inputs.push_back(Action::tick(timer));
    return inputs;
}

/// The inputs that do something now: enabled keys, shown buttons and
/// running timers.
std::vector<Action> inputsTaken(const TutorialRun& terminal)
{
    std::vector<Action> taken;
    for (const Action& input : everyInput())
        if (terminal.accepts(input))
            taken.push_back(input);
    return taken;
}

std::string sequenceOf(const std::vector<Action>& inputs)
{
    std::string result;
    for (const Action& input : inputs)
        result += (result.empty() ? "" : " ") + input.name();
    return result;
}

struct Failure {
    std::size_t after; ///< how many inputs were played
    std::string rule;
};

/// A key that is not to flash stays plain after a flash tick.
std::optional<std::string> litByMistake(const TutorialRun& terminal)
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyCode key = keyAt(code);
        if (!terminal.session.flashingKeys().contains(key) && terminal.widgets().penMode(key) == PenMode::Xor)
            return Action::press(key).name() + " stays lit after a flash tick";
    }
    return std::nullopt;
}

/// Checks every rule after `input` was given to `terminal`.
std::optional<std::string> brokenAfter(const TutorialRun& terminal, const Action& input)
{
    if (auto broken = brokenRule(terminal))
        return broken;
    if (input.type == Action::Type::Tick && input.timer == Timer::FlashTimer)
        return litByMistake(terminal);
    return std::nullopt;
}

/// A run of the round's script, at the welcome.
std::unique_ptr<TutorialRun> runOf(const Round& round)
{
    return round.steps ? std::make_unique<TutorialRun>(*round.steps) : std::make_unique<TutorialRun>();
}

/// Plays `inputs` from the welcome screen; the first rule broken, if any.
std::optional<Failure> replay(const Round& round, const std::vector<Action>& inputs)
{
    const auto run = runOf(round);
    TutorialRun& terminal = *run;
    for (std::size_t i = 0; i < inputs.size() && !terminal.recorder.closed(); ++i) {
        terminal.perform(inputs[i]);
        if (auto broken = brokenAfter(terminal, inputs[i]))
            return Failure{i + 1, *broken};
    }
    return std::nullopt;
}

/// Leaves out ever smaller runs of inputs while a rule still breaks.
std::vector<Action> shortestFailing(const Round& round, std::vector<Action> inputs)
{
    for (std::size_t chunk = inputs.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= inputs.size();) {
            std::vector<Action> shorter = inputs;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                shorter.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            if (replay(round, shorter))
                inputs = std::move(shorter);
            else
                start += chunk;
        }
    }
    return inputs;
}

std::string report(const Round& round, unsigned seed, const std::vector<Action>& inputs)
{
    const std::vector<Action> shortest = shortestFailing(round, inputs);
    const auto failure = replay(round, shortest);
    return std::string(round.name) + ", seed " + std::to_string(seed) + ": after \"" + sequenceOf(shortest)
        + "\": " + (failure ? failure->rule : "no longer fails when cut down");
}

/// One random run: mostly inputs that do something, sometimes any input at
/// all, until the window closes or `length` inputs were given. Fills
/// `inputs`; returns the first rule broken.
std::optional<Failure> randomRun(
    const Round& round, unsigned seed, std::size_t length, std::vector<Action>& inputs)
{
    std::mt19937 random(seed);
    const std::vector<Action> every = everyInput();
    const auto run = runOf(round);
    TutorialRun& terminal = *run;
    while (inputs.size() < length && !terminal.recorder.closed()) {
        std::vector<Action> taken = inputsTaken(terminal);
        const std::vector<Action>& choices = std::bernoulli_distribution(0.7)(random) ? taken : every;
        const Action input
            = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
        inputs.push_back(input);
        terminal.perform(input);
        if (auto broken = brokenAfter(terminal, input))
            return Failure{inputs.size(), *broken};
    }
    return std::nullopt;
}

/// What a sensible user does next: press one of the keys or buttons on
/// offer, or wait for a display time to end; meanwhile the flash and the
/// cursor tick.
Action sensibleInput(const TutorialRun& terminal, std::mt19937& random)
{
    if (std::bernoulli_distribution(0.3)(random))
        return Action::tick(
            std::bernoulli_distribution(0.5)(random) ? Timer::FlashTimer : Timer::CursorTimer);
    std::vector<Action> offered;
    for (int code = FirstKey; code <= LastKey; ++code)
        if (terminal.widgets().isKeyEnabled(keyAt(code)))
            offered.push_back(Action::press(keyAt(code)));
    for (const Action& button : {Action::verder(), Action::boxButton(), Action::timeOver()})
        if (terminal.accepts(button))
            offered.push_back(button);
    if (offered.empty())
        return Action::tick(Timer::FlashTimer);
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random)];
}

/// What the rules read of a run, taken apart from it so that a test can
/// break it: the tutorial's state and a copy of its widgets.
struct Seen {
    TutorialState tutorial;
    WidgetModel widgets;
};

/// The widgets `from` holds, set on `to`.
void copyWidgets(const Widgets& from, Widgets& to)
{
    for (const layout::WidgetPlace& place : layout::widgets) {
        to.setText(place.widget, from.text(place.widget));
        to.setVisible(place.widget, from.isVisible(place.widget));
        to.setFontName(place.widget, from.fontName(place.widget));
    }
    to.setInfoBoxCentred(from.isInfoBoxCentred());
    to.setCaption(from.caption());
    for (int code = FirstKey; code <= LastKey; ++code) {
        to.setKeyEnabled(keyAt(code), from.isKeyEnabled(keyAt(code)));
        to.setPenMode(keyAt(code), from.penMode(keyAt(code)));
    }
    for (Timer timer : AllTimers) {
        to.setInterval(timer, from.interval(timer));
        to.setTimerEnabled(timer, from.isTimerEnabled(timer));
    }
}

std::optional<std::string> brokenRule(const Seen& seen)
{
    return brokenRule(
        seen.tutorial, seen.widgets, [&seen](Widget widget) { return seen.widgets.isVisible(widget); },
        seen.widgets.closed());
}

} // namespace

Q_DECLARE_METATYPE(Round)
Q_DECLARE_METATYPE(std::function<void(Seen&)>)

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void rulesCatchABrokenState_data();
    void rulesCatchABrokenState();
    void theRoundKeepsEveryRule();
    void randomInputsBreakNoRule_data();
    void randomInputsBreakNoRule();
    void sensibleUsersReachTheEnd();
};

void RandomUseTest::rulesCatchABrokenState_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<std::function<void(Seen&)>>("breakIt");
    QTest::addColumn<QString>("rule");

    using Break = std::function<void(Seen&)>;
    QTest::newRow("current step past the script")
        << 8 << Break([](Seen& t) { t.tutorial.step = static_cast<int>(t.tutorial.script.size()); })
        << "outside the script";
    QTest::newRow("a key too many") << 8 << Break([](Seen& t) { t.widgets.setKeyEnabled(FiveButton, true); })
                                    << "enabled: 4, 5";
    QTest::newRow("VERDER missing") << 0 << Break([](Seen& t) {
        t.widgets.setVisible(Widget::VerderButton, false);
    }) << "enabled: nothing";
    QTest::newRow("a key that does not flash")
        << 8 << Break([](Seen& t) { t.tutorial.flashing = {}; }) << "flashing: nothing";
    QTest::newRow("info box mid-round") << 8 << Break([](Seen& t) { TerminalFace(t.widgets).showInfoBox(); })
                                        << "info box shows during the round";
    QTest::newRow("cursor past the text")
        << 3 << Break([](Seen& t) { t.tutorial.cursor->position = 40; }) << "lies outside the text";
    QTest::newRow("cursor over a character")
        << 3 << Break([](Seen& t) { t.tutorial.cursor->position = 1; }) << "would blink over a character";
    QTest::newRow("cursor in a hidden field")
        << 8 << Break([](Seen& t) { t.widgets.setVisible(Widget::ContractNr, false); }) << "hidden area";
    QTest::newRow("flash stopped") << 8 << Break([](Seen& t) {
        t.widgets.setTimerEnabled(Timer::FlashTimer, false);
    }) << "has stopped";
    QTest::newRow("display time in a waiting step")
        << 8 << Break([](Seen& t) { t.widgets.setTimerEnabled(Timer::LCDTimer, true); }) << "outside a timed";
    QTest::newRow("timed message without its time")
        << 13 << Break([](Seen& t) { t.widgets.setTimerEnabled(Timer::LCDTimer, false); })
        << "no display time";
    QTest::newRow("summary with another score")
        << 14 << Break([](Seen& t) { t.widgets.setText(Widget::LCDText, "SPEL 1,4 +1\rdoor 1 NZ  +420"); })
        << "not the score +450";
    QTest::newRow("nothing to press") << 8 << Break([](Seen& t) {
        t.tutorial.script[8].Keys = {};
        TerminalFace(t.widgets).enableKeys({});
        t.tutorial.flashing = {};
    }) << "stuck";
}

void RandomUseTest::rulesCatchABrokenState()
{
    QFETCH(int, step);
    QFETCH(std::function<void(Seen&)>, breakIt);
    QFETCH(QString, rule);
    TutorialRun terminal;
    terminal.play(happyPathTo(step));
    QCOMPARE(brokenRule(terminal), std::nullopt);
    Seen seen{stateOf(terminal), {}};
    copyWidgets(terminal.widgets(), seen.widgets);
    QCOMPARE(brokenRule(seen), std::nullopt);
    breakIt(seen);
    const auto broken = brokenRule(seen);
    QVERIFY(broken);
    QVERIFY2(QString::fromStdString(*broken).contains(rule), broken->c_str());
}

void RandomUseTest::theRoundKeepsEveryRule()
{
    const std::vector<Action> round = happyPath();
    if (const auto failure = replay({"the round", std::nullopt}, round))
        QFAIL(qPrintable(QStringLiteral("after %1 of the round's actions: %2")
                             .arg(failure->after)
                             .arg(QString::fromStdString(failure->rule))));
    TutorialRun terminal;
    terminal.play(round);
    QVERIFY(terminal.recorder.closed());
}

void RandomUseTest::randomInputsBreakNoRule_data()
{
    QTest::addColumn<Round>("round");
    QTest::addColumn<unsigned>("firstSeed");
    QTest::addColumn<int>("inputs");
    QTest::newRow("the round") << Round{"the round", std::nullopt} << 1U << 80000;
    QTest::newRow("a power-off countdown")
        << Round{"a power-off countdown", countdownScript()} << 1U << 20000;
}

void RandomUseTest::randomInputsBreakNoRule()
{
    QFETCH(Round, round);
    QFETCH(unsigned, firstSeed);
    QFETCH(int, inputs);
    constexpr std::size_t runLength = 400;
    int given = 0;
    for (unsigned seed = firstSeed; given < inputs; ++seed) {
        std::vector<Action> run;
        const auto failure = randomRun(round, seed, runLength, run);
        given += static_cast<int>(run.size());
        if (failure)
            QFAIL(report(round, seed, run).c_str());
    }
}

void RandomUseTest::sensibleUsersReachTheEnd()
{
    constexpr std::size_t patience = 5000;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        TutorialRun terminal;
        std::vector<Action> run;
        bool sawContact = false;
        while (!terminal.recorder.closed() && run.size() < patience) {
            run.push_back(sensibleInput(terminal, random));
            terminal.perform(run.back());
            if (auto broken = brokenAfter(terminal, run.back()))
                QFAIL(report({"the round", std::nullopt}, seed, run).c_str());
            sawContact = sawContact || terminal.widgets().caption() == "Afsluiten";
        }
        QVERIFY2(terminal.recorder.closed() && sawContact,
            qPrintable(QStringLiteral("seed %1: after %2 inputs, stuck at step %3")
                           .arg(seed)
                           .arg(run.size())
                           .arg(terminal.step())));
    }
}

QTEST_APPLESS_MAIN(RandomUseTest)
#include "test_random_use.moc"
