// The engine on small scripts of its own: entering steps, each kind's action,
// timed messages, summaries, the JA and NEE rules and the power-off countdown.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

namespace {

using enum StepKind;
using enum KeyCode;

/// A terminal past its welcome screen whose script is `steps` from slot 0.
struct Scripted : Terminal {
    // Clears the whole script before copying, so the slots behind the given steps are empty. The
    // copy has no bounds check: the list must not be longer than Script. CurrentEvent is left as a
    // new Terminal has it, before slot 0, so a test's first NextEvent enters slot 0 or, if that is
    // empty, the first filled slot after it.
    explicit Scripted(std::initializer_list<telvora::event> steps)
    {
        form.Script = {};
        std::copy(steps.begin(), steps.end(), form.Script.begin());
        form.HideInfoBox();
    }
};

// The screen text is empty, so entering this step leaves the screen as it was. Tests use it to see
// what an earlier step or a key has drawn.
telvora::event wait(KeySet keys, std::string info = "info", std::string prompt = "prompt")
{
    return {Wait, std::move(info), std::move(prompt), "", keys, 0};
}

// What param means depends on the kind: seconds for a timed message or the power-off timer, the
// expected pair for a pair entry, the expected NS pair for a direction entry. Zero switches those
// two pair checks off.
telvora::event kind(StepKind kind, KeySet keys = ConfirmButton, std::int32_t param = 0)
{
    return {kind, "info", "prompt", "", keys, param};
}

} // namespace

// Most tests put a short script into a Scripted terminal, enter its steps with NextEvent or set
// CurrentEvent by hand, and then look at the slot reached, the panes, the enabled keys and the
// timers. Setting CurrentEvent skips the action a step performs on entry, so such tests fill Entry
// themselves. Time moves through advance, often in two calls that stop one millisecond short of a
// limit and then reach it.
class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void emptySlotsArePassedWithoutTouchingAnything();
    void stepFillsPanesScreenAndKeys();
    void stepWithoutScreenTextLeavesScreenAndFields();
    void entryKindsPrepareTheScreen_data();
    void entryKindsPrepareTheScreen();
    void timedMessageEndsAndMovesOn();
    void lockedMessageKeepsKeysUntilItsTimeIsOver();
    void summaryOfEachBoard_data();
    void summaryOfEachBoard();
    void summaryClearsTheEntry();
    void confirmRule_data();
    void confirmRule();
    void cancelRule_data();
    void cancelRule();
    void rulesNearTheStartOfAScriptStayInside_data();
    void rulesNearTheStartOfAScriptStayInside();
    void nextEventStopsAtTheLastSlot();
    void powerOffCountdown();
};

void EngineTest::emptySlotsArePassedWithoutTouchingAnything()
{
    // The empty braces pass an empty list to the constructor, so every slot is empty.
    Scripted terminal{};
    terminal.form.NextEvent();
    // NextEvent runs over the empty slots in one call and comes to rest on the last slot, although
    // that one is empty as well. The second call below must not go beyond it.
    QCOMPARE(terminal.form.CurrentEvent, LastSlot);
    for (Widget area : {Widget::LCDText, Widget::InstructionBox, Widget::InstructionBox2})
        QCOMPARE(terminal.widgets.redraws(area), 0);
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets)), "nothing");
    QVERIFY(!terminal.widgets.isTimerEnabled(Timer::LCDTimer));
    terminal.form.NextEvent();
    QCOMPARE(terminal.form.CurrentEvent, LastSlot);
}

void EngineTest::stepFillsPanesScreenAndKeys()
{
    // Slot 0 is empty and gets passed, which is why a single NextEvent arrives at slot 1.
    Scripted terminal{
        {}, {Wait, "Uitleg\rregel 2", "Druk op 'JA'", "  RONDE 1", KeySet(ConfirmButton) | VerderButton}};
    terminal.form.NextEvent();
    QCOMPARE(terminal.form.CurrentEvent, 1);
    QCOMPARE(terminal.widgets.text(Widget::InstructionBox), "Uitleg\r\nregel 2");
    QCOMPARE(terminal.widgets.text(Widget::InstructionBox2), "Druk op 'JA'");
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "  RONDE 1");
    // The names come in enabledOf's own order, not in the order in which the set was built:
    // ConfirmButton, the JA key, is given first and listed last.
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets)), "VERDER, JA");
    QCOMPARE(terminal.form.HighlightKeys, KeySet(ConfirmButton) | VerderButton);
}

