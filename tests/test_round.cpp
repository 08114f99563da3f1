// The whole round, action by action: after each action the step, both screen
// lines, the overlay fields, the cursor and what can be pressed are exactly
// what the terminal would show.

#include "describe.h"

#include <QTest>

using namespace telvora;
using namespace telvora::testing;

namespace {

// Turns a result into the QString type of the data columns. QTEST looks a column up by name and
// compares it with a value of that same type, so a std::string can't be passed to it directly.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

/// What the user can do next, including the info box's button.
std::string nextPossible(const TutorialRun& terminal)
{
    // The closed window is asked about first, so the answer after the last click doesn't depend on
    // what the info box or the keys still hold.
    if (terminal.recorder.closed())
        return "window closed";
    // A visible info box hides the enabled keys from the answer. At step 69 the row expects "box
    // button Verder" and no list of keys; the caption is included because it tells the two stages
    // of the final box apart.
    if (terminal.widgets().isVisible(Widget::BoxOKButton))
        return "box button " + terminal.widgets().caption();
    return enabledOf(terminal.widgets());
}

} // namespace

// Tests of the expected round and of its branches. The tests build their own TutorialRun and bring
// it to a step with happyPathTo, so no state passes from one test to another and their order
// doesn't matter. Qt Test pairs a slot with the slot of the same name plus "_data" and runs it
// once for each row added there, so the two names have to change together.
class RoundTest : public QObject {
    Q_OBJECT

private slots:
    void walkthrough_data();
    void walkthrough();
    void wrongPairCanBeConfirmedAgainAndAgain();
    void lastSummaryShowsTheConfirmedPairAfterAWrongDirection();
    void wrongBoardNumberIsAnyOfTheEightDigits_data();
    void wrongBoardNumberIsAnyOfTheEightDigits();
    void cursorBlinksDuringWaitAndNotFromTimedMessageOn();
    void timedMessagesLastTheirSeconds_data();
    void timedMessagesLastTheirSeconds();
    void panesKeepTheirTextAcrossStepsThatShareIt();
    void theWholeRoundEndsWithTheWindowClosed();
};

