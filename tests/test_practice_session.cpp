// Practice on one's own as the core runs it on the widgets: the screen drawn
// as the session says, the hint that always leads to a right entry, the
// series' names and kept places, the boards the terminal has recorded, and
// a seeded random player of whole rounds that checks the widgets after
// every input.

#include "face/screen_drawing.h"
#include "practice/practice_session.h"
#include "practice/practice_words.h"
#include "session.h"
#include "tutorial_run.h"
#include "widget_model.h"

#include <QTest>

#include <random>

using namespace telvora;
using namespace telvora::testing;

namespace {

/// The session's lines as a screen reader reads the screen: the cursor's
/// "_" and blanks at the ends dropped.
std::array<std::string, 2> asRead(std::array<std::string, 2> lines)
{
    // The cursor has to go before the blanks, since it stands behind them: "PAAR: _" first becomes
    // "PAAR: " and then "PAAR:". In the other order the blank would stay, and a line with the
    // cursor would differ from the same line without it. One "_" at the very end is dropped, and
    // blanks inside or in front of the text are kept.
    for (std::string& line : lines) {
        // The empty test comes first because back() on an empty string is undefined. A line of
        // nothing but blanks shrinks to an empty one in the loop below, which stops there for the
        // same reason.
        if (!line.empty() && line.back() == '_')
            line.pop_back();
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    }
    return lines;
}

/// Inputs the session takes without telling: `Practising::told` tells what
/// they changed.
const FocusNow unseen{.unseen = true};

/// Practice in a session over the headless widgets, and beside it a
/// practice given every input the session took: the session keeps its
/// practice to itself, and this one says what it should show.
struct Practising {
    // Naming only the series leaves the rest of the place at its defaults, so the player starts at
    // the series' first round and first board with nothing counted.
    explicit Practising(const std::string& series)
        : Practising(PracticePlace{.series = series})
    {
    }
    // Both practices must start from the same place, or the comparison fails from the first input.
    // An empty series would break that: a practice without a name makes one up, and two of them
    // get different names. Callers therefore pass a name.
    explicit Practising(const PracticePlace& place)
        : expected(place)
    {
        // A hint names the keyboard's letters for a mouse, as in the session.
        expected.nameKeyboardLetters(Surroundings{}.pointer == Pointer::Mouse);
        // The widgets' session is started last, with the unseen focus, so what it has to say about
        // the start is kept for the first call of told().
        run.startPractice(place, unseen);
    }
    // This is the practice beside the run, not the one inside it. A check on session() alone tests
    // PracticeSession, while a check on widgets(), run or told() tests what reached the user. A
    // test of the two together compares one with the other.
    const PracticeSession& session() const { return expected; }
    const Widgets& widgets() const { return run.widgets(); }

    // The key goes to the widgets' session first, and the practice beside it gets the key only
    // when that session took it. Without this condition a key on a disabled keypad would move one
    // of the two and not the other.
    void press(KeyCode key)
    {
        // The practice's own answer is dropped on purpose. False there means that the key did
        // nothing for the entry, yet such a key can still change the explanation, so it has to be
        // passed on.
        if (run.press(key, unseen).taken)
            (void)expected.press(key);
    }
    void verder()
    {
        // VERDER can be clicked only while it shows, so the click's result decides whether the
        // practice goes on too, just as with the keys.
        if (run.click(Widget::VerderButton, unseen).taken)
            expected.goOn();
    }
    void hint()
    {
        // Asking for a hint is not neutral: it makes the board count as done with help. A test
        // that wants another tally must use enterRight() instead of the hint.
        if (run.click(Widget::HintButton, unseen).taken)
            expected.askHint();
    }
    // Only the run gets the tick, for the practice beside it has no part in blinking and flashing.
    // Do not end a message this way: LCDTimer has to go through timeOver(), or the practice would
    // go on showing the message.
    void tick(Timer timer) { run.tick(timer, unseen); }
    /// Lets the screen's message end, as the display timer does.
    void timeOver()
    {
        // There is no test here that a message was up: the end is passed to both sides whatever
        // they show. Callers call this after a step that puts up a message, or first look at
        // message() or at the timer.
        run.tick(Timer::LCDTimer, unseen);
        expected.messageOver();
    }
    /// What a screen reader is told now of what changed since it was last
    /// told, the focus staying where it is.
    std::string told() { return run.settle({.elsewhere = true}).words; }
    /// Presses whatever the hint names until the verdict; false when the
    /// hint leads nowhere.
    bool followHints()
    {
        // The hint is asked anew before each press, because the right key depends on where the
        // last one left the entry. The key comes from the practice beside the run, while the
        // enabled and flashing keys come from the run, so this also checks that the two agree. A
        // key that fails one of the three conditions ends the walk with false.
        return pressUntilVerdict([this]() -> std::optional<KeyCode> {
            hint();
            const auto key = session().hintedKey();
            if (!key || !widgets().isKeyEnabled(*key) || !run.flashingKeys().contains(*key))
                return std::nullopt;
            return key;
        });
    }
    /// Presses the next right key, without asking for it, until the
    /// verdict; false when it leads nowhere.
    bool enterRight()
    {
        // This takes the same steps as followHints() but asks the practice words' function for the
        // key directly, so the board is not counted as helped. The function sees the entry as it
        // stands and so also gives NEE where something wrong must first be taken back.
        return pressUntilVerdict(
            [this] { return nextRightKey(session().round(), session().table(), session().entry()); });
    }
    /// Presses the key `next` gives, each message's time passing, until
    /// the verdict; false when `next` gives none first.
    template<typename Next> bool pressUntilVerdict(Next next)
    {
        // The bound keeps a key that leads in circles from hanging the test. One pass either ends
        // a message or presses one key, so messages use up passes as well. The verdict has to be
        // there at the start of a pass to be seen, which leaves at most 59 steps to reach it.
        for (int presses = 0; presses < 60; ++presses) {
            if (session().phase() == PracticeSession::Phase::Verdict)
                return true;
            // A message is ended before a key is chosen, since the keys wait while one shows. The
            // verdict is looked at even before that, so a message that is still up at the verdict
            // is left alone.
            if (session().entry().message().has_value()) {
                timeOver();
                continue;
            }
            const std::optional<KeyCode> key = next();
            if (!key)
                return false;
            press(*key);
        }
        return false;
    }
    /// Presses the digits of `number`.
    void type(int number)
    {
        // The number goes in from left to right: 13 is pressed as 1 and then 3, without JA after
        // it. A minus sign would be taken for a digit, so a caller with a down result passes its
        // absolute value.
        for (const char digit : std::to_string(number))
            press(digitKey(digit - '0'));
    }