void EngineTest::stepWithoutScreenTextLeavesScreenAndFields()
{
    Scripted terminal{wait(ConfirmButton), {Wait, "", "", "   CONTRAZIT!", ConfirmButton}};
    // Screen and level are filled by hand before any step is entered, so whatever is still there
    // after the first step was left alone by it.
    terminal.form.FillLCDTextArea("C+RES: \rspel 1, 1 NZ");
    terminal.form.FillContractLCD(4);
    terminal.form.NextEvent();
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "C+RES: \r\nspel 1, 1 NZ");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "ContractNr \"4\"");

    // This step brings its own screen text, which replaces the old one and hides the level field
    // along with it.
    terminal.form.NextEvent();
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "   CONTRAZIT!");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "-");
}

// An entry step shows earlier entries and puts the cursor where the next key will write. With
// board 3 the pair row reads "SPEL: 3", CR LF, "PAAR: _", so its underscore is at 7 + 2 + 7 = 16.
// The value about to be entered is left out: the board row doesn't show the 3, nor does the
// direction row show OW. The wait row proves that a kind without an entry keeps both screen and
// cursor.
void EngineTest::entryKindsPrepareTheScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("screen");
    QTest::addColumn<QString>("overlays");
    QTest::addColumn<QString>("cursor");
    // Entered so far: board 3, pair 1, OW.
    QTest::addRow("board") << int(BoardEntry) << QByteArray("SPEL: _\r\nPAAR: ") << "-"
                           << "LCDText 7";
    QTest::addRow("pair") << int(PairEntry) << QByteArray("SPEL: 3\r\nPAAR: _") << "-"
                          << "LCDText 16";
    QTest::addRow("direction") << int(DirectionEntry) << QByteArray("SPEL: 3\r\nPAAR: 1_") << "-"
                               << "LCDText 17";
    QTest::addRow("contract") << int(ContractEntry) << QByteArray("C+RES: \r\nspel 3, 1 OW")
                              << "ContractNr \"_\""
                              << "ContractNr 1";
    QTest::addRow("wait") << int(Wait) << QByteArray("before") << "-"
                          << "Resultaat 2";
}

void EngineTest::entryKindsPrepareTheScreen()
{
    QFETCH(int, kind);
    // The local variable kind from QFETCH hides the helper of the same name, so the helper has to
    // be called as ::kind. Param 7 differs from board 3 and pair 1, so a mix-up of the values
    // would show.
    Scripted terminal{wait(ConfirmButton), ::kind(static_cast<StepKind>(kind), NumberKeys, 7)};
    terminal.form.Entry.Board = 3;
    terminal.form.Entry.Pair = 1;
    terminal.form.Entry.Direction = "OW";
    terminal.form.CursorArea = Widget::Resultaat;
    terminal.form.CursorPos = 2;
    terminal.widgets.setText(Widget::LCDText, "before");
    // The first call enters the wait step, which leaves screen and cursor alone; the second enters
    // the kind under test.
    terminal.form.NextEvent();
    terminal.form.NextEvent();

    QTEST(QByteArray::fromStdString(terminal.widgets.text(Widget::LCDText)), "screen");
    QTEST(QString::fromStdString(overlaysOf(terminal.widgets)), "overlays");
    QTEST(QString::fromStdString(cursorOf(terminal.form)), "cursor");
    // Entering the step copies its Param into Entry, where the JA rule finds it later.
    if (kind == int(PairEntry))
        QCOMPARE(terminal.form.Entry.ExpectedPair, 7);
    if (kind == int(DirectionEntry))
        QCOMPARE(terminal.form.Entry.ExpectedNSPair, 7);
}

