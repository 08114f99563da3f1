// The terminal through a round: switched on it shows the seating, it takes
// the round's boards one by one and no board twice, goes blank between two
// boards and shows the round's end once all are recorded; and how long each
// of its messages shows.

#include "face/screen_drawing.h"
#include "terminal/terminal.h"

#include <QTest>

using namespace telvora;

Q_DECLARE_METATYPE(std::optional<int>)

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