    // The order of these three members matters, as members are built in the order they are
    // declared: run is built with recorder and must come after it. It is also destroyed before it.
    Recorder recorder;
    Session run{recorder};
    PracticeSession expected;
};

/// How a board is done, for the tally.
enum class WayDone : std::uint8_t {
    RightAway,         ///< every key right
    OwnSlipTakenBack,  ///< a wrong digit taken back with NEE before the terminal saw it
    BoardWiped,        ///< a board number not of the round, wiped
    Contrazit,         ///< the pair in the wrong direction, put right
    WrongTry,          ///< a whole wrong entry judged, then entered right
    WrongTryAndReload, ///< the same, the page reloaded between
    ObjectionAndReload,
    Hint,
    HintAndReload,
};

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name. Many rows spell out what the dealer gives the series
// "zondagbridgeclub", so a change in the dealing breaks their texts even if the session itself
// still works.
class PracticeSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Together the rows give the form of a name: lower-case letters a to z and digits, at most 24
    // of them. Letters with an accent become plain ones, and what has no plain form is left out,
    // not replaced by a sign. A name may come out empty.
    void seriesNamesAreSafeToShowAndLink_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "bridgeclub"
                               << "bridgeclub";
        QTest::newRow("blank between words") << "Bridge Club"
                                             << "bridgeclub";
        QTest::newRow("hyphen") << "bridge-club"
                                << "bridgeclub";
        QTest::newRow("capitals and an accent") << "BRÍDGECLUB"
                                                << "bridgeclub";
        QTest::newRow("digits kept") << "BridgeClub-2"
                                     << "bridgeclub2";
        // The angle brackets, the slash and the blank go, but the letters inside the tags stay: b,
        // club, b and 7 make "bclubb7". The tags are not recognised as markup.
        QTest::newRow("markup and blanks") << "<b>club</b> 7"
                                           << "bclubb7";
        QTest::newRow("accents of both cases") << "Café ÉÈËÊ ñ Ø Łódź"
                                               << "cafeeeeenolodz";
        QTest::newRow("two letters for one") << "Straße Æsop ĳs"
                                             << "strasseaesopijs";
        // The signs × and ÷ stand in Unicode's range of accented Latin letters without being
        // letters. A rule that took that whole range for letters would fail on this row.
        QTest::newRow("signs among accents") << "3×4÷2"
                                             << "342";
        QTest::newRow("other scripts left out") << "клуб club 橋"
                                                << "club";
        QTest::newRow("too long") << QString(40, 'a') << QString(24, 'a');
        // The length is limited after the letters are replaced. The ß would make 23 letters into
        // 25 as "ss", and only the first s still fits within the 24.
        QTest::newRow("too long, ending in two letters") << QString(23, 'a') + "ß" << QString(23, 'a') + "s";
        QTest::newRow("nothing usable") << "%%%"
                                        << "";
    }

    void seriesNamesAreSafeToShowAndLink()
    {
        QFETCH(QString, asked);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(seriesName(asked.toStdString())), name);
    }

    // The rows cover three kinds of trouble: entries the terminal answers with a message of its
    // own, keys it ignores without one, and keys pressed while a message shows. Where a message
    // shows, the mending keys start with "time", because they would otherwise be ignored.
    void everyObjectionIsExplained_data()
    {
        // Series "zondagbridgeclub": round 1 at table 4 of 5, of pairs 4
        // (North-South) and 9 (East-West), boards 13 to 16. After the keys, the red pane
        // explains, the prompt names the key that mends it; pressing it, and
        // what follows, the terminal takes, and the entry goes on.
        QTest::addColumn<QString>("keys");
        // How these columns are read: "explained" has to occur somewhere in the red pane, and
        // empty means that the pane is back to what it said before the keys. The prompt must match
        // as a whole. An empty "mended" ends the test after the prompt.
        QTest::addColumn<QString>("explained");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("mend");
        QTest::addColumn<QString>("mended");
        const auto row = [](const char* name, const char* keys, const char* explained, const char* prompt,
                             const char* mend, const char* mended) {
            QTest::newRow(name) << keys << QString::fromUtf8(explained) << prompt << mend
                                << QString::fromUtf8(mended);
        };
        row("a board not in the round", "2 JA",
            "De Telvora wiste spelnummer 2: dat spel hoort niet bij deze ronde. Aan deze tafel worden de "
            "spellen 13 tot en met 16 gespeeld.",
            "Toets een spelnummer van 13 tot en met 16 in en druk op 'JA'", "1 3 JA", "SPEL: 13 | PAAR: _");
        row("a pair not at the table", "1 3 JA 7 NZ JA",
            "De Telvora wiste paar 7: dat paar zit niet aan deze tafel. Hier zitten paar 4 (Noord-Zuid) en "
            "paar 9 (Oost-West).",
            "Toets paar 4 of 9 in, druk op 'NZ' of 'OW' en dan op 'JA'", "9 OW JA",
            "C+RES: _ | spel 13, 9 OW");
        // Pair 9 sits at this table, but East-West, so the pair is accepted and the direction is
        // not. NEE then takes back only NZ, and OW with JA finishes the step without the pair
        // being typed again.
        row("CONTRAZIT, while it shows", "1 3 JA 9 NZ JA",
            "CONTRAZIT! betekent: volgens het speelschema zit paar 9 in deze ronde Oost-West, niet "
            "Noord-Zuid.",
            "Druk na de melding op 'NEE' om de richting NZ terug te nemen", "time NEE OW JA",
            "C+RES: _ | spel 13, 9 OW");
        row("CONTRAZIT, after it, as the terminal goes on", "1 3 JA 9 NZ JA time",
            "druk op 'NEE' tot NZ verdwenen is, druk op 'OW' en daarna op 'JA'.",
            "Druk op 'NEE' om de richting NZ terug te nemen", "NEE OW JA", "C+RES: _ | spel 13, 9 OW");
        row("a level refused", "1 3 JA 4 NZ JA 8",
            "ONGELDIG! Een contract heeft een niveau van 1 tot en met 7; 8 kan niet. Voer het niveau opnieuw "
            "in, of druk op 'PAS' als het spel is rondgepast.",
            "Druk na de melding op een cijfer van 1 tot en met 7, of op 'PAS' als het spel is rondgepast",
            "time 3", "C+RES: 3_ | spel 13, 4 NZ");
        // The limits in these rows follow from the thirteen tricks. A contract at level 4 needs 6
        // + 4 = 10, which leaves 3 overtricks; level 6 leaves 1 and level 7 none. Going down is
        // limited by the tricks needed: at level 2 that is 6 + 2 = 8.
        row("overtricks refused", "1 3 JA 4 NZ JA 4 hearts + 4",
            "ONGELDIG! Bij een contract op niveau 4 kunnen er hoogstens 3 overslagen bij; 4 kan niet.",
            "Druk na de melding op een cijfer van 1 tot en met 3 voor het aantal overslagen", "time 3",
            "C+RES: 4♥  +3_ | spel 13, 4 NZ");
        row("the one overtrick at 6", "1 3 JA 4 NZ JA 6 spades + 2",
            "ONGELDIG! Bij een contract op niveau 6 kan er hoogstens 1 overslag bij; 2 kan niet.",
            "Druk na de melding op '1' voor het aantal overslagen", "time 1",
            "C+RES: 6♠  +1_ | spel 13, 4 NZ");
        // With no overtrick possible, another digit cannot help. The '+' itself has to be taken
        // back, and only then is '-' accepted.
        row("no overtrick at 7", "1 3 JA 4 NZ JA 7 diamonds + 1",
            "ONGELDIG! Bij 7 kan er geen overslag bij: met een groot slem zijn alle dertien slagen al "
            "geboden.",
            "Druk na de melding eerst op 'NEE' om het '+' terug te nemen", "time NEE - 1",
            "C+RES: 7♦  -1_ | spel 13, 4 NZ");
        row("no overtrick at 7, and '-' before NEE", "1 3 JA 4 NZ JA 7 diamonds + 1 time -",
            "Die toets doet nu niets: de Telvora neemt hem pas aan als het '+' is teruggenomen.",
            "Druk eerst op 'NEE' om het '+' terug te nemen", "NEE - 1", "C+RES: 7♦  -1_ | spel 13, 4 NZ");
        row("undertricks refused", "1 3 JA 4 NZ JA 2 hearts - 9",
            "ONGELDIG! Een contract op niveau 2 kan hoogstens 8 down gaan; 9 kan niet. Voer het aantal "
            "slagen "
            "down opnieuw in.",
            "Druk na de melding op een cijfer van 1 tot en met 8 voor het aantal slagen down", "time 8",
            "C+RES: 2♥  -8_ | spel 13, 4 NZ");
        // The first digit was a valid result and stays when the second is refused: 14 down is more
        // than the 13 tricks of a level 7 contract. So JA here confirms 1 down and brings up the
        // check.
        row("a second digit refused, the first kept", "1 3 JA 4 NZ JA 7 hearts - 1 4",
            "ONGELDIG! Een contract op niveau 7 kan hoogstens 13 down gaan; 14 kan niet. De 1 blijft staan: "
            "bevestig die met 'JA', of neem hem terug met 'NEE'.",
            "Druk na de melding op 'JA' voor 1 down, of op 'NEE' om de 1 terug te nemen", "time JA",
            "CONTROLE |    DOOR  OOST");
        row("a suit before the level", "1 3 JA 4 NZ JA hearts",
            "Die toets doet nu niets: de Telvora wacht op het niveau van het contract, of 'PAS'.",
            "Druk op een cijfer van 1 tot en met 7 voor het niveau, of op 'PAS' als het spel is rondgepast",
            "3", "C+RES: 3_ | spel 13, 4 NZ");
        row("JA with the tricks missing", "1 3 JA 4 NZ JA 4 hearts + JA",
            "Die toets doet nu niets: de Telvora wacht op het aantal overslagen.",
            "Toets het aantal overslagen in", "1", "C+RES: 4♥  +1_ | spel 13, 4 NZ");
        row("a direction before the pair", "1 3 JA NZ",
            "Die toets doet nu niets: de Telvora wacht op het paarnummer.",
            "Toets het paarnummer in met de cijfertoetsen", "9", "SPEL: 13 | PAAR: 9_");
        row("'C' after '+'", "1 3 JA 4 NZ JA 4 hearts + C",
            "Die toets doet nu niets: de Telvora neemt hem pas aan als het '+' is teruggenomen.",
            "Druk eerst op 'NEE' om het '+' terug te nemen", "NEE C", "C+RES: 4♥  C_ | spel 13, 4 NZ");
        // Board 13 already has its two digits, so the 4 finds no room. NEE takes back only the 3,
        // and the same 4 then makes 14. No message shows here, so no "time" is needed.
        row("a third digit of the board", "1 3 4",
            "Die toets doet nu niets: de Telvora neemt hem pas aan als de 3 van spelnummer 13 is "
            "teruggenomen.",
            "Druk eerst op 'NEE' om de 3 van spelnummer 13 terug te nemen", "NEE 4", "SPEL: 14_ | PAAR:");
        row("a key while a message shows", "1 3 JA 9 OW JA 3 SA + 1 JA 4",
            "Die toets doet nu niets: zolang er een melding op het scherm staat, wachten de toetsen.",
            "Wacht tot de melding weg is en druk als Oost op 'JA' als alles klopt, anders op 'NEE'",
            "time JA", "INVOER COMPLEET |");
        // A key that is accepted removes the explanation of the earlier refusal. With "explained"
        // empty, the red pane must equal what it said before the first key, and the prompt must be
        // the ordinary one again.
        row("nothing to explain once a key is taken again", "2 JA 1", "", "Voer dit spel in", "",
            "SPEL: 1_ | PAAR:");
        row("while East's check shows, what East checks", "1 3 JA 9 OW JA 3 SA + 1 JA",
            "Oost controleert op het scherm het spelnummer, het paar en de richting van de leiders, het "
            "contract, het resultaat en de score.",
            "Oost controleert de invoer", "", "CONTROLE |    DOOR  OOST");
        // The empty last column makes the test stop at the prompt: both JA and NEE are proper
        // answers at the summary, so there is no single key that mends it.
        row("at the summary, East's two answers", "1 3 JA 9 OW JA 3 SA + 1 JA time",
            "Klopt alles, dan drukt Oost op 'JA'; klopt er iets niet, dan drukt Oost op 'NEE' en voert Noord "
            "het contract opnieuw in.",
            "Druk als Oost op 'JA' als alles klopt, anders op 'NEE'", "", "");
    }

    void everyObjectionIsExplained()
    {
        QFETCH(QString, keys);
        QFETCH(QString, explained);
        QFETCH(QString, prompt);
        QFETCH(QString, mend);
        QFETCH(QString, mended);
        PracticeSession session({.series = "zondagbridgeclub"});
        // Two presses of JA lead to the entry: the first switches the terminal on and shows the
        // round, the second goes from there to the board.
        QVERIFY(session.press(KeyCode::ConfirmButton));
        QVERIFY(session.press(KeyCode::ConfirmButton));
        // The account of the table is saved before the row's keys. It must still open the red pane
        // afterwards, as an explanation is added below it and does not take its place.
        const std::string before = session.explanation();
        // Keys are pressed in the init part of the if, so they go in whether or not the answer is
        // checked. The row's own keys may be refused and are not checked; the mending keys must be
        // accepted. The test macro returns from this lambda only, so the slot itself goes on after
        // a failure here. There is no branch for VERDER, which these rows do not use.
        const auto perform = [&session](const QString& what, bool taken) {
            for (const Action& action : actions(what.toStdString())) {
                if (action.type == Action::Type::TimeOver)
                    session.messageOver();
                else if (const bool pressed = session.press(action.key); taken)
                    QVERIFY2(pressed, action.name().c_str());
            }
        };
        perform(keys, false);
        const QString explanation = QString::fromStdString(session.explanation());
        if (explained.isEmpty())
            QCOMPARE(explanation, QString::fromStdString(before));
        else
            QVERIFY2(explanation.contains(explained), qPrintable(explanation));
        // What happened at the table stays in view above it.
        QVERIFY(explanation.startsWith(QString::fromStdString(before)));
        QCOMPARE(QString::fromStdString(session.instruction()), prompt);
        if (mended.isEmpty())
            return;
        // The keys the prompt names are taken, and the entry goes on.
        perform(mend, true);
        // The screen alone would not prove that the trouble is over. The entry must have dropped
        // its objection, and the line about a key that does nothing must be gone from the red
        // pane.
        QCOMPARE(session.entry().objection(), ScoreEntry::Objection::None);
        QVERIFY2(session.explanation().find("Die toets doet nu niets") == std::string::npos,
            session.explanation().c_str());
        // The blanks at both ends are trimmed before comparing. The finished entry has a first
        // line that starts with a blank and an empty second line, and so reads "INVOER COMPLEET |"
        // in the rows.
        const auto [first, second] = screenLines(session.screen());
        QCOMPARE(QString::fromStdString(first + " | " + second).trimmed(), mended);
    }

    // A board is closed only by an entry that was judged right. After a wrong verdict the terminal
    // has to accept a number again, whether it was the number of the board played or of another
    // one.
    void theTerminalTakesABoardOnlyUntilItIsRecorded_data()
    {
        // Series "zondagbridgeclub": boards 13 to 16; board 13 is 3 sans atout +1
        // by pair 9 East-West.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("explained");
        QTest::addColumn<QString>("prompt");
        const QString recorded = "De Telvora wiste spelnummer 13: dat spel is in deze ronde al ingevoerd";
        const QString enterThis = "Spel 13 is al ingevoerd: toets het nummer van dit spel in en druk op 'JA'";
        // This place is in the five-part form: the first round, one board done and that one right.
        // The terminal is therefore on, and board 13 is already recorded although it was not
        // entered in this run of the test.
        QTest::newRow("recorded before a break") << "zondagbridgeclub/0/1/1/0"
                                                 << "1 3 JA"
                                                 << "SPEL: _ | PAAR: " << recorded << enterThis;
        QTest::newRow("recorded just now") << ""
                                           << "JA JA 1 3 JA 9 OW JA 3 SA + 1 JA time JA VERDER 1 3 JA"
                                           << "SPEL: _ | PAAR: " << recorded << enterThis;
        // The result is entered as just made, while the table had an overtrick, so East's JA
        // brings a wrong verdict. VERDER offers the same board again, and 13 is accepted as if it
        // had not been entered before.
        QTest::newRow("judged wrong, so taken back") << ""
                                                     << "JA JA 1 3 JA 9 OW JA 3 SA C JA time JA VERDER 1 3 JA"
                                                     << "SPEL: 13 | PAAR: _"
                                                     << ""
                                                     << "Voer dit spel in";
        // Board 15 belongs to the round, so the terminal has no objection to it, but the board at
        // the table was 13. After the wrong verdict 15 must be free again too: it has still to be
        // played later in the round.
        QTest::newRow("another board, judged wrong, taken back")
            << ""
            << "JA JA 1 5 JA 4 NZ JA 3 SA C JA time JA time VERDER 1 5 JA"
            << "SPEL: 15 | PAAR: _"
            << ""
            << "Voer dit spel in";
    }

    void theTerminalTakesABoardOnlyUntilItIsRecorded()
    {
        QFETCH(QString, kept);
        QFETCH(QString, keys);
        QFETCH(QString, screen);
        QFETCH(QString, explained);
        QFETCH(QString, prompt);
        // An empty "kept" starts the series afresh. The other branch takes the value out of the
        // optional without looking, so a row with a place that cannot be read would be undefined
        // behaviour and not a clean failure.
        PracticeSession session(kept.isEmpty() ? PracticePlace{.series = "zondagbridgeclub"}
                                               : *PracticePlace::fromKept(kept.toStdString()));
        // The answers of press() are not looked at, unlike in the hint tests: what counts is where
        // the keys end up, not whether one of them was refused on the way.
        for (const Action& action : actions(keys.toStdString())) {
            if (action.type == Action::Type::TimeOver)
                session.messageOver();
            else if (action.type == Action::Type::Verder)
                session.goOn();
            else
                session.press(action.key);
        }
        // These lines are compared untrimmed, so the rows have to carry the blank at the end:
        // "SPEL: _ | PAAR: " with the cursor in the first field.
        const auto [first, second] = screenLines(session.screen());
        QCOMPARE(QString::fromStdString(first + " | " + second), screen);
        const QString explanation = QString::fromStdString(session.explanation());
        if (explained.isEmpty())
            QVERIFY2(!explanation.contains(QStringLiteral("wiste")), qPrintable(explanation));
        else
            QVERIFY2(explanation.contains(explained), qPrintable(explanation));
        QCOMPARE(QString::fromStdString(session.instruction()), prompt);
    }

    // The hint joins the key, the letter for it on the keyboard and the reason for pressing it.
    // The last one differs with the state of the entry, so JA means switching on in one row and
    // confirming the board in another.
    void theHintSaysWhatItsKeyMeans_data()
    {
        // Board 13 of "zondagbridgeclub": 3 sans atout +1 by pair 9 East-West.
        QTest::addColumn<QString>("keys");
        // A finger has no keyboard beside it, so with true here the letter in brackets has to be
        // left out of the hint.
        QTest::addColumn<bool>("finger");
        QTest::addColumn<QString>("hint");
        QTest::newRow("switching on")
            << "" << false << "Druk op 'JA' (op het toetsenbord: j): zet de Telvora aan";
        QTest::newRow("by a finger, no letter") << "" << true << "Druk op 'JA': zet de Telvora aan";
        QTest::newRow("the board's number")
            << "JA JA" << false << "Druk op '1' (op het toetsenbord: 1): een cijfer van het spelnummer";
        QTest::newRow("confirming the board")
            << "JA JA 1 3" << false << "Druk op 'JA' (op het toetsenbord: j): bevestig het spelnummer";
        QTest::newRow("the direction")
            << "JA JA 1 3 JA 9" << false << "Druk op 'OW' (op het toetsenbord: o): het paar zat Oost-West";
        QTest::newRow("the strain") << "JA JA 1 3 JA 9 OW JA 3" << false
                                    << "Druk op 'SA' (op het toetsenbord: a): het contract was sans atout";
        QTest::newRow("the result")
            << "JA JA 1 3 JA 9 OW JA 3 SA" << false
            << "Druk op '+' (op het toetsenbord: +): het contract is gemaakt met overslagen";
        QTest::newRow("the tricks") << "JA JA 1 3 JA 9 OW JA 3 SA +" << false
                                    << "Druk op '1' (op het toetsenbord: 1): het aantal overslagen";
        QTest::newRow("the level") << "JA JA 1 3 JA 9 OW JA" << false
                                   << "Druk op '3' (op het toetsenbord: 3): het niveau van het contract";
        // Board 14 is in the round, and the terminal would accept it, but the table played 13. The
        // hint compares with the table, so it takes back just the 4 and leaves the 1, which is
        // right.
        QTest::newRow("taking back a digit") << "JA JA 1 4" << false
                                             << "Druk op 'NEE' (op het toetsenbord: n): neem de 4 van "
                                                "spelnummer 14 terug";
        QTest::newRow("taking back the direction after CONTRAZIT")
            << "JA JA 1 3 JA 9 NZ JA time" << false
            << "Druk op 'NEE' (op het toetsenbord: n): neem de richting NZ terug";
        QTest::newRow("taking back the level") << "JA JA 1 3 JA 9 OW JA 4" << false
                                               << "Druk op 'NEE' (op het toetsenbord: n): neem het niveau 4 "
                                                  "terug";
        // At East's check the user is East, who compares and takes nothing
        // back; what with, the red pane says.
        QTest::newRow("East's check, right") << "JA JA 1 3 JA 9 OW JA 3 SA + 1 JA time" << false
                                             << "Druk als Oost op 'JA' (op het toetsenbord: j): alles klopt";
        QTest::newRow("East's check, wrong")
            << "JA JA 1 3 JA 9 OW JA 3 spades + 1 JA time" << false
            << "Druk als Oost op 'NEE' (op het toetsenbord: n): er klopt iets "
               "niet";
    }

    // Here a refused key fails the row at once: the hint belongs to the place the keys lead to,
    // and a dropped key would quietly test another place.
    void theHintSaysWhatItsKeyMeans()
    {
        QFETCH(QString, keys);
        QFETCH(bool, finger);
        QFETCH(QString, hint);
        PracticeSession session({.series = "zondagbridgeclub"});
        session.nameKeyboardLetters(!finger);
        for (const Action& action : actions(keys.toStdString())) {
            if (action.type == Action::Type::TimeOver)
                session.messageOver();
            else
                QVERIFY(session.press(action.key));
        }
        session.askHint();
        QCOMPARE(QString::fromStdString(session.instruction()), hint);
    }

    // The rows differ from the board as it was played in one thing at a time, so the hint can name
    // exactly that: first nothing, then the suit, the result, the board and the direction. The
    // parts that are right are not summed up once there is a difference.
    void eastsHintSaysWhatEastCompares_data()
    {
        // Board 13 of "zondagbridgeclub": 3 sans atout +1 by pair 5 East-West.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("compared");
        QTest::newRow("right")
            << "1 3 JA 9 OW JA 3 SA + 1 JA time"
            << "Oost vergelijkt het scherm met wat er aan tafel gebeurde: het spelnummer, het "
               "paar, de richting, het contract en het resultaat kloppen.";
        QTest::newRow("the suit")
            << "1 3 JA 9 OW JA 3 spades + 1 JA time"
            << "Oost vergelijkt het scherm met wat er aan tafel gebeurde: op het scherm staat 3 "
               "schoppen, aan tafel werd 3 sans atout gespeeld.";
        QTest::newRow("the result")
            << "1 3 JA 9 OW JA 3 SA C JA time"
            << "Oost vergelijkt het scherm met wat er aan tafel gebeurde: op het scherm "
               "staat 3 sans atout precies, aan tafel werd 3 sans atout gemaakt met 1 "
               "overslag.";
        QTest::newRow("the board")
            << "1 4 JA 9 OW JA 3 SA + 1 JA time"
            << "Oost vergelijkt het scherm met wat er aan tafel gebeurde: op het scherm staat "
               "spel 14, aan tafel werd spel 13 gespeeld.";
        // NZ draws CONTRAZIT, but after the message the entry goes on with the wrong direction.
        // That is how it can reach East's summary, where pair 9 stands as North-South.
        QTest::newRow("the direction") << "1 3 JA 9 NZ JA time 3 SA + 1 JA time"
                                       << "Oost vergelijkt het scherm met wat er aan tafel gebeurde: op het "
                                          "scherm staat paar 9 Noord-Zuid, "
                                          "aan tafel speelde paar 9 Oost-West het contract.";
    }

    void eastsHintSaysWhatEastCompares()
    {
        QFETCH(QString, keys);
        QFETCH(QString, compared);
        PracticeSession session({.series = "zondagbridgeclub"});
        QVERIFY(session.press(KeyCode::ConfirmButton));
        QVERIFY(session.press(KeyCode::ConfirmButton));
        for (const Action& action : actions(keys.toStdString())) {
            if (action.type == Action::Type::TimeOver)
                session.messageOver();
            else
                QVERIFY(session.press(action.key));
        }
        // Said only beside the hint, below the rest of the red pane.
        const std::string before = session.explanation();
        // Without a hint the pane may not give the comparison away, as finding the difference is
        // East's exercise. Asking for the hint adds one paragraph at the end and leaves what stood
        // before it unchanged.
        QVERIFY(before.find("Oost vergelijkt") == std::string::npos);
        session.askHint();
        QCOMPARE(QString::fromStdString(session.explanation()),
            QString::fromStdString(before) + "\r\r" + compared);
    }

    void bytesOfNoCharacterAreLeftOut()
    {
        // A link's text may be cut in the middle of a character.
        QCOMPARE(seriesName("club\xC3"), std::string("club"));
        // The literal is split because a hexadecimal escape takes in every hex digit that follows:
        // "\xC3b" would be read as one number. The b must survive here although the byte before it
        // announces a second byte that does not come. The literals with a after the bytes are
        // split for the same reason.
        QCOMPARE(seriesName("a\xC3"
                            "b"),
            std::string("ab"));
        QCOMPARE(seriesName("\xE6\xA9\x8B"
                            "a"),
            std::string("a"));
        // These two bytes have the shape of a two-byte character, but UTF-8 does not allow C0 as a
        // first byte. Both must go, with no letter made out of them.
        QCOMPARE(seriesName("\xC0\x81"
                            "a"),
            std::string("a"));
    }

    // The made-up name has to be usable like one the user typed, so it is six characters long and
    // comes through seriesName() unchanged. Two practices started without a name must not share
    // their boards.
    void anUnnamedSeriesGetsANewName()
    {
        const PracticeSession first({});
        const PracticeSession second({});
        QCOMPARE(first.place().series.size(), 6U);
        QCOMPARE(seriesName(first.place().series), first.place().series);
        QVERIFY(first.place().series != second.place().series);
    }

    void theSameSeriesDealsTheSameRounds()
    {
        // The capital is removed by the session and not by the seed: seedOfSeries() gives
        // "Bridgeclub" and "bridgeclub" different seeds. A caller that goes straight to the dealer
        // has to clean the name first.
        const PracticeSession a({.series = "Club"});
        const PracticeSession b({.series = "club"});
        QCOMPARE(a.round(), b.round());
        QCOMPARE(a.round(), dealRound(seedOfSeries("club"), 0));
    }

    // A place has seven parts: the series, the round's index, the board's index, three counts and
    // the tries at the current board, with "-" for no tries. Two shorter forms, of four and five
    // parts, are still read. Three, six or eight parts are refused.
    void aKeptPlaceComesBack_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");
        QTest::newRow("start") << "club/0/0/0/0/0/-" << true;
        QTest::newRow("mid-round") << "club/2/3/1/1/1/-" << true;
        QTest::newRow("a board tried") << "club/2/1/0/1/0/ow" << true;
        QTest::newRow("every try") << "club/0/0/0/0/0/owh" << true;
        QTest::newRow("kept before three counts") << "club/2/3/1/2" << true;
        QTest::newRow("kept before help was counted") << "club/2/3/1" << true;
        // In the full form the three counts must add up to exactly the boards done. Here 1 + 1 + 0
        // = 2 with one board behind, and the next row has 1 + 0 + 0 with two behind, so both are
        // refused.
        QTest::newRow("more counted than boards") << "club/0/1/1/1/0/-" << false;
        QTest::newRow("fewer counted than boards") << "club/0/2/1/0/0/-" << false;
        // A letter may stand in the tries only once, and only known letters count. An empty last
        // part is refused as well: that nothing was tried has to be said with "-".
        QTest::newRow("a try twice") << "club/0/0/0/0/0/oo" << false;
        QTest::newRow("an unknown try") << "club/0/0/0/0/0/x" << false;
        QTest::newRow("no tries at all") << "club/0/0/0/0/0/" << false;
        // The shorter forms are checked less strictly, since they could not say everything: their
        // counts may stay below the boards done but not go above them. Two right out of one board
        // fails here, and 1 + 2 out of two boards fails in the next row.
        QTest::newRow("more right than boards") << "club/0/1/2/0" << false;
        QTest::newRow("more right and helped than boards") << "club/0/2/1/2" << false;
        // The index counts from 0, so with four boards in a round 3 is the last. A finished round
        // is not kept as index 4 but as index 0 of the round after it.
        QTest::newRow("board past the round") << "club/0/4/0/0/0/-" << false;
        QTest::newRow("negative") << "club/-1/0/0/0/0/-" << false;
        // The name has to be in its clean form already. It is refused and not cleaned up here,
        // since a kept place is expected to hold what a practice wrote.
        QTest::newRow("not a series name") << "Club X/0/0/0/0/0/-" << false;
        QTest::newRow("too few parts") << "club/0/0" << false;
        QTest::newRow("six parts") << "club/0/0/0/0/0" << false;
        QTest::newRow("too many parts") << "club/0/0/0/0/0/-/0" << false;
        QTest::newRow("not numbers") << "club/a/0/0/0/0/-" << false;
        QTest::newRow("empty") << "" << false;
    }

    void aKeptPlaceComesBack()
    {
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        const auto place = PracticePlace::fromKept(kept.toStdString());
        QCOMPARE(place.has_value(), valid);
        if (!place)
            return;
        // Reading and writing must undo each other for a valid place. The text itself needs to
        // come back the same only with six slashes, because the shorter forms are written out
        // again in the full one.
        QCOMPARE(PracticePlace::fromKept(place->kept()), place);
        if (kept.count('/') == 6)
            QCOMPARE(QString::fromStdString(place->kept()), kept);
    }

    void aKeptBoardStartsWithTheTerminalOn()
    {
        // A place beyond the first board skips the start: no JA to switch on and none for the
        // round. Index 2 means two boards done, here 1 + 1 counted, and the user is told it is
        // practice board 3 of 4.
        const PracticeSession resumed(
            {.series = "club", .roundIndex = 1, .boardIndex = 2, .tally = {.firstTime = 1, .corrected = 1}});
        QCOMPARE(resumed.phase(), PracticeSession::Phase::Entering);
        QCOMPARE(resumed.round(), dealRound(seedOfSeries("club"), 1));
        QCOMPARE(resumed.table(), resumed.round().boards[2]);
        QCOMPARE(QString::fromStdString(resumed.tally()),
            QStringLiteral("Oefenspel 3 van 4: 1 in één keer goed, 1 zelf verbeterd, 0 met hulp"));
    }

    void eastChecksABoardNorthEntered_data()
    {
        QTest::addColumn<int>("slip");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("told");
        // The text in "told" does more than match the verdict, for the test below chooses its path
        // by how it begins. "Goed gezien!" means that North has to correct, "Goed!" that East was
        // right to agree, and anything else that the answer was wrong. Changing these openings
        // changes what is checked.
        const auto row = [](const char* name, Slip slip, KeyCode answer, const char* told) {
            QTest::newRow(name) << static_cast<int>(slip) << static_cast<int>(answer)
                                << QString::fromUtf8(told);
        };
        row("entered right, East agrees", Slip::None, KeyCode::ConfirmButton,
            "Goed! De invoer klopte, en met 'JA'");
        row("entered right, East objects", Slip::None, KeyCode::CancelButton,
            "Niet goed. De invoer klopte wel: ");
        row("the wrong direction, East objects", Slip::Direction, KeyCode::CancelButton,
            "Goed gezien! De invoer klopte niet. Noord voerde paar ");
        row("the wrong direction, East agrees", Slip::Direction, KeyCode::ConfirmButton,
            "Niet goed. De invoer klopte niet, en met 'JA'");
        row("the other pair, East objects", Slip::Pair, KeyCode::CancelButton,
            "Goed gezien! De invoer klopte niet. Noord voerde paar ");
        row("the tricks, East objects", Slip::Tricks, KeyCode::CancelButton,
            "Goed gezien! De invoer klopte niet. Noord voerde ");
        row("the double left out, East agrees", Slip::DoubleLeftOut, KeyCode::ConfirmButton,
            "Niet goed. De invoer klopte niet, en met 'JA'");
    }

    void eastChecksABoardNorthEntered()
    {
        QFETCH(int, slip);
        QFETCH(int, answer);
        QFETCH(QString, told);
        // A series whose first round has that slip on East's board.
        std::string series;
        // The dealer decides the slip, so the test looks for a name that gives the one wanted. The
        // loop has no bound and relies on the dealer giving every slip the rows ask for within
        // reach; a slip that no longer came up would make it run on.
        for (int n = 0; series.empty(); ++n) {
            const std::string name = "oost" + std::to_string(n);
            if (dealRound(seedOfSeries(name), 0).northsSlip == static_cast<Slip>(slip))
                series = name;
        }
        const PracticeRound round = dealRound(seedOfSeries(series), 0);
        // East's board is never the first, so starting at its index opens the practice with the
        // terminal on and the summary showing. The boards before it need not be entered for this
        // test.
        Practising practice(PracticePlace{.series = series, .boardIndex = round.eastsBoard});
        const PracticeSession& session = practice.session();
        QVERIFY(session.eastsTurn());
        // The screen shows the summary as North entered it, what happened
        // at the table first in the red pane.
        ScoreEntry north(tableOf(round), northsEntry(round));
        QCOMPARE(session.entry().stage(), ScoreEntry::Stage::Summary);
        // A separate ScoreEntry built from North's entry gives the summary to compare with. It is
        // kept for later, when a wrong answer must bring back this same screen.
        QCOMPARE(screenLines(session.screen()), screenLines(north.screen()));
        QVERIFY(session.explanation().starts_with(tableInWords(session.table())));
        QVERIFY(session.explanation().ends_with(eastsTaskInWords()));
        QCOMPARE(QString::fromStdString(session.instruction()),
            QStringLiteral("Druk als Oost op 'JA' als alles klopt, anders op 'NEE'"));
        // The hint knows which answer is right.
        const bool summaryRight = slip == static_cast<int>(Slip::None);
        practice.hint();
        // JA is right only if North made no slip. The hint is asked in each row, also where the
        // answer then given is the wrong one, so the board counts as helped from here on.
        QCOMPARE(session.hintedKey(), summaryRight ? KeyCode::ConfirmButton : KeyCode::CancelButton);
        // It speaks as East, who compares the summary with the table.
        const QString hint = QString::fromStdString(session.instruction());
        QVERIFY2(hint.startsWith(summaryRight ? "Druk als Oost op 'JA'" : "Druk als Oost op 'NEE'"),
            qPrintable(hint));
        QVERIFY2(!hint.contains("terug"), qPrintable(hint));
        const QString compared = QString::fromStdString(session.explanation());
        QVERIFY2(compared.contains(
                     summaryRight ? "het contract en het resultaat kloppen." : "op het scherm staat "),
            qPrintable(compared));

        practice.press(static_cast<KeyCode>(answer));
        const QString said = QString::fromStdString(session.explanation());
        QVERIFY2(said.contains(told), qPrintable(said));
        // Only an objection to a wrong entry leads to a correction. The other three cases end in a
        // verdict at once: agreeing with a right entry, agreeing with a wrong one and objecting to
        // a right one.
        const bool refused = told.startsWith(QStringLiteral("Goed gezien!"));
        if (refused) {
            // No verdict yet: the user is North again, and the terminal
            // waits for the contract, as after East's NEE at the table.
            QCOMPARE(session.phase(), PracticeSession::Phase::Entering);
            // The terminal goes back only to the contract and keeps the board and the pair. With a
            // slip in the pair or the direction, the hints must therefore first take those back
            // with NEE before the contract can be entered.
            QCOMPARE(screenLines(session.screen())[0], std::string("C+RES: _"));
            QCOMPARE(QString::fromStdString(session.instruction()),
                QStringLiteral("Voer als Noord de verbetering in"));
            // The correction, the hint leading (the pair and direction
            // taken back first where they were wrong), then East's JA.
            QVERIFY(practice.followHints());
            QVERIFY2(
                session.explanation().starts_with("Goed! Oost zag de fout"), session.explanation().c_str());
            // The text of the verdict is not enough: the entry as it now stands is compared with
            // the board that was played, so a verdict that wrongly says "Goed!" would be noticed.
            QVERIFY(enteredRight(session.entry().entered(), session.table()));
            // Done by the hints: with help.
            QVERIFY2(
                practice.run.progressText().ends_with(": 0 in één keer goed, 0 zelf verbeterd, 1 met hulp"),
                practice.run.progressText().c_str());
            return;
        }
        QCOMPARE(session.phase(), PracticeSession::Phase::Verdict);
        // NEE to a right entry still does at the terminal what NEE does, so the contract is gone
        // from the screen although the practice gives its verdict. After JA the terminal says that
        // the entry is complete, even when it was wrong.
        if (static_cast<KeyCode>(answer) == KeyCode::CancelButton)
            QCOMPARE(screenLines(session.screen())[0], std::string("C+RES: _"));
        else
            QCOMPARE(screenLines(session.screen())[0], std::string(" INVOER COMPLEET"));
        const bool answeredRight = told.startsWith(QStringLiteral("Goed!"));
        // The score once the answer is right; a wrong JA does not say where
        // the summary differs: that is the next try's to find.
        QCOMPARE(said.contains(QStringLiteral("De score is ")), answeredRight);
        if (!summaryRight)
            QVERIFY2(!said.contains(QStringLiteral("Noord voerde")), qPrintable(said));
        practice.verder();
        if (answeredRight) {
            // After a right answer the next board is kept. When East's board was the round's last,
            // with index 3, 3 + 1 is no longer below four and the place goes to index 0.
            QCOMPARE(practice.run.practicePlace()->boardIndex,
                round.eastsBoard + 1 < BoardsInRound ? round.eastsBoard + 1 : 0);
            return;
        }
        // Offered again: the same summary to check, the account told anew,
        // and the board no longer counted as right the first time.
        QVERIFY(session.eastsTurn());
        QCOMPARE(session.entry().stage(), ScoreEntry::Stage::Summary);
        QCOMPARE(screenLines(session.screen()), screenLines(north.screen()));
        QVERIFY(session.explanation().starts_with(tableInWords(session.table())));
        QVERIFY(practice.told().starts_with(tableInWords(session.table())));
        // The wrong answer is remembered in the kept place too, so a reload cannot make the board
        // count as right the first time.
        QVERIFY(practice.run.practicePlace()->tries.wrong);
    }

    void theTallyCountsHowEachBoardWasDone_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("tally");
        const auto row = [](const char* name, WayDone way, const char* tally) {
            QTest::newRow(name) << static_cast<int>(way) << QString::fromUtf8(tally);
        };
        row("every key right", WayDone::RightAway, "1 in één keer goed, 0 zelf verbeterd, 0 met hulp");
        // A digit taken back before JA was never judged by the terminal, so it costs nothing. The
        // next rows show the border: once the terminal has objected, the board counts as corrected
        // by the user, and a hint makes it helped.
        row("a slip of one's own taken back", WayDone::OwnSlipTakenBack,
            "1 in één keer goed, 0 zelf verbeterd, 0 met hulp");
        row("a board number wiped", WayDone::BoardWiped, "0 in één keer goed, 1 zelf verbeterd, 0 met hulp");
        row("CONTRAZIT put right", WayDone::Contrazit, "0 in één keer goed, 1 zelf verbeterd, 0 met hulp");
        row("a wrong try", WayDone::WrongTry, "0 in één keer goed, 1 zelf verbeterd, 0 met hulp");
        row("a wrong try, then a reload", WayDone::WrongTryAndReload,
            "0 in één keer goed, 1 zelf verbeterd, 0 met hulp");
        row("an objection, then a reload", WayDone::ObjectionAndReload,
            "0 in één keer goed, 1 zelf verbeterd, 0 met hulp");
        row("a hint", WayDone::Hint, "0 in één keer goed, 0 zelf verbeterd, 1 met hulp");
        row("a hint, then a reload", WayDone::HintAndReload,
            "0 in één keer goed, 0 zelf verbeterd, 1 met hulp");
    }

    void theTallyCountsHowEachBoardWasDone()
    {
        QFETCH(int, way);
        QFETCH(QString, tally);
        const auto done = static_cast<WayDone>(way);
        // A series whose first board is played, not passed out: every way
        // of going wrong is open.
        std::string series;
        // A passed-out board has no contract to get wrong, and either pair may enter it. The wrong
        // try below works by entering a pass, which would then be right.
        for (int n = 0; series.empty(); ++n) {
            const std::string name = "telling" + std::to_string(n);
            if (!dealRound(seedOfSeries(name), 0).boards[0].passedOut)
                series = name;
        }
        // The practice is held by pointer so that a reload can replace it as a whole, with its
        // recorder, its session and the practice beside it.
        auto practice = std::make_unique<Practising>(series);
        practice->press(KeyCode::ConfirmButton);
        practice->press(KeyCode::ConfirmButton);
        // The round and the board are copied, not referred to: a reload destroys the practice they
        // come from, and both are needed after it.
        const PracticeRound round = practice->session().round();
        const PlayedBoard table = practice->session().table();
        // The place is taken out before the old practice is replaced, and it goes through its text
        // form as it would on a page. What that text does not hold, such as a half-typed number,
        // is lost on the way.
        const auto reload = [&practice] {
            const PracticePlace kept = practice->run.practicePlace().value();
            practice = std::make_unique<Practising>(PracticePlace::fromKept(kept.kept()).value());
        };
        switch (done) {
        case WayDone::RightAway: break;
        case WayDone::OwnSlipTakenBack:
            practice->type(9);
            practice->press(KeyCode::CancelButton);
            break;
        case WayDone::BoardWiped:
        case WayDone::ObjectionAndReload:
            // One past the last board is never in the round, whatever round was dealt: with boards
            // 13 to 16 this types 17. The terminal objects and wipes the number.
            practice->type(round.lastBoard() + 1);
            practice->press(KeyCode::ConfirmButton);
            QCOMPARE(practice->session().entry().objection(), ScoreEntry::Objection::BoardNotInRound);
            if (done == WayDone::ObjectionAndReload)
                reload();
            break;
        case WayDone::Contrazit:
            practice->type(table.board);
            practice->press(KeyCode::ConfirmButton);
            // The North-South pair with OW is a wrong direction whoever played the contract. If
            // the other pair declared, the number is wrong for the board as well, and enterRight()
            // later takes back both.
            practice->type(round.northSouthPair);
            practice->press(KeyCode::OWButton);
            practice->press(KeyCode::ConfirmButton);
            QCOMPARE(practice->session().entry().objection(), ScoreEntry::Objection::WrongDirection);
            break;
        case WayDone::WrongTry:
        case WayDone::WrongTryAndReload:
            // All right up to the contract, then entered as passed out.
            while (practice->session().entry().awaiting() != ScoreEntry::Awaiting::Level) {
                // The right keys bring the entry as far as the level, with messages ended on the
                // way. From there PAS makes a whole entry that the terminal accepts but that is
                // wrong, as the board was chosen for having been played.
                if (practice->session().entry().message().has_value())
                    practice->timeOver();
                else
                    practice->press(*nextRightKey(round, table, practice->session().entry()));
            }
            for (KeyCode key : {KeyCode::PassButton, KeyCode::ConfirmButton})
                practice->press(key);
            practice->timeOver();
            practice->press(KeyCode::ConfirmButton);
            QCOMPARE(practice->session().phase(), PracticeSession::Phase::Verdict);
            QVERIFY(practice->session().explanation().starts_with("Niet goed."));
            // Both ways lead back to the same board: VERDER offers it again, and a reload at the
            // verdict opens at it, since a board judged wrong is still to be done.
            if (done == WayDone::WrongTryAndReload)
                reload();
            else
                practice->verder();
            break;
        case WayDone::Hint:
        case WayDone::HintAndReload:
            practice->hint();
            QVERIFY(practice->session().hintedKey().has_value());
            if (done == WayDone::HintAndReload)
                reload();
            break;
        }
        QCOMPARE(practice->session().table(), table);
        // The board is finished without hints, for a hint here would turn the other rows into
        // boards done with help.
        QVERIFY(practice->enterRight());
        QVERIFY2(practice->session().explanation().starts_with("Goed!"),
            practice->session().explanation().c_str());
        const QString expected = QStringLiteral("Oefenspel 1 van 4: ") + tally;
        QCOMPARE(QString::fromStdString(practice->run.progressText()), expected);
        // Kept as counted: at the next board, after a reload too.
        practice->verder();
        // Reloading at the next board shows that the count was stored and not just displayed. The
        // board's number goes from 1 to 2 while the three counts stay as they were.
        reload();
        QCOMPARE(QString::fromStdString(practice->run.progressText()),
            QStringLiteral("Oefenspel 2 van 4: ") + tally);
    }

    void theRoundsEndSaysTheSameTally()
    {
        Practising practice("einde");
        practice.press(KeyCode::ConfirmButton);
        practice.press(KeyCode::ConfirmButton);
        // The first board with a hint, the others right away.
        QVERIFY(practice.followHints());
        // These three boards include the one East checks. If North slipped there, the user first
        // objects and then corrects, and the board still counts as right the first time. That
        // gives 3 + 0 + 1 for the four boards.
        for (int board = 1; board < BoardsInRound; ++board) {
            practice.verder();
            QVERIFY(practice.enterRight());
        }
        practice.verder();
        QCOMPARE(practice.session().phase(), PracticeSession::Phase::RoundOver);
        QVERIFY2(
            practice.session().explanation().starts_with("Einde van oefenronde 1. Van de 4 spellen: 3 in één "
                                                         "keer goed, 0 zelf verbeterd, 1 met hulp."),
            practice.session().explanation().c_str());
    }

    // An empty tally marks the rows that end in a wrong verdict; they check instead that the board
    // is offered again. Correcting North's slip at the first go leaves the user with a clean
    // board, while repeating the slip and then mending it counts as corrected.
    void northsCorrectionIsCheckedByEastToo_data()
    {
        QTest::addColumn<bool>("correctedRight");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("tally");
        QTest::newRow("right, and East agrees") << true << "JA"
                                                << "Goed! Oost zag de fout"
                                                << "1 in één keer goed, 0 zelf verbeterd, 0 met hulp";
        QTest::newRow("right, and East refuses it") << true << "NEE"
                                                    << "Niet goed. De verbetering klopte"
                                                    << "";
        QTest::newRow("North's slip again, and East agrees") << false << "JA"
                                                             << "Niet goed. U voerde "
                                                             << "";
        QTest::newRow("North's slip again, refused, then right")
            << false << "NEE JA"
            << "Goed! Oost zag de fout"
            << "0 in één keer goed, 1 zelf verbeterd, 0 met hulp";
    }

    void northsCorrectionIsCheckedByEastToo()
    {
        QFETCH(bool, correctedRight);
        QFETCH(QString, answers);
        QFETCH(QString, verdict);
        QFETCH(QString, tally);
        // A series whose first round has North enter a trick too many on
        // East's board: the correction is the contract alone.
        std::string series;
        // With this slip the board, the pair and the direction are right, so after NEE the
        // contract and the result are all there is to enter. Another slip would need NEE first,
        // which enterContract does not press.
        for (int n = 0; series.empty(); ++n) {
            const std::string name = "verbetering" + std::to_string(n);
            if (dealRound(seedOfSeries(name), 0).northsSlip == Slip::Tricks)
                series = name;
        }
        const PracticeRound round = dealRound(seedOfSeries(series), 0);
        Practising practice(PracticePlace{.series = series, .boardIndex = round.eastsBoard});
        const PracticeSession& session = practice.session();
        practice.press(KeyCode::CancelButton);
        QCOMPARE(session.phase(), PracticeSession::Phase::Entering);
        // This presses the keys in the order the terminal asks for them: level, strain, a double
        // if there was one, then the result. A result of 0 is 'C' alone, and -2 is '-' followed by
        // 2. JA and the end of the message bring up East's summary, which the last line makes sure
        // of.
        const auto enterContract = [&practice, &session](const PlayedBoard& board) {
            const Contract& contract = board.contract;
            practice.press(digitKey(contract.level));
            practice.press(strainKey(contract.strain));
            if (contract.doubling != Doubling::None)
                practice.press(contract.doubling == Doubling::Doubled ? KeyCode::DoubletButton
                                                                      : KeyCode::RedoubletButton);
            if (board.result == 0)
                practice.press(KeyCode::ContractButton);
            else
                practice.press(board.result > 0 ? KeyCode::PlusButton : KeyCode::MinusButton);
            if (board.result != 0)
                practice.type(std::abs(board.result));
            practice.press(KeyCode::ConfirmButton);
            practice.timeOver();
            QCOMPARE(session.entry().awaiting(), ScoreEntry::Awaiting::EastsAnswer);
        };
        enterContract(correctedRight ? session.table() : northsEntry(round));
        // A NEE from East to a wrong correction opens the contract once more, and it is then
        // entered right before the next answer. A NEE to a right correction gives a verdict at
        // once, so nothing is entered again.
        for (const QString& answer : answers.split(' ')) {
            practice.press(answer == "JA" ? KeyCode::ConfirmButton : KeyCode::CancelButton);
            // Refused again: the user, North again, enters it right now.
            if (session.phase() == PracticeSession::Phase::Entering)
                enterContract(session.table());
        }
        QCOMPARE(session.phase(), PracticeSession::Phase::Verdict);
        QVERIFY2(session.explanation().starts_with(verdict.toStdString()), session.explanation().c_str());
        if (tally.isEmpty()) {
            // Not right: the board again, East's check of North's entry.
            practice.verder();
            // What comes back is North's first entry with its slip, not the correction the user
            // made: the whole exercise starts over.
            const auto shown = screenLines(session.screen());
            const auto north = screenLines(ScoreEntry(tableOf(round), northsEntry(round)).screen());
            QVERIFY2(
                shown == north, (shown[0] + " | " + shown[1] + " <> " + north[0] + " | " + north[1]).c_str());
            QVERIFY(practice.run.practicePlace()->tries.wrong);
            return;
        }
        QVERIFY2(
            practice.run.progressText().ends_with(tally.toStdString()), practice.run.progressText().c_str());
    }

    void aBreakAfterAVerdictComesBackAtTheBoardStillToDo()
    {
        Practising practice("club");
        practice.press(KeyCode::ConfirmButton);
        practice.press(KeyCode::ConfirmButton);
        QVERIFY(practice.followHints());
        // Judged right, VERDER not yet pressed: back at the next board.
        // Judged right by following the hints: right with help.
        QCOMPARE(practice.run.practicePlace(), (PracticePlace{"club", 0, 1, {.helped = 1}, {}}));
        // The place moves on as soon as the verdict is right, not when VERDER is pressed. After
        // the fourth board it is already the next round's start with the counts cleared, and
        // VERDER then changes nothing about it.
        for (int board = 1; board < 4; ++board) {
            practice.verder();
            QVERIFY(practice.followHints());
        }
        // The round done: back at the start of the next.
        QCOMPARE(practice.run.practicePlace(), (PracticePlace{"club", 1, 0, {}, {}}));
        practice.verder();
        QCOMPARE(practice.run.practicePlace(), (PracticePlace{"club", 1, 0, {}, {}}));
        for (const PracticePlace& place :
            {PracticePlace{"club", 0, 1, {.helped = 1}, {}}, PracticePlace{"club", 1, 0, {}, {}}})
            QVERIFY(PracticePlace::fromKept(place.kept()));
    }

    void theRoundScreenFitsWithTheLargestNumbers()
    {
        // Every round and pair the dealer gives, over many series and a
        // whole evening of the largest club.
        int lastRound = 0;
        int lastBoard = 0;
        int lastPair = 0;
        for (int seed = 0; seed < 100; ++seed) {
            // The largest club plays nine rounds, so nine indexes cover a whole evening there. In
            // a smaller club they run on into the next evening.
            for (int roundIndex = 0; roundIndex < 9; ++roundIndex) {
                PracticeSession session({.series = "s" + std::to_string(seed), .roundIndex = roundIndex});
                session.press(KeyCode::ConfirmButton);
                // A terminal line holds 16 characters. One JA has been pressed, so these are the
                // lines of the round and not yet those of the entry.
                for (const std::string& line : screenLines(session.screen()))
                    QVERIFY2(line.size() <= 16, line.c_str());
                const PracticeRound& round = session.round();
                QVERIFY(screenLines(session.screen())[1].find("NZ: " + std::to_string(round.northSouthPair))
                    != std::string::npos);
                lastRound = std::max(lastRound, round.round);
                lastBoard = std::max(lastBoard, round.lastBoard());
                lastPair = std::max(lastPair, round.eastWestPair);
            }
        }
        // The largest numbers came: round 9, board 36, pair 18.
        QCOMPARE(lastRound, 9);
        QCOMPARE(lastBoard, 36);
        QCOMPARE(lastPair, 18);
    }

    void theHintLeadsToARightEntryFromAnyMistake()
    {
        // From wherever random presses leave the entry, following the hint
        // enters the board as it was played.
        std::mt19937 random(20261217);
        // The random numbers come straight from the generator with a fixed seed and a remainder,
        // so the same presses are made on every platform. The library's distributions would not
        // promise that.
        for (int round = 0; round < 40; ++round) {
            Practising practice("hint" + std::to_string(round));
            practice.press(KeyCode::ConfirmButton);
            practice.press(KeyCode::ConfirmButton);
            // From 0 to 11 random inputs are made, so a clean start is among the cases. The loop
            // also stops when a verdict comes early.
            const int mistakes = static_cast<int>(random() % 12);
            for (int i = 0; i < mistakes && practice.session().phase() == PracticeSession::Phase::Entering;
                 ++i) {
                if (practice.session().entry().message().has_value())
                    practice.timeOver();
                else
                    practice.press(keyAt(1 + static_cast<int>(random() % LastKey)));
            }
            // Random keys may have completed an entry. VERDER then gives the board to do, the same
            // one after a wrong entry or the next after a right one, and the hints start from
            // there.
            if (practice.session().phase() == PracticeSession::Phase::Verdict)
                practice.verder();
            QVERIFY(practice.followHints());
            // The verdict opens the red pane, in view with the terminal on a small screen.
            QVERIFY2(practice.widgets().text(Widget::InstructionBox).starts_with("Goed! "),
                practice.widgets().text(Widget::InstructionBox).c_str());
        }
    }

    void theRedPaneSaysTheEveningsSeating_data()
    {
        // Series "zondagbridgeclub": a club of 5 tables, at table 4 the
        // first evening and at table 1 the next.
        QTest::addColumn<int>("roundIndex");
        QTest::addColumn<QString>("seating");
        const QString moves = QStringLiteral(" Noord-Zuid blijft de hele avond zitten; na elke ronde schuift "
                                             "Oost-West een tafel op en gaan de "
                                             "spellen een tafel terug.");
        // In the first round table 4 has the fourth set of four boards, from 3 x 4 + 1 = 13, and
        // pair 5 + 4 = 9. A round later the pair is one lower and the set one higher: pair 8 and
        // boards 17 to 20.
        QTest::newRow("the first round")
            << 0
            << "Een avond met 5 tafels (Mitchell); u zit aan tafel 4. Ronde 1 van 5: "
               "de spellen 13 tot en met 16. Paar 4 zit Noord-Zuid, paar 9 Oost-West."
                + moves;
        QTest::newRow("the next round: the pair from the table below, the boards from above")
            << 1
            << "Een avond met 5 tafels (Mitchell); u zit aan tafel 4. Ronde 2 van 5: de spellen 17 tot en "
               "met "
               "20. Paar 4 zit Noord-Zuid, paar 8 Oost-West."
                + moves;
        // Both numbers have come round by now. East-West went 9, 8, 7, 6 and then on to 10, and
        // the sets went 4, 5, 1, 2, 3, so the third set gives boards 9 to 12.
        QTest::newRow("the evening's last round") << 4
                                                  << "Een avond met 5 tafels (Mitchell); u zit aan tafel 4. "
                                                     "Ronde 5 van 5: de spellen 9 tot en met 12. "
                                                     "Paar 4 zit Noord-Zuid, paar 10 Oost-West."
                + moves;
        // Index 5 is the sixth round of a club that plays five an evening, so it opens a new
        // evening: round 1 again, and another table. The practice round's own number still runs on
        // and is 6.
        QTest::newRow("a new evening, at another table")
            << 5
            << "Een avond met 5 tafels (Mitchell); u zit aan tafel 1. Ronde 1 van 5: de spellen 1 tot en met "
               "4. "
               "Paar 1 zit Noord-Zuid, paar 6 Oost-West."
                + moves;
    }

    void theRedPaneSaysTheEveningsSeating()
    {
        QFETCH(int, roundIndex);
        QFETCH(QString, seating);
        PracticeSession session({.series = "zondagbridgeclub", .roundIndex = roundIndex});
        const QString paragraph
            = QStringLiteral("Zelf oefenen, reeks zondagbridgeclub, oefenronde %1.\r\r%2\r\r")
                  .arg(roundIndex + 1)
                  .arg(seating);
        QVERIFY2(QString::fromStdString(session.explanation()).startsWith(paragraph),
            qPrintable(QString::fromStdString(session.explanation())));
        // Told while the terminal shows the round, as its screen does.
        QVERIFY(session.press(KeyCode::ConfirmButton));
        QCOMPARE(session.phase(), PracticeSession::Phase::RoundShown);
        QVERIFY(QString::fromStdString(session.explanation()).startsWith(paragraph));
        // The row's text is also compared with the terminal's seating, so that the pane, the
        // screen and the expected words cannot drift apart.
        const SeatingScreen shown = seatingOf(session.round());
        QVERIFY(seating.contains(QStringLiteral("Ronde %1 van").arg(shown.round)));
        QVERIFY(seating.contains(
            QStringLiteral("de spellen %1 tot en met %2.").arg(shown.firstBoard).arg(shown.lastBoard)));
        QVERIFY(seating.contains(QStringLiteral("Paar %1 zit Noord-Zuid, paar %2 Oost-West.")
                                     .arg(shown.northSouthPair)
                                     .arg(shown.eastWestPair)));
    }

    void theKeyThePromptNamesIsTaken()
    {
        // From wherever random presses leave a board: where the prompt says
        // to press NEE, NEE is taken, and where the red pane says a key
        // waits for it, that key is taken after it; every NEE that takes
        // something back says what; a hint at East's check takes nothing back.
        std::mt19937 random(1207);
        // These counters keep the test from passing without having tested anything: the checks
        // stand behind conditions that random keys might never meet. The limits at the end have to
        // be met.
        int neeFirst = 0;
        int keyAfterNee = 0;
        for (int player = 0; player < 60; ++player) {
            PracticeSession session({.series = "nee" + std::to_string(player)});
            (void)session.press(KeyCode::ConfirmButton);
            (void)session.press(KeyCode::ConfirmButton);
            for (int input = 0; input < 300; ++input) {
                // At a verdict or at the round's end the keys are not taken, so VERDER is the only
                // way on. It uses up one of the 300 inputs.
                if (!session.keysTaken()) {
                    session.goOn();
                    continue;
                }
                // Only about one time in three is the message ended first. In the other cases a
                // key is pressed while it shows, which is a state the prompt has to handle as
                // well.
                if (session.entry().message().has_value() && random() % 3 == 0) {
                    session.messageOver();
                    continue;
                }
                if (random() % 10 == 0) {
                    session.askHint();
                    if (session.entry().awaiting() == ScoreEntry::Awaiting::EastsAnswer)
                        QVERIFY2(session.instruction().find("terug") == std::string::npos,
                            session.instruction().c_str());
                }
                const KeyCode key = keyAt(1 + static_cast<int>(random() % LastKey));
                const Screen before = session.screen();
                const bool taken = session.press(key);
                const std::string prompt = session.instruction();
                const std::string explanation = session.explanation();
                if (prompt.starts_with("Druk eerst op 'NEE'") || prompt.starts_with("Druk op 'NEE'")) {
                    // The promise is tried out on a copy, so the random walk itself is not steered
                    // by the prompt. When the pane says that the key waits for NEE, the same key
                    // is pressed on the copy after NEE and must now be accepted.
                    PracticeSession tried = session;
                    QVERIFY2(tried.press(KeyCode::CancelButton), prompt.c_str());
                    ++neeFirst;
                    if (explanation.find("neemt hem pas aan") != std::string::npos) {
                        QVERIFY(!taken);
                        QVERIFY2(tried.press(key), explanation.c_str());
                        ++keyAfterNee;
                    }
                }
                // The screen from before the press tells whether NEE took something back. A NEE
                // with which East ends the board is left out by the phase, since it leads to a
                // verdict and not back to the entry.
                if (taken && key == KeyCode::CancelButton
                    && session.phase() == PracticeSession::Phase::Entering && before != session.screen())
                    QVERIFY2(explanation.find("U drukte op NEE: ") != std::string::npos, explanation.c_str());
            }
        }
        QVERIFY(neeFirst > 50);
        QVERIFY(keyAfterNee > 50);
    }

    void aPassedOutBoardTakesEitherPair()
    {
        PracticeRound round;
        round.northSouthPair = 6;
        round.eastWestPair = 5;
        for (int i = 0; i < 4; ++i)
            round.boards[static_cast<std::size_t>(i)].board = 1 + i;
        round.boards[0].passedOut = true;
        // Each pair goes with the direction it really sits, so the terminal accepts both. The hint
        // must then ask for PAS in both cases and not have the pair taken back, as nobody declared
        // this board.
        for (const auto& [pair, direction] : {std::pair{KeyCode::SixButton, KeyCode::NZButton},
                 std::pair{KeyCode::FiveButton, KeyCode::OWButton}}) {
            ScoreEntry entry(tableOf(round));
            for (KeyCode key :
                {KeyCode::OneButton, KeyCode::ConfirmButton, pair, direction, KeyCode::ConfirmButton})
                entry.press(key);
            QCOMPARE(nextRightKey(round, round.boards[0], entry), std::optional(KeyCode::PassButton));
        }
    }

    void aScreenReaderHearsTheBoardTheScreenAndTheVerdict()
    {
        Practising practice("zondagbridgeclub");
        (void)practice.told();
        // The opening words were fetched and dropped just before, so what is told here is only
        // what these two presses changed.
        practice.press(KeyCode::ConfirmButton);
        practice.press(KeyCode::ConfirmButton);
        QCOMPARE(QString::fromStdString(practice.told()),
            QStringLiteral(
                "Spel 13: paar 9 zat Oost-West en speelde 3 sans atout. Het contract werd gemaakt met "
                "1 overslag. Voer dit spel in. Scherm: spel; paar"));
        // A key that does nothing: why, and the key to press instead, once.
        practice.press(KeyCode::NZButton);
        QCOMPARE(QString::fromStdString(practice.told()),
            QStringLiteral(
                "Die toets doet nu niets: de Telvora wacht op het spelnummer. Toets het spelnummer in "
                "met de cijfertoetsen"));
        // The next key takes that paragraph away: the board is not told
        // again, only the prompt as it was and the screen.
        practice.press(KeyCode::OneButton);
        // Only changes are told. The paragraph about the useless key has gone and the prompt is
        // back, so the prompt is told again, but the account of the board had not changed and is
        // left out.
        QCOMPARE(QString::fromStdString(practice.told()),
            QStringLiteral("Voer dit spel in. Scherm: spel 1; paar"));
        // NEE, typed as "n" for Noord perhaps: what it took back is told.
        practice.press(KeyCode::CancelButton);
        QCOMPARE(QString::fromStdString(practice.told()),
            QStringLiteral("U drukte op NEE: het spelnummer 1 is teruggenomen. Scherm: spel; paar"));
        practice.press(KeyCode::OneButton);
        QCOMPARE(QString::fromStdString(practice.told()), QStringLiteral("Scherm: spel 1; paar"));
        QVERIFY(practice.followHints());
        const QString verdict = QString::fromStdString(practice.told());
        // The 630 is 100 points for 3 sans atout (40 + 30 + 30), 30 for the overtrick and 500 for
        // a vulnerable game.
        QVERIFY2(verdict.contains(QStringLiteral("Goed! plus 630: 100 contractpunten")), qPrintable(verdict));
        QVERIFY(verdict.contains(QStringLiteral("Goed! Druk op VERDER voor het volgende spel")));
    }

    void theHintNamesItsKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("named");
        QTest::newRow("digit") << static_cast<int>(KeyCode::FourButton) << "'4'";
        // A suit's key bears a sign and no letters, so it is named in words. The other keys are
        // named by their own text between quotes.
        QTest::newRow("suit") << static_cast<int>(KeyCode::DiamondButton) << "het ruitenteken";
        QTest::newRow("sans atout") << static_cast<int>(KeyCode::SansButton) << "'SA'";
        QTest::newRow("redoublet") << static_cast<int>(KeyCode::RedoubletButton) << "'RD'";
        QTest::newRow("JA") << static_cast<int>(KeyCode::ConfirmButton) << "'JA'";
    }

    void theHintNamesItsKey()
    {
        QFETCH(int, key);
        QFETCH(QString, named);
        QCOMPARE(QString::fromStdString(keyInPrompt(keyAt(key))), named);
    }

    void randomPlayersSeeTheScreenTheSessionSays()
    {
        // Random presses of every key, VERDER, the hint and the message's
        // end: after each input the screen shows the session's lines, the
        // cursor blinks on their "_", the keys and buttons are those the
        // phase allows, and the tally never runs past the round.
        std::mt19937 random(4711);
        for (int player = 0; player < 150; ++player) {
            Practising practice("speler" + std::to_string(player));
            const Widgets& widgets = practice.widgets();
            for (int input = 0; input < 400; ++input) {
                // Of the 40 values, 25 are the keys, numbered from 1. A value for a message's end,
                // VERDER or the hint falls through to the next branches when that control is not
                // there: with no message and no VERDER or hint on the screen it becomes a cursor
                // tick. So an input is made in every pass.
                const unsigned choice = random() % 40;
                if (choice < 25)
                    practice.press(keyAt(1 + static_cast<int>(choice)));
                else if (choice < 29 && widgets.isTimerEnabled(Timer::LCDTimer))
                    practice.timeOver();
                else if (choice < 31 && widgets.isVisible(Widget::VerderButton))
                    practice.verder();
                else if (choice < 33 && widgets.isVisible(Widget::HintButton))
                    practice.hint();
                else if (choice < 36)
                    practice.tick(Timer::CursorTimer);
                else
                    practice.tick(Timer::FlashTimer);

                const PracticeSession& session = practice.session();
                // The practice beside the session has had the same inputs.
                QCOMPARE(practice.run.practicePlace(), std::optional(session.place()));
                const std::optional<Widgets::Place> cursor = practice.run.blinkingCursor();
                // Both sides go through asRead(), so the comparison does not depend on how the
                // cursor and the blanks at the end are shown. The cursor gets its own check below:
                // its position counts from 1 and must lie within the text.
                const auto shown = asRead(screenLines(widgets, cursor));
                const auto said = asRead(screenLines(session.screen()));
                QVERIFY2(shown == said,
                    (shown[0] + " | " + shown[1] + " <> " + said[0] + " | " + said[1]).c_str());
                if (cursor) {
                    const std::string& text = widgets.text(cursor->area);
                    QVERIFY(cursor->position >= 1 && cursor->position <= text.size());
                }
                // The buttons and the keypad follow from the phase, and the timer runs exactly
                // while the practice has a message with a duration. A widget forgotten after a
                // change of phase is caught here on the very input that caused it.
                QCOMPARE(widgets.isVisible(Widget::VerderButton), session.verderShown());
                QCOMPARE(widgets.isVisible(Widget::HintButton), session.keysTaken());
                QCOMPARE(widgets.isKeyEnabled(KeyCode::ConfirmButton), session.keysTaken());
                QCOMPARE(widgets.isTimerEnabled(Timer::LCDTimer), session.messageSeconds().has_value());
                QVERIFY(!widgets.isVisible(Widget::InfoBox));
                const PracticePlace place = practice.run.practicePlace().value();
                // At a verdict the place may already be the next board's, with this one counted,
                // so the number done can equal the number of the board shown but may not pass it.
                QVERIFY(place.tally.done() <= practice.run.progress().board);
                // Wherever the user leaves, the page can bring them back.
                QVERIFY2(PracticePlace::fromKept(place.kept()), place.kept().c_str());
            }
        }
    }
};

// This main makes no application object, so no event loop runs and no timer fires by itself: the
// tests tick them by hand. The moc file has to be included below because the class with Q_OBJECT
// is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(PracticeSessionTest)
#include "test_practice_session.moc"
