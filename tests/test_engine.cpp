// The engine on small scripts of its own: each step fills the panes and
// offers its keys while the screen is the terminal's, a board entry begins a
// board, timed messages stand their time (and are passed when the terminal
// shows none), and where JA and NEE take the script when the terminal takes
// the entry back; the power-off countdown.

#include "describe.h"
#include "face/screen_drawing.h"

#include <QTest>

#include <algorithm>
#include <array>

using namespace telvora;
using namespace telvora::testing;

namespace {

using enum StepKind;
using enum KeyCode;

/// A tutorial whose script is `steps`, past its welcome screen: its button
/// entered the first step.
struct Scripted : TutorialRun {
    explicit Scripted(Script steps)
        : TutorialRun(std::move(steps))
    {
        play(actions("box"));
    }
    explicit Scripted(std::initializer_list<telvora::event> steps)
        : Scripted(Script(steps))
    {
    }
};

telvora::event step(StepKind kind, KeySet keys, std::string info = "info", std::int32_t param = 0)
{
    return {kind, std::move(info), "prompt", keys, param};
}

telvora::event wait(KeySet keys, std::string info = "info")
{
    return step(Wait, keys, std::move(info));
}

/// Board 1 up to JA on its pair and direction: steps 0 to 6, then the
/// steps a test adds.
Script toThePairsJA(std::initializer_list<telvora::event> then)
{
    Script steps{wait(ConfirmButton, "switch on"), wait(ConfirmButton, "seating"),
        step(BoardEntry, OneButton), wait(ConfirmButton), step(PairEntry, NumberKeys),
        step(DirectionEntry, DirectionKeys), wait(ConfirmButton, "JA")};
    steps.insert(steps.end(), then);
    return steps;
}

struct ToThePairsJA : Scripted {
    explicit ToThePairsJA(std::initializer_list<telvora::event> then)
        : Scripted(toThePairsJA(then))
    {
    }
};

std::string screenOf(const Widgets& widgets)
{
    const auto [first, second] = screenLines(widgets);
    return first + " | " + second;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void emptyStepsArePassedWithoutTouchingAnything();
    void emptyStepsArePassedToTheNextStep();
    void aStepFillsThePanesAndKeysAndShowsTheTerminal();
    void aBoardEntryBeginsABoard_data();
    void aBoardEntryBeginsABoard();
    void aTimedMessageStandsItsTimeThenMovesOn();
    void aMessageTheTerminalDoesNotShowIsPassed();
    void aLockedMessageKeepsTheKeysUntilItsTimeIsOver();
    void jaOnThePair_data();
    void jaOnThePair();
    void neeAtTheContract_data();
    void neeAtTheContract();
    void aWipedPairWithNoStepToGoBackToMovesOn();
    void theScriptStopsAtItsLastStep();
    void powerOffCountdown();
};

void EngineTest::emptyStepsArePassedWithoutTouchingAnything()
{
    TutorialRun terminal(Script(3, telvora::event{}));
    const auto redraws = [&terminal](Widget area) { return terminal.recorder.redraws(area); };
    // The start draws every area once.
    const std::array areas{Widget::LCDText, Widget::InstructionBox, Widget::InstructionBox2};
    std::array<int, areas.size()> atStart{};
    std::transform(areas.begin(), areas.end(), atStart.begin(), redraws);
    terminal.play(actions("box"));
    QCOMPARE(terminal.session.progress().step, 0);
    for (std::size_t i = 0; i < areas.size(); ++i)
        QCOMPARE(redraws(areas[i]), atStart[i]);
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "nothing");
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::LCDTimer));
}

void EngineTest::emptyStepsArePassedToTheNextStep()
{
    Scripted terminal{{}, {}, {}, wait(ConfirmButton, "after")};
    QCOMPARE(terminal.step(), 3);
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), "after");
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "JA");
}

void EngineTest::aStepFillsThePanesAndKeysAndShowsTheTerminal()
{
    Scripted terminal{{}, {Wait, "Uitleg\rregel 2", "Druk op 'JA'", KeySet(ConfirmButton) | VerderButton, 0},
        wait(ConfirmButton)};
    QCOMPARE(terminal.step(), 1);
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), "Uitleg\r\nregel 2");
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox2), "Druk op 'JA'");
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "VERDER, JA");
    // VERDER shows beside the keys; as a push button it does not flash.
    QCOMPARE(terminal.session.flashingKeys(), KeySet(ConfirmButton));
    // The terminal is off, then JA switches it on: the round's seating.
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "");
    terminal.play(actions("JA"));
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "  RONDE 1, 1-4\r\n  NZ: 1   OW: 2");
}