void EngineTest::timedMessageEndsAndMovesOn()
{
    Scripted terminal{{TimedMessage, "", "", "    CONTROLE", {}, 3}, wait(ConfirmButton, "next")};
    // Cursor and result field are set up beforehand so that the message has something to remove.
    terminal.form.CursorArea = Widget::LCDText;
    terminal.form.CursorPos = 1;
    terminal.form.FillResLCD("+1_");
    terminal.form.NextEvent();
    QVERIFY(!terminal.form.CursorArea);
    // Param is in seconds and the timer in milliseconds, so 3 becomes 3000.
    QCOMPARE(terminal.widgets.interval(Timer::LCDTimer), 3000);

    terminal.advance(2999);
    QCOMPARE(terminal.form.CurrentEvent, 0);
    terminal.advance(1);
    QCOMPARE(terminal.form.CurrentEvent, 1);
    // When its time is over the message clears the screen before the next step is entered. That
    // step has no screen text of its own, so the cleared screen stays visible to the test.
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "");
    QCOMPARE(QString::fromStdString(overlaysOf(terminal.widgets)), "-");
    QCOMPARE(terminal.widgets.text(Widget::InstructionBox), "next");
    QVERIFY(!terminal.widgets.isTimerEnabled(Timer::LCDTimer));
}

// Unlike a plain timed message, a locked one doesn't move on by itself. When its time is over it
// clears the screen and releases the step's keys, and the script waits at the same slot for one of
// them.
void EngineTest::lockedMessageKeepsKeysUntilItsTimeIsOver()
{
    Scripted terminal{{TimedMessageLocked, "", "Druk op VERDER", " INVOER COMPLEET", VerderButton, 15}};
    terminal.form.NextEvent();
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets)), "nothing");
    // The highlighted keys are withheld together with the enabled ones, so the user isn't pointed
    // to a key that doesn't work yet.
    QCOMPARE(terminal.form.HighlightKeys, KeySet{});
    terminal.advance(14999);
    QVERIFY(!terminal.widgets.isVisible(Widget::VerderButton));
    QCOMPARE(terminal.widgets.text(Widget::LCDText), " INVOER COMPLEET");

    terminal.advance(1);
    QCOMPARE(terminal.form.CurrentEvent, 0);
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "");
    QCOMPARE(QString::fromStdString(enabledOf(terminal.widgets)), "VERDER");
    QCOMPARE(terminal.form.HighlightKeys, VerderButton);
    // Another minute changes nothing: the timer has done its work and only a key can move the
    // script.
    terminal.advance(60000);
    QCOMPARE(terminal.form.CurrentEvent, 0);
}

void EngineTest::summaryOfEachBoard_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("suit");
    QTest::addColumn<QString>("doublet");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("tricks");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addRow("board 1") << 1 << 4 << QByteArray("\xA9") << " "
                             << "+" << 1 << 1 << "NZ"
                             << "SPEL 1,4   +1"
                             << "door 1 NZ  +450";
    // Six clubs doubled and made, not vulnerable: 240 for the tricks, 300 for game, 500 for the
    // slam and 50 for the doubled contract make 1090. Tricks is 0, so no digit follows the C.
    QTest::addRow("board 2") << 2 << 6 << QByteArray("\xA7") << ":"
                             << "C" << 0 << 2 << "OW"
                             << "SPEL 2,6  :C"
                             << "door 2 OW  +1090";
    // Two down, undoubled and not vulnerable, cost 50 each, so the score is -100.
    QTest::addRow("board 3") << 3 << 3 << QByteArray("\xAA") << " "
                             << "-" << 2 << 1 << "NZ"
                             << "SPEL 3,3   -2"
                             << "door 1 NZ  -100";
    // Board 4 is vulnerable for both sides: 100 for the tricks, 20 for the overtrick and 500 for
    // game make 620.
    QTest::addRow("board 4") << 4 << 5 << QByteArray("\xA7") << " "
                             << "+" << 1 << 1 << "OW"
                             << "SPEL 4,5   +1"
                             << "door 1 OW  +620";
    // Scored by the Laws, whatever the board: 5 sans atout redoubled +1,
    // vulnerable, is 640 + 400 + 100 + 500.
    QTest::addRow("redoubled") << 4 << 5 << QByteArray("SA") << "::"
                               << "+" << 1 << 2 << "OW"
                               << "SPEL 4,5  ::+1"
                               << "door 2 OW  +1640";
    QTest::addRow("a board outside the round") << 5 << 2 << QByteArray("SA") << " "
                                               << "C" << 0 << 2 << "NZ"
                                               << "SPEL 5,2   C"
                                               << "door 2 NZ  +120";
}

