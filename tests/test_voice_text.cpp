// What a screen reader is to say for the terminal's abbreviations, in the
// prompts, on the screen and as the keys' names.

#include "speech/spoken_screen.h"
#include "speech/voice_text.h"
#include "terminal/key_set.h"

#include <QTest>

using namespace telvora;

// Lets a test table keep a Screen in its column and QFETCH take it out again; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(telvora::Screen)

class VoiceTextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds its tests by these slots: one ending in _data fills a table, and the slot of
    // the same name without it runs once for each row.
    void text_data();
    void text();
    void keysAreNamedAsTheTextsSayThem();
    void screen_data();
    void screen();
};

void VoiceTextTest::text_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a key in quotes") << "Druk op 'OW'"
                                     << "Druk op Oost-West";
    QTest::newRow("several keys") << "Druk op '1', gevolgd door 'OW' en 'JA'"
                                  << "Druk op 1, gevolgd door Oost-West en JA";
    QTest::newRow("a letter key") << "Druk op 'D' voor doublet"
                                  << "Druk op Doublet voor doublet";
    // A plus with no number after it stays a sign; in "+1" further down it is read as "plus".
    QTest::newRow("a sign key alone") << "Druk op '+'"
                                      << "Druk op +";
    QTest::newRow("the pair on the screen") << "PAAR: 1 NZ"
                                            << "PAAR: 1 Noord-Zuid";
    QTest::newRow("the seating") << "  NZ: 1   OW: 2"
                                 << "  Noord-Zuid: 1   Oost-West: 2";
    // The plus inside C+RES belongs to the abbreviation and is not read as a sign. The suit sign
    // stands against its level, so its word needs a space put in: "4 harten".
    QTest::newRow("contract and result")
        << QString::fromUtf8("C+RES: 4\u2665  +1") << "Contract en resultaat: 4 harten  plus 1";
    QTest::newRow("no trump after its level") << "C+RES: 3SA  ="
                                              << "Contract en resultaat: 3 Sans atout  =";
    QTest::newRow("no trump apart") << "3 SA"
                                    << "3 Sans atout";
    QTest::newRow("a score below") << QString::fromUtf8("SPEL 3,3\u2660  -2") << "SPEL 3,3 schoppen  min 2";
    // The dash stands between two digits here, so it is not the minus that turns -2 into "min 2"
    // in the row before.
    QTest::newRow("a range keeps its dash") << "  RONDE 1, 1-4"
                                            << "  RONDE 1, 1-4";
    // SAMEN starts with SA and DOOR with D: an abbreviation must stay as it is when more letters
    // adjoin it.
    QTest::newRow("words that hold an abbreviation") << "DOOR OOST SAMEN"
                                                     << "DOOR OOST SAMEN";
    // Telvora-methode names no key, so its quotes stay, where those around 'OW' are dropped.
    QTest::newRow("a quoted word stays quoted") << "de 'Telvora-methode' werkt"
                                                << "de 'Telvora-methode' werkt";
    QTest::newRow("empty") << ""
                           << "";
}

void VoiceTextTest::text()
{
    QFETCH(QString, shown);
    QTEST(QString::fromStdString(spokenText(shown.toStdString())), "spoken");
}

// Ties two sources together: what spokenText makes of a key's label, and the name stored for that
// key. Case is levelled, as only the wording has to agree.
void VoiceTextTest::keysAreNamedAsTheTextsSayThem()
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyInfo& info = keyInfo(keyAt(code));
        QCOMPARE(QString::fromStdString(spokenText(info.label)).toLower(),
            QString::fromUtf8(info.spoken).toLower());
    }
}

void VoiceTextTest::screen_data()
{
    // Screens beyond the round's own, which the round's transcript shows in
    // words step by step.
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("spoken");
    // The values are, in order, the board, the pair, whether it sits Noord-Zuid, whether the board
    // was passed, the contract and the result, then the score: -3 is read as "3 down", -2600 as
    // "min 2600".
    QTest::newRow("redoubled and down")
        << Screen(SummaryScreen{{12, 17, true, false, {4, Strain::Spades, Doubling::Redoubled}, -3}, -2600})
        << "spel 12, 4 schoppen geredoubleerd 3 down; door paar 17 Noord-Zuid, min 2600";
    QTest::newRow("no trump doubled, made")
        << Screen(ContractScreen{.board = 9,
               .pair = 10,
               .northSouth = false,
               .passed = false,
               .level = 3,
               .strain = Strain::NoTrump,
               .doubling = Doubling::Doubled,
               .mark = 'C',
               .tricks = {}})
        << "contract en resultaat: 3 sans atout gedoubleerd, contract; spel 9, paar 10 Oost-West";
    QTest::newRow("the longest summary")
        << Screen(
               SummaryScreen{{10, 15, false, false, {7, Strain::NoTrump, Doubling::Redoubled}, -13}, -7600})
        << "spel 10, 7 sans atout geredoubleerd 13 down; door paar 15 Oost-West, min 7600";
    // With passed set, the level, strain and mark go unread and "pas" takes the contract's place.
    QTest::newRow("passed out") << Screen(ContractScreen{.board = 9,
        .pair = 6,
        .northSouth = true,
        .passed = true,
        .level = 0,
        .strain = {},
        .doubling = Doubling::None,
        .mark = 0,
        .tricks = {}}) << "contract en resultaat: pas; spel 9, paar 6 Noord-Zuid";
    QTest::newRow("a passed-out summary")
        << Screen(SummaryScreen{{9, 6, true, true, {}, 0}, 0}) << "spel 9, pas; door paar 6 Noord-Zuid, 0";
    QTest::newRow("a message") << Screen(MessageScreen{ScreenMessage::WrongDirection}) << "contrazit!";
    QTest::newRow("refused") << Screen(MessageScreen{ScreenMessage::Refused}) << "ongeldig!";
    // The pair is still empty, yet its label is spoken; the direction, empty too, adds nothing.
    QTest::newRow("a two-digit board typed")
        << Screen(BoardAndPairScreen{.board = "12", .boardConfirmed = false, .pair = {}, .northSouth = {}})
        << "spel 12; paar";
    QTest::newRow("blank") << Screen(BlankScreen{}) << "";
}

void VoiceTextTest::screen()
{
    QFETCH(Screen, screen);
    QTEST(QString::fromStdString(spokenScreen(screen)), "spoken");
}

QTEST_APPLESS_MAIN(VoiceTextTest)
#include "test_voice_text.moc"