void EngineTest::aBoardEntryBeginsABoard_data()
{
    QTest::addColumn<QString>("before");
    QTest::addRow("after the seating") << "JA JA";
    QTest::addRow("after a digit") << "JA JA 3";
    QTest::addRow("in the middle of a contract") << "JA JA 3 JA 1 NZ JA 4 hearts";
}

void EngineTest::aBoardEntryBeginsABoard()
{
    QFETCH(QString, before);
    // A step taking any key for each key typed before, then the board entry
    // that the last of them leads to.
    const std::vector<Action> typed = actions(before.toStdString());
    Script steps(typed.size(), wait(AllKeys));
    steps.push_back(step(BoardEntry, NumberKeys));
    Scripted terminal(steps);
    terminal.play(typed);
    QCOMPARE(terminal.step(), static_cast<int>(typed.size()));
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: _\r\nPAAR: ");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets())), "-");
    QCOMPARE(QString::fromStdString(cursorOf(terminal.session.blinkingCursor())), "LCDText 7");
}

void EngineTest::aTimedMessageStandsItsTimeThenMovesOn()
{
    ToThePairsJA terminal({step(TimedMessage, {}, "", 3), step(ContractEntry, CancelButton, "next")});
    terminal.play(actions("JA JA 1 JA 2 NZ JA"));
    QCOMPARE(terminal.step(), 7);
    QCOMPARE(screenOf(terminal.widgets()), "   CONTRAZIT! | ");
    QVERIFY(!terminal.session.blinkingCursor());
    QCOMPARE(terminal.widgets().interval(Timer::LCDTimer), 3000);

    terminal.advance(2999);
    QCOMPARE(terminal.step(), 7);
    terminal.advance(1);
    QCOMPARE(terminal.step(), 8);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "C+RES: \r\nspel 1, 2 NZ");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets())), "ContractNr \"_\"");
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), "next");
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::LCDTimer));
}

void EngineTest::aMessageTheTerminalDoesNotShowIsPassed()
{
    ToThePairsJA terminal({step(TimedMessage, {}, "message", 3), step(ContractEntry, FourButton, "next")});
    terminal.play(actions("JA JA 1 JA 1 NZ JA"));
    QCOMPARE(terminal.step(), 8);
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), "next");
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::LCDTimer));
}

void EngineTest::aLockedMessageKeepsTheKeysUntilItsTimeIsOver()
{
    // Step 15: "INVOER COMPLEET" after board 1, 15 seconds, then VERDER.
    TutorialRun terminal;
    terminal.play(happyPathTo(15));
    QCOMPARE(terminal.script()[15].Kind, TimedMessageLocked);
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "nothing");
    QCOMPARE(terminal.session.flashingKeys(), KeySet{});
    terminal.advance(14999);
    QVERIFY(!terminal.widgets().isVisible(Widget::VerderButton));
    QCOMPARE(terminal.widgets().text(Widget::LCDText), " INVOER COMPLEET");

    terminal.advance(1);
    QCOMPARE(terminal.step(), 15);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "");
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "VERDER");
    // VERDER alone is offered: no key flashes.
    QCOMPARE(terminal.session.flashingKeys(), KeySet{});
    terminal.advance(60000);
    QCOMPARE(terminal.step(), 15);
}

void EngineTest::jaOnThePair_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("screen");
    // The script: 4 pair entry, 5 direction, 6 JA, 7 wrong-direction
    // message, 8 contract entry; the round seats pair 1 North-South and
    // pair 2 East-West.
    QTest::addRow("a pair not at the table: asked again") << "3 NZ" << 4 << "SPEL: 1 | PAAR: _";
    QTest::addRow("pair 1 North-South: on to the contract") << "1 NZ" << 8 << "C+RES: _ | spel 1, 1 NZ";
    QTest::addRow("pair 2 East-West: on to the contract") << "2 OW" << 8 << "C+RES: _ | spel 1, 2 OW";
    QTest::addRow("pair 1 East-West: the message") << "1 OW" << 7 << "   CONTRAZIT! | ";
    QTest::addRow("pair 2 North-South: the message") << "2 NZ" << 7 << "   CONTRAZIT! | ";
}