void EngineTest::summaryOfEachBoard()
{
    QFETCH(int, board);
    QFETCH(int, level);
    QFETCH(QByteArray, suit);
    QFETCH(QString, doublet);
    QFETCH(QString, mark);
    QFETCH(int, tricks);
    QFETCH(int, pair);
    QFETCH(QString, direction);
    Scripted terminal{wait(ConfirmButton), kind(Summary)};
    // Enters the wait step first, so the entry can be filled in before the summary step reads it.
    terminal.form.NextEvent();
    EntryState& entry = terminal.form.Entry;
    entry.Board = static_cast<std::uint8_t>(board);
    entry.Pair = static_cast<std::uint8_t>(pair);
    entry.Direction = direction.toStdString();
    entry.Level = static_cast<std::uint8_t>(level);
    entry.Suit = suit.toStdString();
    entry.Mark = mark.toStdString();
    entry.Tricks = static_cast<std::uint8_t>(tricks);
    entry.Doublet = doublet.toStdString();
    // A cursor left in the result field would go on blinking over the summary, so the step has to
    // remove it.
    terminal.form.CursorArea = Widget::Resultaat;
    terminal.form.NextEvent();

    const auto [line1, line2] = linesOf(terminal.widgets.text(Widget::LCDText));
    QTEST(QString::fromStdString(line1), "line1");
    QTEST(QString::fromStdString(line2), "line2");
    QVERIFY(terminal.widgets.isVisible(Widget::ContractSymbol));
    QCOMPARE(terminal.widgets.text(Widget::ContractSymbol), suit.toStdString());
    QVERIFY(!terminal.form.CursorArea);
}

void EngineTest::summaryClearsTheEntry()
{
    Scripted terminal{wait(ConfirmButton), kind(Summary), kind(Summary)};
    terminal.form.NextEvent();
    // The values follow the order in which EntryState declares its members. Reordering or
    // inserting a member there changes what this line fills in.
    terminal.form.Entry = {2, 2, "OW", "", 6, std::string(Clubs), "C", 0, ":", VerderButton, 1, 1};
    terminal.form.NextEvent();
    const EntryState& entry = terminal.form.Entry;
    QCOMPARE(entry.Board, 0);
    QCOMPARE(entry.Pair, 0);
    QCOMPARE(entry.Direction, "");
    QCOMPARE(entry.Level, 0);
    QCOMPARE(entry.Suit, "");
    QCOMPARE(entry.Mark, "");
    QCOMPARE(entry.Tricks, 0);
    QCOMPARE(entry.Score, "");
    QCOMPARE(entry.Doublet, " ");
    // What the checks expect and the saved keys stay.
    QCOMPARE(entry.SavedKeys, VerderButton);
    QCOMPARE(entry.ExpectedPair, 1);
    QCOMPARE(entry.ExpectedNSPair, 1);

    // A board without a score keeps the cleared one; no doublet is a blank.
    terminal.form.NextEvent();
    // The second summary works on the cleared entry. Numbers print as 0, while direction, mark,
    // tricks and score are empty, so only the fixed blanks remain behind them.
    QCOMPARE(terminal.widgets.text(Widget::LCDText), "SPEL 0,0   \r\ndoor 0   ");
}

// JA checks the pair first: ExpectedPair and the number after it are accepted, and anything else
// goes back to the pair entry. Then the direction is checked: the expected NS pair must have NZ
// and another pair OW. A match skips the message in slot 4, a mismatch shows it.
void EngineTest::confirmRule_data()
{
    QTest::addColumn<int>("expectedPair");
    QTest::addColumn<int>("expectedNSPair");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("step");
    // The script: 1 pair entry, 2 direction, 3 JA (current), 4 message, 5 contract.
    QTest::addRow("pair 3 NZ goes back to the pair") << 1 << 1 << 3 << "NZ" << 1;
    // OW would be a right direction for pair 3, yet the script goes back, which shows that the
    // pair check comes first.
    QTest::addRow("pair 3 OW goes back to the pair") << 1 << 1 << 3 << "OW" << 1;
    QTest::addRow("pair 0 goes back to the pair") << 1 << 1 << 0 << "NZ" << 1;
    QTest::addRow("pair 1 NZ skips the message") << 1 << 1 << 1 << "NZ" << 5;
    QTest::addRow("pair 2 OW skips the message") << 1 << 1 << 2 << "OW" << 5;
    QTest::addRow("pair 1 OW shows the message") << 1 << 1 << 1 << "OW" << 4;
    QTest::addRow("pair 2 NZ shows the message") << 1 << 1 << 2 << "NZ" << 4;
    QTest::addRow("direction is case sensitive") << 1 << 1 << 1 << "nz" << 4;
    QTest::addRow("checks off") << 0 << 0 << 3 << "NZ" << 4;
    // Without an expected NS pair there is no direction to confirm, so an accepted pair simply
    // moves on to the next slot.
    QTest::addRow("pair check alone") << 1 << 0 << 1 << "NZ" << 4;
    QTest::addRow("direction check alone, any pair") << 0 << 1 << 7 << "OW" << 5;
    // The number after 255 must be 256. In eight bits it would wrap to 0, and pair 0 would be
    // accepted.
    QTest::addRow("pairs 255 and 256 without wrapping") << 255 << 0 << 0 << "NZ" << 1;
}