// Fills the table for walkthrough(). In a row, "-" stands for no overlay or no cursor. Overlays
// are joined by "; ", with their text in quotes, or a suit's name and number for ContractSymbol.
// The cursor is given as its field and a position that counts from 1.
void RoundTest::walkthrough_data()
{
    // The values of a row are streamed in the order in which the columns are added, and their
    // types must match. A new column therefore needs a value at the same place in all the rows
    // below.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("overlays");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("enabled");

    // from: the step that the expected round has reached before the actions.
    // Board 1, from the welcome text to the VERDER that leads to board 2.
    QTest::addRow("board 1: box button") << -1 << "box" << 0 << ""
                                         << ""
                                         << "-"
                                         << "-"
                                         << "VERDER";
    QTest::addRow("board 1: VERDER") << 0 << "VERDER" << 1 << ""
                                     << ""
                                     << "-"
                                     << "-"
                                     << "JA";
    // The leading spaces belong to the expected text. This screen also names the pairs by
    // direction, 1 for NZ and 2 for OW, which is what the CONTRAZIT rows of board 4 turn on.
    QTest::addRow("board 1: JA switches on") << 1 << "JA" << 2 << "  RONDE 1, 1-4"
                                             << "  NZ: 1   OW: 2"
                                             << "-"
                                             << "-"
                                             << "JA";
    // "SPEL: " takes six characters, so the cursor's underscore is at position 7.
    QTest::addRow("board 1: JA begins") << 2 << "JA" << 3 << "SPEL: _"
                                        << "PAAR: "
                                        << "-"
                                        << "LCDText 7"
                                        << "1";
    QTest::addRow("board 1: board 1") << 3 << "1" << 4 << "SPEL: 1_"
                                      << "PAAR: "
                                      << "-"
                                      << "LCDText 8"
                                      << "JA";
    // Positions run on through both lines, and the line break counts as two characters: 7 for
    // "SPEL: 1", 2 for the break and 6 for "PAAR: " make 15, so the cursor is at 16.
    QTest::addRow("board 1: JA board") << 4 << "JA" << 5 << "SPEL: 1"
                                       << "PAAR: _"
                                       << "-"
                                       << "LCDText 16"
                                       << "1";
    QTest::addRow("board 1: pair 1") << 5 << "1" << 6 << "SPEL: 1"
                                     << "PAAR: 1_"
                                     << "-"
                                     << "LCDText 17"
                                     << "NZ";
    // The direction adds a space and two letters at once: after the 15 characters before the pair,
    // "1 NZ" fills 16 to 19 and the cursor goes to 20.
    QTest::addRow("board 1: NZ") << 6 << "NZ" << 7 << "SPEL: 1"
                                 << "PAAR: 1 NZ_"
                                 << "-"
                                 << "LCDText 20"
                                 << "JA";
    // From here the typing happens in overlay fields while the two screen lines stay as they are.
    // Positions start again at 1 in each of these fields.
    QTest::addRow("board 1: JA pair") << 7 << "JA" << 8 << "C+RES: "
                                      << "spel 1, 1 NZ"
                                      << "ContractNr \"_\""
                                      << "ContractNr 1"
                                      << "4";
    // The level needs no JA: a single digit fills ContractNr, and the underscore moves to
    // ContractSymbol in the same action.
    QTest::addRow("board 1: level 4") << 8 << "4" << 9 << "C+RES: "
                                      << "spel 1, 1 NZ"
                                      << "ContractNr \"4\"; ContractSymbol \"_\""
                                      << "ContractSymbol 1"
                                      << "hearts";
    QTest::addRow("board 1: hearts") << 9 << "hearts" << 10 << "C+RES: "
                                     << "spel 1, 1 NZ"
                                     << "ContractNr \"4\"; ContractSymbol hearts 169; Resultaat \"_\""
                                     << "Resultaat 1"
                                     << "+";
    QTest::addRow("board 1: +") << 10 << "+" << 11 << "C+RES: "
                                << "spel 1, 1 NZ"
                                << "ContractNr \"4\"; ContractSymbol hearts 169; Resultaat \"+_\""
                                << "Resultaat 2"
                                << "1";
    QTest::addRow("board 1: tricks 1") << 11 << "1" << 12 << "C+RES: "
                                       << "spel 1, 1 NZ"
                                       << "ContractNr \"4\"; ContractSymbol hearts 169; Resultaat \"+1_\""
                                       << "Resultaat 3"
                                       << "JA";
    // JA takes away the overlays together with the cursor and starts a timed message. Nothing is
    // enabled meanwhile, so only the end of the display time leads on.
    QTest::addRow("board 1: JA contract") << 12 << "JA" << 13 << "    CONTROLE"
                                          << "   DOOR  OOST"
                                          << "-"
                                          << "-"
                                          << "nothing";
    // The suit is missing from the text and shows only as the ContractSymbol overlay, the one
    // overlay left. The score is that of 4 hearts with an overtrick, not vulnerable: 4 x 30 + 30 +
    // 300 = 450.
    QTest::addRow("board 1: summary") << 13 << "time" << 14 << "SPEL 1,4   +1"
                                      << "door 1 NZ  +450"
                                      << "ContractSymbol hearts 169"
                                      << "-"
                                      << "JA";
    QTest::addRow("board 1: JA summary") << 14 << "JA" << 15 << " INVOER COMPLEET"
                                         << ""
                                         << "-"
                                         << "-"
                                         << "nothing";
    // The end of the display time empties the screen and enables VERDER but doesn't change the
    // step: it is 15 before and after. A step number alone therefore doesn't tell whether the
    // message is still showing.
    QTest::addRow("board 1: complete over") << 15 << "time" << 15 << ""
                                            << ""
                                            << "-"
                                            << "-"
                                            << "VERDER";

    // Boards 2 and 3, the decisive keys.
    QTest::addRow("board 2: D")
        << 23 << "D" << 24 << "C+RES: "
        << "spel 2, 2 OW"
        << "ContractNr \"6\"; ContractSymbol clubs 167; DoubletBox \":\"; Resultaat \"_\""
        << "Resultaat 1"
        << "C";
    // C fills the whole result, so the next key is JA. After the + of board 1 a number of tricks
    // had to follow first.
    QTest::addRow("board 2: C")
        << 24 << "C" << 25 << "C+RES: "
        << "spel 2, 2 OW"
        << "ContractNr \"6\"; ContractSymbol clubs 167; DoubletBox \":\"; Resultaat \"C_\""
        << "Resultaat 2"
        << "JA";
    // The doubling moves from its overlay into the text, as the ":" before the C. The score is
    // that of 6 clubs doubled and just made, not vulnerable: 240 for the tricks, 300 for game, 500
    // for the slam and 50 for the doubled contract make 1090.
    QTest::addRow("board 2: summary") << 26 << "time" << 27 << "SPEL 2,6  :C"
                                      << "door 2 OW  +1090"
                                      << "ContractSymbol clubs 167"
                                      << "-"
                                      << "JA";
    // The round enters a wrong board here on purpose, and only NEE is offered, so the mistake
    // can't be confirmed.
    QTest::addRow("board 3: wrong board 2") << 30 << "2" << 31 << "SPEL: 2_"
                                            << "PAAR: "
                                            << "-"
                                            << "LCDText 8"
                                            << "NEE";
    QTest::addRow("board 3: NEE wipes it") << 31 << "NEE" << 32 << "SPEL: _"
                                           << "PAAR: "
                                           << "-"
                                           << "LCDText 7"
                                           << "3";
    // Pair 1 plays NZ according to the opening screen, so confirming it as OW brings up the
    // CONTRAZIT message.
    QTest::addRow("board 3: JA on 1 OW") << 36 << "JA" << 37 << "   CONTRAZIT!"
                                         << ""
                                         << "-"
                                         << "-"
                                         << "nothing";
    QTest::addRow("board 3: contract of 1 OW") << 37 << "time" << 38 << "C+RES: "
                                               << "spel 3, 1 OW"
                                               << "ContractNr \"_\""
                                               << "ContractNr 1"
                                               << "NEE";
    // NEE goes back to the direction only. The pair's digit stays, which is why the cursor is at
    // 17, behind the 1, and not at 16.
    QTest::addRow("board 3: NEE to direction") << 38 << "NEE" << 39 << "SPEL: 3"
                                               << "PAAR: 1_"
                                               << "-"
                                               << "LCDText 17"
                                               << "NZ";
    // Two tricks short, not vulnerable, cost 50 each, hence -100.
    QTest::addRow("board 3: summary") << 46 << "time" << 47 << "SPEL 3,3   -2"
                                      << "door 1 NZ  -100"
                                      << "ContractSymbol spades 170"
                                      << "-"
                                      << "JA";

    // Board 4: the wrong board number, then the branches at steps 55 to 59.
    QTest::addRow("board 4: JA switches on") << 50 << "JA" << 51 << "SPEL: _"
                                             << "PAAR: "
                                             << "-"
                                             << "LCDText 7"
                                             << "1, 2, 3, 5, 6, 7, 8, 9";
    QTest::addRow("board 4: wrong board 2") << 51 << "2" << 52 << "SPEL: 2_"
                                            << "PAAR: "
                                            << "-"
                                            << "LCDText 8"
                                            << "JA";
    // On this board the wrong number is confirmed with JA, not taken back with NEE as on board 3.
    // The terminal doesn't accept it and asks for the number again, this time with only 4 enabled.
    QTest::addRow("board 4: JA wipes it") << 52 << "JA" << 53 << "SPEL: _"
                                          << "PAAR: "
                                          << "-"
                                          << "LCDText 7"
                                          << "4";
    QTest::addRow("board 4: board 4") << 53 << "4" << 54 << "SPEL: 4_"
                                      << "PAAR: "
                                      << "-"
                                      << "LCDText 8"
                                      << "JA";
    // At this step the user may choose any pair from 1 to 9, and the rows below follow the choices
    // from here. They all start at 55 because the expected round takes just one of these branches.
    QTest::addRow("board 4: JA board") << 54 << "JA" << 55 << "SPEL: 4"
                                       << "PAAR: _"
                                       << "-"
                                       << "LCDText 16"
                                       << "1, 2, 3, 4, 5, 6, 7, 8, 9";
    QTest::addRow("pair 3 NZ: 3") << 55 << "3" << 56 << "SPEL: 4"
                                  << "PAAR: 3_"
                                  << "-"
                                  << "LCDText 17"
                                  << "NZ, OW";
    QTest::addRow("pair 3 NZ: NZ") << 55 << "3 NZ" << 57 << "SPEL: 4"
                                   << "PAAR: 3 NZ_"
                                   << "-"
                                   << "LCDText 20"
                                   << "JA";
    // Pair 3 is not one of the two at the table, so JA leads from 57 back to 55 with the pair
    // wiped. The direction makes no difference to this; wrongPairCanBeConfirmedAgainAndAgain()
    // does the same with OW.
    QTest::addRow("pair 3 NZ: JA goes back") << 55 << "3 NZ JA" << 55 << "SPEL: 4"
                                             << "PAAR: _"
                                             << "-"
                                             << "LCDText 16"
                                             << "1, 2, 3, 4, 5, 6, 7, 8, 9";
    QTest::addRow("pair 1 NZ: NZ") << 55 << "1 NZ" << 57 << "SPEL: 4"
                                   << "PAAR: 1 NZ_"
                                   << "-"
                                   << "LCDText 20"
                                   << "JA";
    // The direction agrees with the opening screen, so JA goes from 57 straight to 59, past the
    // message at step 58.
    QTest::addRow("pair 1 NZ: JA skips CONTRAZIT") << 55 << "1 NZ JA" << 59 << "C+RES: "
                                                   << "spel 4, 1 NZ"
                                                   << "ContractNr \"_\""
                                                   << "ContractNr 1"
                                                   << "5, NEE";
    QTest::addRow("pair 2 OW: OW") << 55 << "2 OW" << 57 << "SPEL: 4"
                                   << "PAAR: 2 OW_"
                                   << "-"
                                   << "LCDText 20"
                                   << "JA";
    QTest::addRow("pair 2 OW: JA skips CONTRAZIT") << 55 << "2 OW JA" << 59 << "C+RES: "
                                                   << "spel 4, 2 OW"
                                                   << "ContractNr \"_\""
                                                   << "ContractNr 1"
                                                   << "5, NEE";
    QTest::addRow("pair 1 OW: OW") << 55 << "1 OW" << 57 << "SPEL: 4"
                                   << "PAAR: 1 OW_"
                                   << "-"
                                   << "LCDText 20"
                                   << "JA";
    // Pair 1 in the other direction takes the detour through step 58, where no key is enabled.
    QTest::addRow("pair 1 OW: JA shows CONTRAZIT") << 55 << "1 OW JA" << 58 << "   CONTRAZIT!"
                                                   << ""
                                                   << "-"
                                                   << "-"
                                                   << "nothing";
    // The message is only a warning: the entry goes on at 59 with the pair as confirmed, 1 OW, and
    // not with a corrected direction.
    QTest::addRow("pair 1 OW: time over") << 55 << "1 OW JA time" << 59 << "C+RES: "
                                          << "spel 4, 1 OW"
                                          << "ContractNr \"_\""
                                          << "ContractNr 1"
                                          << "5, NEE";
    QTest::addRow("pair 2 NZ: JA shows CONTRAZIT") << 55 << "2 NZ JA" << 58 << "   CONTRAZIT!"
                                                   << ""
                                                   << "-"
                                                   << "-"
                                                   << "nothing";
    QTest::addRow("pair 2 NZ: time over") << 55 << "2 NZ JA time" << 59 << "C+RES: "
                                          << "spel 4, 2 NZ"
                                          << "ContractNr \"_\""
                                          << "ContractNr 1"
                                          << "5, NEE";
    // NEE leads to 56 and not to 55, so the digit 1 stays and both directions are on offer again.
    QTest::addRow("NEE at 59: back to direction") << 55 << "1 NZ JA NEE" << 56 << "SPEL: 4"
                                                  << "PAAR: 1_"
                                                  << "-"
                                                  << "LCDText 17"
                                                  << "NZ, OW";
    QTest::addRow("NEE at 59: NZ") << 55 << "1 NZ JA NEE NZ" << 57 << "SPEL: 4"
                                   << "PAAR: 1 NZ_"
                                   << "-"
                                   << "LCDText 20"
                                   << "JA";
    // The second confirmation arrives at the same screen as the first, so going back leaves
    // nothing behind in the two lines or the overlays.
    QTest::addRow("NEE at 59: JA") << 55 << "1 NZ JA NEE NZ JA" << 59 << "C+RES: "
                                   << "spel 4, 1 NZ"
                                   << "ContractNr \"_\""
                                   << "ContractNr 1"
                                   << "5, NEE";
    // Step 59 was reached by way of the message here, and NEE still goes to the direction at 56,
    // not back to the message at 58.
    QTest::addRow("NEE at 59 after CONTRAZIT") << 55 << "1 OW JA time NEE" << 56 << "SPEL: 4"
                                               << "PAAR: 1_"
                                               << "-"
                                               << "LCDText 17"
                                               << "NZ, OW";

    // The end, after board 4 was entered as pair 2 OW, 5 clubs +1.
    QTest::addRow("end: JA contract") << 63 << "JA" << 64 << "    CONTROLE"
                                      << "   DOOR  OOST"
                                      << "-"
                                      << "-"
                                      << "nothing";
    // Board 4 scores as vulnerable: 5 x 20 for the contract, 20 for the overtrick and 500 for game
    // make 620.
    QTest::addRow("end: summary") << 64 << "time" << 65 << "SPEL 4,5   +1"
                                  << "door 2 OW  +620"
                                  << "ContractSymbol clubs 167"
                                  << "-"
                                  << "JA";
    QTest::addRow("end: JA summary") << 65 << "JA" << 66 << " INVOER COMPLEET"
                                     << ""
                                     << "-"
                                     << "-"
                                     << "nothing";
    // The same message as at step 15 does move the step on this time, from 66 to 67, since no
    // further board follows.
    QTest::addRow("end: EINDE RONDE") << 66 << "time" << 67 << "   EINDE RONDE"
                                      << ""
                                      << "-"
                                      << "-"
                                      << "VERDER";
    // The terminal looks the same before and after VERDER. Only the step and the panes, which
    // walkthrough() compares with the script, can show that something happened.
    QTest::addRow("end: VERDER") << 67 << "VERDER" << 68 << "   EINDE RONDE"
                                 << ""
                                 << "-"
                                 << "-"
                                 << "VERDER";
    QTest::addRow("end: final text") << 68 << "VERDER" << 69 << "   EINDE RONDE"
                                     << ""
                                     << "-"
                                     << "-"
                                     << "box button Verder";
    // The first click leaves the step at 69 and only changes the box, whose caption becomes
    // "Afsluiten". The second click closes the window.
    QTest::addRow("end: contact") << 69 << "box" << 69 << "   EINDE RONDE"
                                  << ""
                                  << "-"
                                  << "-"
                                  << "box button Afsluiten";
    QTest::addRow("end: closed") << 69 << "box box" << 69 << "   EINDE RONDE"
                                 << ""
                                 << "-"
                                 << "-"
                                 << "window closed";
}