void EngineTest::jaOnThePair()
{
    QFETCH(QString, pair);
    ToThePairsJA terminal({step(TimedMessage, {}, "", 2), step(ContractEntry, CancelButton)});
    terminal.play(actions("JA JA 1 JA " + pair.toStdString() + " JA"));
    QTEST(terminal.step(), "step");
    QTEST(QString::fromStdString(screenOf(terminal.widgets())), "screen");
}

void EngineTest::neeAtTheContract_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("step");
    // The script: 5 direction entry, 6 JA, 7 wrong-direction message, 8
    // contract entry taking NEE, 9 the step after it.
    QTest::addRow("a direction entry follows: on to it") << int(DirectionEntry) << 9;
    QTest::addRow("the suit follows: back to the direction entry") << int(SuitEntry) << 5;
}

void EngineTest::neeAtTheContract()
{
    QFETCH(int, after);
    ToThePairsJA terminal(
        {step(TimedMessage, {}, "", 2), step(ContractEntry, KeySet(FiveButton) | CancelButton),
            step(static_cast<StepKind>(after), DirectionKeys)});
    terminal.play(actions("JA JA 1 JA 1 OW JA"));
    terminal.advance(2000);
    QCOMPARE(terminal.step(), 8);
    terminal.play(actions("NEE"));
    QTEST(terminal.step(), "step");
    // Back to the direction, the pair kept.
    QCOMPARE(screenOf(terminal.widgets()), "SPEL: 1 | PAAR: 1_");
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets())), "NZ, OW");
}

void EngineTest::aWipedPairWithNoStepToGoBackToMovesOn()
{
    // The pair is typed at plain steps: no pair entry to go back to.
    Scripted terminal{wait(ConfirmButton), wait(ConfirmButton), wait(OneButton), wait(ConfirmButton),
        wait(FiveButton), wait(NZButton), wait(ConfirmButton), wait(ConfirmButton, "after")};
    terminal.play(actions("JA JA 1 JA 5 NZ JA"));
    QCOMPARE(terminal.step(), 7);
    QCOMPARE(screenOf(terminal.widgets()), "SPEL: 1 | PAAR: _");
}

void EngineTest::theScriptStopsAtItsLastStep()
{
    Scripted terminal{wait(ConfirmButton), wait(ConfirmButton)};
    terminal.play(actions("JA"));
    const int last = static_cast<int>(terminal.script().size()) - 1;
    QCOMPARE(terminal.step(), last);
    // JA moves on from the last step: nothing follows it.
    terminal.play(actions("JA"));
    QCOMPARE(terminal.step(), last);
    const int redraws = terminal.recorder.redraws(Widget::InstructionBox2);
    terminal.play(actions("JA"));
    QCOMPARE(terminal.step(), last);
    QCOMPARE(terminal.recorder.redraws(Widget::InstructionBox2), redraws);
}

void EngineTest::powerOffCountdown()
{
    Scripted terminal{step(PowerOffTimer, ConfirmButton, "info", 10), wait(ConfirmButton), wait(OneButton),
        wait(ConfirmButton), wait(ConfirmButton), step(PowerOffTimer, ConfirmButton, "info", 10),
        wait(ConfirmButton)};
    QVERIFY(terminal.widgets().isTimerEnabled(Timer::AutoPoweroffTimer));
    QCOMPARE(terminal.widgets().interval(Timer::AutoPoweroffTimer), 10000);

    // A new step every 5 seconds keeps the terminal on.
    for (const char* key : {"JA", "JA", "1"}) {
        terminal.advance(5000);
        terminal.play(actions(key));
    }
    QVERIFY(terminal.recorder.warnings().empty());

    terminal.advance(9999);
    QVERIFY(terminal.recorder.warnings().empty());
    terminal.advance(1);
    QCOMPARE(terminal.recorder.warnings(),
        std::vector<std::string>{"Normaal gezien zou de telvora nu automatisch uitgaan."});
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::AutoPoweroffTimer));
    QCOMPARE(terminal.step(), 3);

    // Steps no longer restart a countdown that has run out.
    terminal.play(actions("JA"));
    terminal.advance(60000);
    QCOMPARE(terminal.recorder.warnings().size(), std::size_t{1});

    // Until the next power-off step.
    terminal.play(actions("JA"));
    terminal.advance(10000);
    QCOMPARE(terminal.recorder.warnings().size(), std::size_t{2});
}

// With no application object there is no event loop either, so the form's timers depend on the
// time the tests hand to advance.
QTEST_APPLESS_MAIN(EngineTest)
#include "test_engine.moc"