void EngineTest::confirmRule()
{
    QFETCH(int, expectedPair);
    QFETCH(int, expectedNSPair);
    QFETCH(int, pair);
    QFETCH(QString, direction);
    Scripted terminal{wait(ConfirmButton), kind(PairEntry, NumberKeys), kind(DirectionEntry, DirectionKeys),
        wait(ConfirmButton), kind(TimedMessage, {}, 2), kind(ContractEntry, CancelButton)};
    // Jumping straight to slot 3 keeps steps 1 and 2 from being entered. Their Param of 0 would
    // otherwise overwrite the expected pairs set below.
    terminal.form.CurrentEvent = 3;
    terminal.form.Entry.ExpectedPair = static_cast<std::uint8_t>(expectedPair);
    terminal.form.Entry.ExpectedNSPair = static_cast<std::uint8_t>(expectedNSPair);
    terminal.form.Entry.Pair = static_cast<std::uint8_t>(pair);
    terminal.form.Entry.Direction = direction.toStdString();

    terminal.form.ConfirmButtonMouseDown();
    QTEST(int(terminal.form.CurrentEvent), "step");
}

// NEE goes back only from a contract step, and only if the step three slots earlier has a Param
// other than 0. From slot 4 that is slot 1, the direction entry; in the other cases the script
// moves on by one.
void EngineTest::cancelRule_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("paramThreeBack");
    QTest::addColumn<int>("step");
    // The script: 1 direction (Param varies), 2 JA, 3 message, 4 contract, 5 wait.
    QTest::addRow("contract, checked direction: back to it") << 4 << 1 << 1;
    QTest::addRow("contract, unchecked direction: on") << 4 << 0 << 5;
    QTest::addRow("not a contract step: on") << 5 << 1 << 6;
}

void EngineTest::cancelRule()
{
    QFETCH(int, current);
    QFETCH(int, paramThreeBack);
    Scripted terminal{wait(ConfirmButton), kind(DirectionEntry, DirectionKeys, paramThreeBack),
        wait(ConfirmButton), kind(TimedMessage, {}, 2), kind(ContractEntry, CancelButton),
        kind(Wait, CancelButton), kind(Wait, CancelButton)};
    // Three back from slot 5 is slot 2: with a Param there too, only the
    // kind of the current step keeps NEE from going back.
    terminal.form.Script[2].Param = paramThreeBack;
    // The row decides whether NEE is pressed at the contract step in slot 4 or at the wait step in
    // slot 5.
    terminal.form.CurrentEvent = static_cast<std::int16_t>(current);

    terminal.form.CancelButtonMouseDown();
    QTEST(int(terminal.form.CurrentEvent), "step");
}

// Both rules look back or jump back by a fixed number of slots. Near slot 0 that would leave the
// script, so JA ends at slot 0 at the earliest, and NEE moves on when there is no step three back.
void EngineTest::rulesNearTheStartOfAScriptStayInside_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addRow("JA at slot 0 reads no slot before it") << "JA" << 0 << 1;
    // A wrong pair normally goes three back and then one on, as from slot 3 to slot 1. From slot 1
    // this would end at -1, so the script restarts at slot 0.
    QTest::addRow("JA at slot 1 after a direction, wrong pair") << "JA" << 1 << 0;
    QTest::addRow("NEE at slot 0") << "NEE" << 0 << 1;
    // Slot 2 is a contract step, but three back would be slot -1, so there is no direction to
    // return to.
    QTest::addRow("NEE at slot 2") << "NEE" << 2 << 3;
}