// Plays the expected round up to "from", gives the row's actions and compares the whole visible
// state with the row. The panes have no columns: their expected texts come from the script's entry
// for the reached step.
void RoundTest::walkthrough()
{
    QFETCH(int, from);
    QFETCH(QString, actions);
    QFETCH(int, step);

    TutorialRun terminal;
    terminal.play(happyPathTo(from));
    // Checks the starting point by itself, so that a fault on the way there isn't blamed on the
    // row's actions.
    QCOMPARE(terminal.step(), from);
    // The qualification is needed: the QString fetched above is also called actions and hides the
    // function of that name.
    terminal.play(testing::actions(actions.toStdString()));

    // Compared before the script is indexed with it below. QCOMPARE leaves the function on a
    // mismatch, so the texts are looked up only for the step that was really reached.
    QCOMPARE(terminal.step(), step);
    const auto [line1, line2] = linesOf(terminal.widgets().text(Widget::LCDText));
    QTEST(q(line1), "line1");
    QTEST(q(line2), "line2");
    QTEST(q(overlaysOf(terminal.widgets())), "overlays");
    QTEST(q(cursorOf(terminal.session.blinkingCursor())), "cursor");
    QTEST(q(nextPossible(terminal)), "enabled");

    // The panes show the current step's texts, empty during the messages.
    const telvora::event& current = terminal.script().at(static_cast<std::size_t>(step));
    // The script's line breaks are converted first, because the widgets hold their text with a
    // carriage return and line feed.
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox), withCrLf(current.Info));
    QCOMPARE(terminal.widgets().text(Widget::InstructionBox2), withCrLf(current.Prompt));
}

