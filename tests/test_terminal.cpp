// The terminal through a round: switched on it shows the seating, it takes
// the round's boards one by one and no board twice, goes blank between two
// boards and shows the round's end once all are recorded; a board taken
// back is taken again, East checks a board North entered, and a terminal
// goes on with the boards it recorded before; how long each of its
// messages shows.

#include "face/screen_drawing.h"
#include "terminal/terminal.h"

#include <QTest>

using namespace telvora;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

using enum KeyCode;

constexpr SeatingScreen round2{
    .round = 2, .firstBoard = 5, .lastBoard = 8, .northSouthPair = 3, .eastWestPair = 4};

QString linesOf(const Terminal& terminal)
{
    const auto [first, second] = screenLines(terminal.screen());
    return QString::fromStdString(first + " | " + second);
}

/// Board `board` entered and confirmed by East: pair 3 North-South, 1
/// sans atout made, and the messages' time over.
void enterBoard(Terminal& terminal, KeyCode board)
{
    for (KeyCode key : {board, ConfirmButton, ThreeButton, NZButton, ConfirmButton, OneButton, SansButton,
             ContractButton, ConfirmButton})
        QVERIFY(terminal.press(key));
    terminal.messageOver(); // CONTROLE DOOR OOST
    QVERIFY(terminal.press(ConfirmButton));
    terminal.messageOver(); // INVOER COMPLEET
}

} // namespace

class TerminalTest : public QObject {
    Q_OBJECT

private slots:
    void switchedOnItShowsTheSeating();
    void aRecordedBoardIsNotTakenAgain();
    void theRoundEndsWithItsLastBoard();
    void aBoardTakenBackIsTakenAgain();
    void aBoardTakenBackAfterTheRoundsEndReopensTheRound();
    void eastChecksABoardNorthEntered();
    void itGoesOnWithTheBoardsItRecordedBefore_data();
    void itGoesOnWithTheBoardsItRecordedBefore();
    void eachMessageShowsForItsTime_data();
    void eachMessageShowsForItsTime();
};

void TerminalTest::switchedOnItShowsTheSeating()
{
    Terminal terminal(round2);
    QCOMPARE(linesOf(terminal), " | ");
    QVERIFY(!terminal.press(FiveButton));
    QVERIFY(terminal.press(ConfirmButton));
    QCOMPARE(linesOf(terminal), "  RONDE 2, 5-8 |   NZ: 3   OW: 4");
    QVERIFY(terminal.press(ConfirmButton));
    QCOMPARE(linesOf(terminal), "SPEL: _ | PAAR: ");
    QVERIFY(terminal.entering());
}