void EngineTest::rulesNearTheStartOfAScriptStayInside()
{
    QFETCH(QString, key);
    QFETCH(int, current);
    // Slot 0 is a checked direction entry; so a wrong pair confirmed at slot
    // 1 points three slots back, before the script begins.
    Scripted terminal{kind(DirectionEntry, KeySet(ConfirmButton) | CancelButton, 1),
        kind(Wait, KeySet(ConfirmButton) | CancelButton),
        kind(ContractEntry, KeySet(ConfirmButton) | CancelButton), kind(Wait, ConfirmButton)};
    terminal.form.CurrentEvent = static_cast<std::int16_t>(current);
    terminal.form.Entry.ExpectedPair = 1;
    // With 1 expected, pairs 1 and 2 are accepted, so 5 is sure to take the way back.
    terminal.form.Entry.Pair = 5;

    if (key == "JA")
        terminal.form.ConfirmButtonMouseDown();
    else
        terminal.form.CancelButtonMouseDown();
    QTEST(int(terminal.form.CurrentEvent), "step");
}

void EngineTest::nextEventStopsAtTheLastSlot()
{
    Scripted terminal{};
    // The last three slots are filled so that JA on the final slot follows a checked direction
    // entry, which is the position in which it skips a step.
    terminal.form.Script[LastSlot - 2] = {Wait, "", "", "", {}, 0};
    terminal.form.Script[LastSlot - 1] = {DirectionEntry, "", "", "", {}, 1};
    terminal.form.Script[LastSlot] = wait(ConfirmButton);
    terminal.form.CurrentEvent = LastSlot;
    terminal.form.Entry.ExpectedNSPair = 1;
    terminal.form.Entry.Pair = 1;
    terminal.form.Entry.Direction = "NZ";
    // JA would skip one step past the last slot; nothing follows it.
    terminal.form.ConfirmButtonMouseDown();
    // The check allows a value past the last slot, since the skip may or may not be cut off. What
    // counts is that the next call enters no step.
    QVERIFY(terminal.form.CurrentEvent >= LastSlot);
    const int redraws = terminal.widgets.redraws(Widget::InstructionBox2);
    terminal.form.NextEvent();
    QCOMPARE(terminal.widgets.redraws(Widget::InstructionBox2), redraws);
}

void EngineTest::powerOffCountdown()
{
    // Slots 0 and 5 start the countdown and the wait steps between them don't. Each step takes
    // ConfirmButton by default, so JA can walk through the whole script.
    Scripted terminal{kind(PowerOffTimer, ConfirmButton, 10), kind(Wait), kind(Wait), kind(Wait), kind(Wait),
        kind(PowerOffTimer, ConfirmButton, 10), kind(Wait)};
    terminal.form.NextEvent();
    QVERIFY(terminal.widgets.isTimerEnabled(Timer::AutoPoweroffTimer));
    QCOMPARE(terminal.widgets.interval(Timer::AutoPoweroffTimer), 10000);

    // A new step every 5 seconds keeps the terminal on.
    for (int i = 0; i < 3; ++i) {
        // Three rounds take 15 seconds, longer than the 10 second limit, and still give no
        // warning: each new step starts the count again. The loop ends at slot 3.
        terminal.advance(5000);
        terminal.play(actions("JA"));
    }
    QVERIFY(terminal.widgets.warnings().empty());

    terminal.advance(9999);
    QVERIFY(terminal.widgets.warnings().empty());
    terminal.advance(1);
    QCOMPARE(terminal.widgets.warnings(),
        std::vector<std::string>{"Normaal gezien zou de telvora nu automatisch uitgaan."});
    QVERIFY(!terminal.widgets.isTimerEnabled(Timer::AutoPoweroffTimer));
    // The warning leaves the script where it was; only the timer has stopped.
    QCOMPARE(terminal.form.CurrentEvent, 3);

    // Steps no longer restart a countdown that has run out.
    terminal.play(actions("JA"));
    terminal.advance(60000);
    QCOMPARE(terminal.widgets.warnings().size(), std::size_t{1});

    // Until the next power-off step.
    terminal.play(actions("JA"));
    terminal.advance(10000);
    QCOMPARE(terminal.widgets.warnings().size(), std::size_t{2});
}

// With no application object there is no event loop either, so the form's timers depend on the
// time the tests hand to advance.
QTEST_APPLESS_MAIN(EngineTest)
#include "test_engine.moc"