// Confirms pairs that aren't at the table several times in a row. The 3 comes back at the end, so
// a pair refused before has to be handled like a new one.
void RoundTest::wrongPairCanBeConfirmedAgainAndAgain()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(55));
    for (const char* pair : {"3", "9", "5", "3"}) {
        terminal.play(actions(std::string(pair) + " OW JA"));
        QCOMPARE(terminal.step(), 55);
        QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: 4\r\nPAAR: _");
    }
    // After four refusals a right pair must still get through, which shows that the loop back to
    // 55 leaves the entry usable.
    terminal.play(actions("1 NZ JA"));
    QCOMPARE(terminal.step(), 59);
}

// The expected round enters 2 OW on board 4, so a summary with a fixed pair would pass there.
// Entering 1 OW shows that the summary follows the user's input, even when the direction was the
// wrong one.
void RoundTest::lastSummaryShowsTheConfirmedPairAfterAWrongDirection()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(55));
    // Eleven actions: three to confirm 1 OW, the end of the CONTRAZIT message, five for 5 clubs +1
    // with its JA, and the end of the CONTROLE message.
    terminal.play(actions("1 OW JA time 5 clubs + 1 JA time"));
    QCOMPARE(terminal.step(), 65);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL 4,5   +1\r\ndoor 1 OW  +620");
}