void TerminalTest::aRecordedBoardIsNotTakenAgain()
{
    Terminal terminal(round2);
    terminal.press(ConfirmButton);
    terminal.press(ConfirmButton);
    enterBoard(terminal, FiveButton);
    // Blank between boards; JA goes on with the next board, no seating.
    QCOMPARE(linesOf(terminal), " | ");
    // The message's time once more records nothing more.
    terminal.messageOver();
    QVERIFY(terminal.press(ConfirmButton));
    QCOMPARE(linesOf(terminal), "SPEL: _ | PAAR: ");
    for (KeyCode key : {FiveButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(linesOf(terminal), "SPEL: _ | PAAR: ");
    QCOMPARE(terminal.entry().objection(), ScoreEntry::Objection::BoardNotInRound);
    for (KeyCode key : {SixButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(linesOf(terminal), "SPEL: 6 | PAAR: _");
}

void TerminalTest::theRoundEndsWithItsLastBoard()
{
    Terminal terminal(round2);
    terminal.press(ConfirmButton);
    terminal.press(ConfirmButton);
    for (KeyCode board : {SevenButton, FiveButton, EightButton}) {
        enterBoard(terminal, board);
        QCOMPARE(linesOf(terminal), " | ");
        terminal.press(ConfirmButton);
    }
    enterBoard(terminal, SixButton);
    QCOMPARE(linesOf(terminal), "   EINDE RONDE | ");
    QVERIFY(!terminal.press(ConfirmButton));
    QCOMPARE(linesOf(terminal), "   EINDE RONDE | ");
}

void TerminalTest::aBoardTakenBackIsTakenAgain()
{
    Terminal terminal(round2);
    terminal.press(ConfirmButton);
    terminal.press(ConfirmButton);
    enterBoard(terminal, FiveButton);
    // Only a recorded board can be taken back.
    QVERIFY(!terminal.reopen(6));
    QVERIFY(terminal.reopen(5));
    QVERIFY(!terminal.reopen(5));
    QCOMPARE(terminal.state(), Terminal::State::Off);
    QVERIFY(terminal.press(ConfirmButton));
    for (KeyCode key : {FiveButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(linesOf(terminal), "SPEL: 5 | PAAR: _");
    QCOMPARE(terminal.entry().objection(), ScoreEntry::Objection::None);
}

void TerminalTest::aBoardTakenBackAfterTheRoundsEndReopensTheRound()
{
    Terminal terminal(round2);
    terminal.press(ConfirmButton);
    terminal.press(ConfirmButton);
    for (KeyCode board : {FiveButton, SixButton, SevenButton, EightButton}) {
        enterBoard(terminal, board);
        terminal.press(ConfirmButton);
    }
    QCOMPARE(terminal.state(), Terminal::State::RoundOver);
    QVERIFY(terminal.reopen(7));
    // Blank, as between two boards, until the board is entered again.
    QCOMPARE(linesOf(terminal), " | ");
    QVERIFY(terminal.press(ConfirmButton));
    enterBoard(terminal, SevenButton);
    QCOMPARE(linesOf(terminal), "   EINDE RONDE | ");
}

void TerminalTest::eastChecksABoardNorthEntered()
{
    const PlayedBoard byNorth{.board = 6,
        .pair = 3,
        .northSouth = true,
        .passedOut = false,
        .contract = {4, Strain::Hearts, Doubling::None},
        .result = 1};
    Terminal terminal(round2, {5});
    terminal.beginCheck(byNorth);
    QVERIFY(terminal.entering());
    QVERIFY(terminal.entry().eastsCheck());
    QCOMPARE(terminal.entry().stage(), ScoreEntry::Stage::Summary);
    QCOMPARE(terminal.entry().entered(), byNorth);
    // East does not agree: North enters the contract again.
    QVERIFY(terminal.press(CancelButton));
    QCOMPARE(linesOf(terminal), "C+RES: _ | spel 6, 3 NZ");
    // Handed to East again, East agrees: the board is recorded.
    terminal.beginCheck(byNorth);
    QVERIFY(terminal.press(ConfirmButton));
    QCOMPARE(linesOf(terminal), " INVOER COMPLEET | ");
    terminal.messageOver();
    QCOMPARE(linesOf(terminal), " | ");
    QVERIFY(terminal.press(ConfirmButton));
    for (KeyCode key : {SixButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(terminal.entry().objection(), ScoreEntry::Objection::BoardNotInRound);
}

void TerminalTest::itGoesOnWithTheBoardsItRecordedBefore_data()
{
    QTest::addColumn<std::vector<int>>("recorded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("afterJA");
    QTest::newRow("none: the seating first") << std::vector<int>{} << " | "
                                             << "  RONDE 2, 5-8 |   NZ: 3   OW: 4";
    QTest::newRow("some: the next board at once") << std::vector<int>{5, 7} << " | "
                                                  << "SPEL: _ | PAAR: ";
    QTest::newRow("all: the round's end") << std::vector<int>{5, 6, 7, 8} << "   EINDE RONDE | "
                                          << "   EINDE RONDE | ";
}

void TerminalTest::itGoesOnWithTheBoardsItRecordedBefore()
{
    QFETCH(std::vector<int>, recorded);
    QFETCH(QString, shown);
    QFETCH(QString, afterJA);
    Terminal terminal(round2, recorded);
    QCOMPARE(linesOf(terminal), shown);
    terminal.press(ConfirmButton);
    QCOMPARE(linesOf(terminal), afterJA);
    if (!terminal.entering())
        return;
    // A board recorded before is not taken again; another is.
    for (KeyCode key : {SevenButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(terminal.entry().objection(), ScoreEntry::Objection::BoardNotInRound);
    for (KeyCode key : {SixButton, ConfirmButton})
        terminal.press(key);
    QCOMPARE(linesOf(terminal), "SPEL: 6 | PAAR: _");
}

void TerminalTest::eachMessageShowsForItsTime_data()
{
    QTest::addColumn<ScreenMessage>("message");
    QTest::addColumn<std::optional<int>>("seconds");
    QTest::newRow("CONTRAZIT!") << ScreenMessage::WrongDirection << std::optional(2);
    QTest::newRow("ONGELDIG!") << ScreenMessage::Refused << std::optional(2);
    QTest::newRow("CONTROLE DOOR OOST") << ScreenMessage::CheckByEast << std::optional(3);
    QTest::newRow("INVOER COMPLEET") << ScreenMessage::EntryComplete << std::optional(3);
    QTest::newRow("EINDE RONDE stays") << ScreenMessage::RoundOver << std::optional<int>();
}

void TerminalTest::eachMessageShowsForItsTime()
{
    QFETCH(ScreenMessage, message);
    QFETCH(std::optional<int>, seconds);
    QCOMPARE(secondsShown(message), seconds);
}

QTEST_APPLESS_MAIN(TerminalTest)
#include "test_terminal.moc"
