// The words of the tutorial and of practice keep to the glossary
// (docs/words.md) where a machine can tell: no text either shows holds a
// form the glossary avoids, and the forms it uses instead are there to see.

#include "practice/entry_words.h"
#include "practice/practice_session.h"
#include "practice/practice_words.h"
#include "tutorial/texts.h"
#include "tutorial/tutorial.h"
#include "tutorial_run.h"
#include "widgets/windows1252.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

using namespace telvora;
using namespace telvora::testing;

namespace {

// Takes UTF-8 and keeps it as a QString. The set drops repeats, so callers may add the same pane
// after every input, and the length is passed along because a string_view need not end in a null.
// Empty texts are left out.
void addText(std::set<QString>& texts, std::string_view utf8)
{
    if (!utf8.empty())
        texts.insert(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

/// Every text of the tutorial: its texts as written, and the panes and the
/// info box as the whole round shows them.
std::set<QString> tutorialTexts()
{
    std::set<QString> texts;
    for (const std::string_view text :
        {texts::Welcome, texts::Contact, texts::T1, texts::T2, texts::T3, texts::T4, texts::T5, texts::T6,
            texts::T7, texts::T8, texts::T9, texts::T10, texts::T11, texts::T12, texts::T13, texts::T14,
            texts::T15, texts::T16, texts::T17, texts::T18, texts::T19, texts::T20, texts::T21, texts::T22,
            texts::T23, texts::T24, texts::T25, texts::T26, texts::T27, texts::T28, texts::T29, texts::T30,
            texts::T31, texts::T32, texts::T33, texts::T34, texts::T35, texts::T36})
        addText(texts, text);
    addText(texts, texts::welcome(Pointer::Finger));
    addText(texts, texts::t1(TerminalPlace::Above));
    // Two pointers times two places give four scripts, so a wording that depends on either one is
    // collected. The steps hold their strings in the terminal's own encoding, hence toUtf8 before
    // addText.
    for (const Pointer pointer : {Pointer::Mouse, Pointer::Finger}) {
        for (const TerminalPlace place : {TerminalPlace::Right, TerminalPlace::Above}) {
            for (const event& step : roundScript({.pointer = pointer, .terminal = place})) {
                addText(texts, toUtf8(step.Info));
                addText(texts, toUtf8(step.Prompt));
            }
        }
    }
    // The scripts alone do not give what a pane shows during play, so a whole round is played and
    // the three areas are read after each action.
    TutorialRun run;
    for (const Action& action : happyPath()) {
        run.perform(action);
        for (const Widget pane : {Widget::InstructionBox, Widget::InstructionBox2, Widget::InfoBox})
            addText(texts, toUtf8(run.widgets().text(pane)));
    }
    return texts;
}

void addPractice(std::set<QString>& texts, const PracticeSession& session)
{
    addText(texts, session.explanation());
    addText(texts, session.instruction());
}

/// Drives `session` by `keys` ("time": the message ends; "hint": "Welke
/// toets?"), keeping what it says after each.
void play(std::set<QString>& texts, PracticeSession session, std::string_view keys)
{
    // The braces matter: with parentheses this line would declare a function instead of a stream.
    std::istringstream words{std::string(keys)};
    for (std::string word; words >> word;) {
        // "hint" and "time" are no keys, so they are tested before the word goes to actions(),
        // whose first action is taken as the key to press. The result of the press is ignored,
        // because a refused key leaves words worth collecting too.
        if (word == "hint")
            session.askHint();
        else if (word == "time")
            session.messageOver();
        else
            (void)session.press(actions(word).front().key);
        addPractice(texts, session);
    }
}

/// What practice says: every objection and a key NEE mends, the hints, the
/// scores and verdicts of many boards, and random players of whole rounds.
std::set<QString> practiceTexts()
{
    std::set<QString> texts;
    // Series "zondagbridgeclub": boards 13 to 16, pairs 4 (North-South)
    // and 9 (East-West); board 13 is 3 sans atout +1 by pair 9.
    for (const std::string_view keys : {"JA JA 2 JA 1 3 JA 7 NZ JA 9 NZ JA hint time hint NEE OW JA 8 time",
             "JA JA 1 3 JA 9 OW JA 7 diamonds + 1 time - hint NEE NEE NEE 5 hearts + 3 time hint 1 NEE NEE "
             "NEE NEE 2 hearts - 9 time",
             "JA JA 1 3 JA 9 OW JA 6 spades + 2 time NEE NEE NEE hint PAS hint NEE 3 SA C JA time hint NEE",
             "JA JA 1 3 JA 9 OW JA 3 clubs D RD + 1 JA time hint NEE NEE NEE NEE NEE NEE NEE NEE NEE hint"})
        play(texts, PracticeSession({.series = "zondagbridgeclub"}), keys);
    // East's check of a board North entered, with each slip.
    for (int n = 0; n < 40; ++n) {
        // The round is dealt here only to learn which board East checks; the session then starts
        // at that board. JA and NEE each get a session of their own, so that the first answer does
        // not change what the second one meets.
        const std::string series = "oost" + std::to_string(n);
        const PracticeRound round = dealRound(seedOfSeries(series), 0);
        for (const std::string_view keys : {"hint JA", "hint NEE"})
            play(texts, PracticeSession({.series = series, .boardIndex = round.eastsBoard}), keys);
    }
    // Every vulnerability, direction, contract and some results.
    for (int board = 1; board <= 4; ++board) {
        // The loops make 4 boards x 2 directions x 7 levels x 5 strains x 3 doublings x 6 results
        // = 5040 played boards, each put into words twice. The results run from the most
        // undertricks to the most overtricks of the level, with the values around 0 between them.
        for (const bool northSouth : {true, false}) {
            for (int level = 1; level <= 7; ++level) {
                for (int strain = 0; strain < 5; ++strain) {
                    for (const Doubling doubling : {Doubling::None, Doubling::Doubled, Doubling::Redoubled}) {
                        for (const int result :
                            {-mostUndertricks(level), -2, -1, 0, 1, mostOvertricks(level)}) {
                            const PlayedBoard played{board, northSouth ? 1 : 2, northSouth, false,
                                {level, static_cast<Strain>(strain), doubling}, result};
                            addText(texts, tableInWords(played));
                            addText(texts, rightEntryInWords(played));
                        }
                    }
                }
            }
        }
        // A board without a contract has no level, strain or result to vary, so once per board
        // number is enough. It has pair 0, an empty contract and the flag set that is false for
        // the played boards above.
        addText(texts, rightEntryInWords({board, 0, true, true, {}, 0}));
        addText(texts, tableInWords({board, 0, true, true, {}, 0}));
    }
    // Random players, with the hint now and then.
    std::mt19937 random(31);
    // One generator with a fixed seed serves the 30 players in turn, so they differ from each
    // other while each run of the test repeats the same 12000 inputs. A failure can therefore be
    // reproduced.
    for (int player = 0; player < 30; ++player) {
        PracticeSession session({.series = "woord" + std::to_string(player)});
        for (int input = 0; input < 400; ++input) {
            // Of 30 choices, 0 to 24 press keys 1 to 25, 25 and 26 end the message, 27 goes on and
            // 28 and 29 ask the hint. A draw of 24, for example, presses key 25.
            const unsigned choice = random() % 30;
            if (choice < 25)
                (void)session.press(keyAt(1 + static_cast<int>(choice)));
            else if (choice < 27)
                session.messageOver();
            else if (choice < 28)
                session.goOn();
            else
                session.askHint();
            addPractice(texts, session);
        }
    }
    return texts;
}

// Collecting is slow and each data row needs the texts, so the set is built at the first call and
// shared by both tests afterwards.
const std::set<QString>& allTexts()
{
    static const std::set<QString> all = [] {
        std::set<QString> texts = tutorialTexts();
        // merge moves the nodes over; texts the tutorial already has stay behind in the temporary
        // set and go with it.
        texts.merge(practiceTexts());
        return texts;
    }();
    return all;
}

} // namespace

// The two tests lean on each other: the first would also pass if the texts to search were never
// collected, and the second shows that the places where an avoided form could stand are among
// them.
class GlossaryTest : public QObject {
    Q_OBJECT

private slots:
    void noTextHoldsAFormAvoided_data()
    {
        QTest::addColumn<QString>("avoided");
        QTest::addColumn<QString>("instead");
        // The row is named after the form to use, so a failing row tells at once what to write
        // instead. Names must differ, which is why the two rows about a passed-out board are
        // worded differently.
        const auto row = [](const char* avoided, const char* instead) {
            QTest::newRow(instead) << QString::fromUtf8(avoided) << QString::fromUtf8(instead);
        };
        // The patterns are case-sensitive and this one matches whole words: "oost" is caught,
        // while "Oost" and "noordelijk" are not.
        row(R"(\b(noord|oost|zuid|west)\b)", "a seat with a capital: Oost, Noord-Zuid");
        row(R"(\bNoord/Zuid\b|\bOost/West\b|\bnoordzuid\b|\boostwest\b)", "Noord-Zuid, Oost-West");
        row(R"(\bin de richting (NZ|OW|Noord-Zuid|Oost-West)\b)", "zat Noord-Zuid, zat Oost-West");
        row(R"(\b(NZ|OW) (te )?(zit|zat|zitten|zaten)\b)",
            "where a pair sits in words, not the keys' letters");
        row(R"(niet geboden)", "rondgepast");
        row(R"(\bwerd er gepast\b|\b(een|het) gepast spel\b)", "rondgepast, of a board");
        row(R"(\bhoogstens 0\b)", "bij 7 kan er geen overslag bij");
        // Catches "deelscorepremie (kwetsbaar" and "deelscorepremie (niet kwetsbaar". The
        // manchepremie does carry that addition, and the second test looks for both of its forms.
        row(R"(deelscorepremie \((niet )?kwetsbaar)", "vulnerability only beside a part it changes");
        // "Druk 'NEE'" and "Druk NEE" match; "Druk op 'NEE'" does not, since "op" stands between
        // the verb and the quote.
        row(R"(\bDruk '|\bdruk '|\bDruk NEE\b|\bDruk JA\b)", "Druk op 'NEE'");
        row(R"(laatste invoer terug)", "what NEE takes back, by name");
        row(R"(\bgecontreerd\b|\bcontre\b)", "gedoubleerd");
        row(R"(\bonderslag(en)?\b)", "down");
        row(R"(\bsans-atout\b|\bSans Atout\b)", "sans atout");
    }

    void noTextHoldsAFormAvoided()
    {
        QFETCH(QString, avoided);
        const QRegularExpression form(avoided);
        // A malformed pattern matches nothing, so without this check a typing error in a row would
        // pass as a clean result.
        QVERIFY(form.isValid());
        // The row ends at the first text that matches, so after mending one text run it again to
        // find the next.
        for (const QString& text : allTexts()) {
            const QRegularExpressionMatch found = form.match(text);
            QVERIFY2(!found.hasMatch(), qPrintable("\"" + found.captured() + "\" in: " + text));
        }
    }

    void theFormsUsedInsteadAreSeen_data()
    {
        // Each is there to see, so that the forms avoided are looked for
        // where they would stand.
        QTest::addColumn<QString>("used");
        // These are plain substrings, compared with case and punctuation: "deelscorepremie." needs
        // its full stop, which shows the premium written without a vulnerability after it.
        for (const char* used :
            {"Oost controleert de invoer weer", "zat Oost-West", "zat Noord-Zuid", "rondgepast",
                "Bij 7 kan er geen overslag bij", "kunnen er hoogstens 2 overslagen bij",
                "manchepremie (kwetsbaar)", "manchepremie (niet kwetsbaar)", "deelscorepremie.",
                "Druk op 'NEE' om terug te gaan", "U drukte op NEE: ", "Druk eerst op 'NEE' om het '+' terug",
                "Druk als Oost op 'NEE'", "Druk als Oost op 'JA'", "op het scherm staat ", "2 down"})
            QTest::newRow(used) << QString::fromUtf8(used);
    }

    void theFormsUsedInsteadAreSeen()
    {
        QFETCH(QString, used);
        const auto& texts = allTexts();
        // One text holding the form is enough; which screen it came from is not checked.
        QVERIFY(std::ranges::any_of(texts, [&used](const QString& text) { return text.contains(used); }));
    }
};

QTEST_APPLESS_MAIN(GlossaryTest)
#include "test_glossary.moc"