void RoundTest::wrongBoardNumberIsAnyOfTheEightDigits_data()
{
    QTest::addColumn<QString>("digit");
    QTest::addColumn<bool>("pressable");
    for (const char* digit : {"1", "2", "3", "5", "6", "7", "8", "9"})
        QTest::addRow("%s", digit) << digit << true;
    // Board 4 is the one that is really due, so its digit is kept out of the step that practises a
    // wrong number. It is enabled only at step 53.
    QTest::addRow("4 is refused") << "4" << false;
    QTest::addRow("0 is refused") << "0" << false;
}

// Gives one digit at step 51. An accepted digit must lead through JA to the wiped entry at 53; a
// refused one must change no step.
void RoundTest::wrongBoardNumberIsAnyOfTheEightDigits()
{
    QFETCH(QString, digit);
    QFETCH(bool, pressable);
    TutorialRun terminal;
    terminal.play(happyPathTo(51));

    // perform() reports whether the input was taken, so its result is compared with the column and
    // a refusal can be an expected outcome.
    QCOMPARE(terminal.perform(actions(digit.toStdString()).front()), pressable);
    if (!pressable) {
        QCOMPARE(terminal.step(), 51);
        return;
    }
    terminal.play(actions("JA"));
    QCOMPARE(terminal.step(), 53);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: _\r\nPAAR: ");
}

void RoundTest::cursorBlinksDuringWaitAndNotFromTimedMessageOn()
{
    TutorialRun terminal;
    terminal.play(happyPathTo(4)); // the board digit typed, waiting for JA
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: 1_\r\nPAAR: ");
    // The first tick puts a space in place of the underscore, so the text keeps its length and the
    // second tick can put the underscore back at the same position.
    terminal.tick(Timer::CursorTimer);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: 1 \r\nPAAR: ");
    terminal.tick(Timer::CursorTimer);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), "SPEL: 1_\r\nPAAR: ");

    // From the CONTROLE DOOR OOST message through the summary to the next
    // board's entry, nothing blinks.
    TutorialRun later;
    // A second run, since the first is still at step 4 with its cursor blinking.
    later.play(happyPathTo(13));
    // The tick comes before the action, so it falls on the message at 13, the summary at 14 and
    // the message at 15, in that order.
    for (const char* action : {"time", "JA", "time"}) {
        // Redraws are counted because comparing texts would miss a field that is set again to the
        // same text.
        const int redraws = later.recorder.redraws(Widget::LCDText);
        later.tick(Timer::CursorTimer);
        QCOMPARE(later.recorder.redraws(Widget::LCDText), redraws);
        later.play(actions(action));
    }
    // The last action ends the message at step 15 and no tick follows it, so the cursor itself is
    // asked for here.
    QVERIFY(!later.session.blinkingCursor());
}

// "then" is the step after the display time. It equals "step" for the messages that only unlock
// VERDER, which the test uses to tell the two kinds apart.
void RoundTest::timedMessagesLastTheirSeconds_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("then");
    QTest::addRow("CONTROLE board 1") << 13 << 3 << 14;
    QTest::addRow("CONTROLE board 2") << 26 << 3 << 27;
    QTest::addRow("CONTRAZIT board 3") << 37 << 2 << 38;
    QTest::addRow("CONTROLE board 3") << 46 << 3 << 47;
    QTest::addRow("CONTROLE board 4") << 64 << 3 << 65;
    QTest::addRow("INVOER COMPLEET board 1, locked") << 15 << 15 << 15;
    QTest::addRow("INVOER COMPLEET board 2, locked") << 28 << 5 << 28;
    QTest::addRow("INVOER COMPLEET board 3, locked") << 48 << 5 << 48;
    QTest::addRow("INVOER COMPLEET end of round") << 66 << 15 << 67;
}

// Looks at both sides of the limit, one millisecond before the end and exactly at it. For 3
// seconds that is 2999 ms, when nothing may have changed, and then 1 ms more.
void RoundTest::timedMessagesLastTheirSeconds()
{
    QFETCH(int, step);
    QFETCH(int, seconds);
    QFETCH(int, then);
    TutorialRun terminal;
    terminal.play(happyPathTo(step));
    // Kept from the start of the step, so the comparison below covers the message whatever its
    // wording is.
    const std::string message = terminal.widgets().text(Widget::LCDText);

    terminal.advance(seconds * 1000 - 1);
    QCOMPARE(terminal.step(), step);
    QCOMPARE(terminal.widgets().text(Widget::LCDText), message);
    QCOMPARE(q(enabledOf(terminal.widgets())), "nothing");

    terminal.advance(1);
    QCOMPARE(terminal.step(), then);
    // The display time runs once. A timer left on would fire again during a step that waits for
    // the user.
    QVERIFY(!terminal.widgets().isTimerEnabled(Timer::LCDTimer));
    if (then == step)
        QCOMPARE(q(enabledOf(terminal.widgets())), "VERDER");
}

// Covers both sides of sharing: a pane isn't filled again while its text stays the same, and it is
// filled when the next step's text differs only by a paragraph.
void RoundTest::panesKeepTheirTextAcrossStepsThatShareIt()
{
    // T14 stays through board 2's entry: the pane is filled once, at step 16.
    TutorialRun terminal;
    terminal.play(happyPathTo(16));
    const int redraws = terminal.recorder.redraws(Widget::InstructionBox);
    // Eight actions lead from step 16 to 24. Over all of them the instruction pane may be redrawn
    // exactly once; filling it at each step would give a higher count.
    terminal.play(actions("2 JA 2 OW JA 6 clubs D"));
    QCOMPARE(terminal.step(), 24);
    QCOMPARE(terminal.recorder.redraws(Widget::InstructionBox), redraws + 1);

    // Step 59 carries an extra paragraph; step 60 shows the plain text again.
    TutorialRun board4;
    board4.play(happyPathTo(59));
    const std::string withNote = board4.widgets().text(Widget::InstructionBox);
    board4.play(actions("5"));
    const std::string plain = board4.widgets().text(Widget::InstructionBox);
    // The plain text has to be a true beginning of the longer one. The extra paragraph follows
    // after a blank line and opens with a bracket, so going on to step 60 takes away only the end.
    QVERIFY(withNote.size() > plain.size());
    QVERIFY(withNote.starts_with(plain + "\r\n\r\n("));
}

// Plays the round in one go, including the two clicks on the final box.
void RoundTest::theWholeRoundEndsWithTheWindowClosed()
{
    TutorialRun terminal;
    terminal.play(happyPath());
    QVERIFY(terminal.recorder.closed());
    QVERIFY(terminal.widgets().isInfoBoxCentred());
    // Closing leaves the step at 69, so it remains a valid index into the script.
    QCOMPARE(terminal.step(), 69);
}

// Creates a main() without an application object. The tests need no event loop, because time
// passes only through the ticks and advance() calls they make themselves. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(RoundTest)
#include "test_round.moc"
