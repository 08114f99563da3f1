// Practice on one's own in the window: started from the welcome or the
// command line, boards entered by mouse and by keyboard, the verdicts, the
// hint, every prompt whole in the blue pane, and a round played to its end.

#include "application.h"
#include "practice/practice_deal.h"
#include "window_driver.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <random>
#include <set>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// The series whose first round the tests know: round 4, pairs 6 NZ and 5
/// OW, boards 13 to 16.
const std::string series = "bridgeclub";

bool shown(const WindowDriver& driver, const char* name)
{
    const QWidget* widget = driver.find(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisible();
}

/// Types a key's character, as a user without a mouse presses it.
void type(WindowDriver& driver, KeyCode key)
{
    QTest::keyClick(driver.handle(), keyInfo(key).shortcut);
}

/// Types the keys' characters one after another: "jj13j" is JA, JA, 1, 3, JA.
void typeAll(WindowDriver& driver, const char* characters)
{
    for (; *characters != '\0'; ++characters)
        QTest::keyClick(driver.handle(), *characters);
}

/// Clicks a key's region, as a user with a mouse presses it.
void click(WindowDriver& driver, KeyCode key)
{
    driver.clickAt(driver.centreOf(QString::fromLatin1(keyInfo(key).name)));
}

/// Enters the board being asked as it was played, pressing each key with
/// `press`, letting every message's time pass; stops at the verdict. The
/// entry is followed beside the window's, key by key as the terminal takes
/// them, for the right key to come from it.
bool enterRight(WindowDriver& driver, void (*press)(WindowDriver&, KeyCode))
{
    const std::optional<AskedBoard> asked = driver.window().session().askedBoard();
    if (!asked)
        return false;
    const TableRound table = tableOf(asked->round);
    ScoreEntry entry = asked->eastsCheck ? ScoreEntry(table, northsEntry(asked->round)) : ScoreEntry(table);
    for (int presses = 0; presses < 40 && !shown(driver, "VerderButton"); ++presses) {
        if (entry.message().has_value()) {
            if (!driver.clock().fire(QStringLiteral("LCDTimer")))
                return false;
            entry.messageOver();
            continue;
        }
        const auto key = nextRightKey(asked->round, asked->table, entry);
        if (!key)
            return false;
        press(driver, *key);
        entry.press(*key);
    }
    // The verdict: VERDER leads on.
    return shown(driver, "VerderButton");
}

/// The board the settings hold as the one to go on with, read afresh: 0 to
/// 3 in its round, or -1 for none.
int keptBoard()
{
    const std::optional<PracticePlace> kept
        = PracticePlace::fromKept(QSettings().value("oefenen/plaats").toString().toStdString());
    return kept ? kept->boardIndex : -1;
}

QString practiceScreenshotPath()
{
    return QStringLiteral(TELVORA_PRACTICE_SCREENSHOT);
}

} // namespace

class TestWindowPractice : public QObject {
    Q_OBJECT

private slots:
    void theWelcomeOffersPractice()
    {
        WindowDriver driver;
        QVERIFY(shown(driver, "PracticeButton"));
        QVERIFY(!shown(driver, "HintButton"));
        auto* button = qobject_cast<QPushButton*>(driver.find(QStringLiteral("PracticeButton")));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Zelf oefenen"));
        // Beside OK, on the same row, whole inside the window.
        const QWidget* ok = driver.find(QStringLiteral("BoxOKButton"));
        QCOMPARE(button->geometry().top(), ok->geometry().top());
        QVERIFY(button->geometry().right() < ok->geometry().left());
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());

        driver.clickAt(driver.centreOf(QStringLiteral("PracticeButton")));
        QVERIFY(!shown(driver, "InfoBox"));
        QVERIFY(!shown(driver, "PracticeButton"));
        QVERIFY(shown(driver, "HintButton"));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .startsWith(QStringLiteral("Zelf oefenen, reeks ")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")), QStringLiteral("Zet de Telvora aan"));
        // Every key takes presses, and none flashes.
        QCOMPARE(driver.enabled().split(QLatin1Char(' ')).size(), LastKey);
        QVERIFY(driver.window().session().flashingKeys() == KeySet{});
    }

    void theCommandLineNamesTheSeries_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("named");
        const QString program = QStringLiteral("virtuele-telvora");
        QTest::newRow("none") << QStringList{program} << false << QString();
        QTest::newRow("new series") << QStringList{program, QStringLiteral("--oefenen")} << true << QString();
        QTest::newRow("named") << QStringList{program, QStringLiteral("--oefenen"), QStringLiteral("club")}
                               << true << QStringLiteral("club");
        QTest::newRow("with =") << QStringList{program, QStringLiteral("--oefenen=club")} << true
                                << QStringLiteral("club");
        QTest::newRow("an option after it")
            << QStringList{program, QStringLiteral("--oefenen"), QStringLiteral("--other")} << true
            << QString();
    }

    void theCommandLineNamesTheSeries()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asked);
        QFETCH(QString, named);
        const auto series = practiceSeries(arguments);
        QCOMPARE(series.has_value(), asked);
        if (series)
            QCOMPARE(QString::fromStdString(*series), named);
    }

    void aBoardEnteredRightByMouseIsCalledRight()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        QVERIFY(
            driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("reeks bridgeclub")));
        click(driver, KeyCode::ConfirmButton);
        QCOMPARE(driver.screenLines(),
            (QStringList{QStringLiteral("  RONDE 4, 13-16"), QStringLiteral("  NZ: 6   OW: 5")}));
        click(driver, KeyCode::ConfirmButton);
        QCOMPARE(driver.screenLines(), (QStringList{QStringLiteral("SPEL: _"), QStringLiteral("PAAR: ")}));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .startsWith(QStringLiteral("Oefenspel 1 van 4: 0 zonder hulp goed, 0 met hulp.")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")), QStringLiteral("Voer dit spel in"));

        // The first board, 3 sans atout +1 by pair 5 East-West: its
        // summary on the screen, two-digit board and all.
        QVERIFY(enterRight(driver, click));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("Goed! ")));
        QCOMPARE(driver.screenLines().at(0), QStringLiteral(" INVOER COMPLEET"));
        QVERIFY(shown(driver, "VerderButton"));
        QVERIFY(!shown(driver, "HintButton"));
        QCOMPARE(driver.enabled(), QStringLiteral("VERDER"));
        writeScreenshot(driver);

        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .startsWith(QStringLiteral("Oefenspel 2 van 4: 1 zonder hulp goed, 0 met hulp.")));
        QCOMPARE(driver.screenLines().at(0), QStringLiteral("SPEL: _"));
    }

    void theSummaryShowsTheSuitInItsField()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        // Switched on, board 13, pair 6 North-South, 4 hearts +1.
        typeAll(driver, "jj13j6zj4h+1");
        // Level, suit and result in their own fields over the first line,
        // as the tutorial draws them.
        QCOMPARE(driver.screenLines().at(0), QStringLiteral("C+RES: "));
        QCOMPARE(driver.overlays(), QStringLiteral("ContractNr 4; ContractSymbol ♥; Resultaat +1_"));
        type(driver, KeyCode::ConfirmButton);
        QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
        // Board 13 is vulnerable for both sides: 4 hearts +1 makes 650.
        QCOMPARE(driver.screenLines(),
            (QStringList{QStringLiteral("SPEL13,4   +1"), QStringLiteral("door 6 NZ  +650")}));
        QCOMPARE(driver.overlays(), QStringLiteral("ContractSymbol ♥"));
    }

    void aWrongBoardIsOfferedAgain()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        // 3 sans atout made exactly by pair 6, where pair 5 made one more.
        typeAll(driver, "jj13j6zj3acj");
        QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
        type(driver, KeyCode::ConfirmButton);
        const QString verdict = driver.plainText(QStringLiteral("InstructionBox"));
        QVERIFY2(verdict.contains(
                     QStringLiteral("Niet goed. U voerde paar 6 Noord-Zuid in; aan tafel speelde paar 5 "
                                    "Oost-West het contract. U voerde 3 sans atout precies in")),
            qPrintable(verdict));
        QVERIFY(verdict.contains(QStringLiteral("Oost had bij de controle op NEE moeten drukken")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")),
            QStringLiteral("Niet goed. Druk op VERDER om dit spel opnieuw in te voeren"));

        // The verdict gives the right entry and its score before the board
        // comes again.
        QVERIFY2(
            verdict.contains(QStringLiteral("De goede invoer: spel 13, paar 5 Oost-West, 3 sans atout met 1 "
                                            "overslag. De score is +630: ")),
            qPrintable(verdict));

        // The same board again; right now, it counts as right with help.
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .startsWith(QStringLiteral("Oefenspel 1 van 4: 0 zonder hulp goed, 0 met hulp.")));
        QVERIFY(enterRight(driver, type));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("Goed! ")));
        // The verdict ends with the tally.
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .endsWith(QStringLiteral("Oefenspel 1 van 4: 0 zonder hulp goed, 1 met hulp.")));
    }

    void theHintLightsTheNextRightKey()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        type(driver, KeyCode::ConfirmButton);
        type(driver, KeyCode::ConfirmButton);
        type(driver, KeyCode::TwoButton); // board 2 is not in the round
        // Enter on the focused button asks, as a click does.
        driver.find(QStringLiteral("HintButton"))->setFocus();
        QTest::keyClick(driver.handle(), Qt::Key_Return);
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")),
            QStringLiteral("Druk op 'NEE' (op het toetsenbord: n): neem het spelnummer 2 terug"));
        QCOMPARE(driver.window().session().flashingKeys(), KeySet(KeyCode::CancelButton));
        QVERIFY(driver.clock().fire(QStringLiteral("FlashTimer")));
        QCOMPARE(driver.window().widgets().penMode(KeyCode::CancelButton), PenMode::Xor);
        // The hint lasts until the next key.
        type(driver, KeyCode::CancelButton);
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")), QStringLiteral("Voer dit spel in"));
        QVERIFY(driver.clock().fire(QStringLiteral("FlashTimer")));
        QCOMPARE(driver.window().widgets().penMode(KeyCode::CancelButton), PenMode::Nop);

        // '?' asks too, wherever the focus is.
        QTest::keyClick(driver.handle(), '?');
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")),
            QStringLiteral("Druk op '1' (op het toetsenbord: 1): een cijfer van het spelnummer"));
        QCOMPARE(driver.window().session().flashingKeys(), KeySet(KeyCode::OneButton));
    }

    void aWholeRoundEndsAndAnotherFollows()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        type(driver, KeyCode::ConfirmButton);
        type(driver, KeyCode::ConfirmButton);
        for (int board = 1; board <= 4; ++board) {
            QVERIFY(enterRight(driver, type));
            QVERIFY(driver.act(QStringLiteral("VERDER")));
        }
        QCOMPARE(driver.screenLines().at(0), QStringLiteral("   EINDE RONDE"));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .contains(QStringLiteral(
                        "U hebt 4 van de 4 spellen zonder hulp in één keer goed ingevoerd, en 0 met hulp.")));
        const PracticeRound first = driver.window().session().askedBoard()->round;
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY(driver.window().session().askedBoard()->round != first);
        QVERIFY(driver.screenLines().at(0).startsWith(QStringLiteral("  RONDE ")));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("oefenronde 2.")));
    }

    void practiceGoesOnAfterARestart()
    {
        // The settings of the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        {
            WindowDriver driver;
            driver.window().open(std::nullopt);
            driver.clickAt(driver.centreOf(QStringLiteral("PracticeButton")));
            typeAll(driver, "jj");
            QVERIFY(enterRight(driver, type));
            QVERIFY(driver.act(QStringLiteral("VERDER")));
            QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                        .startsWith(QStringLiteral("Oefenspel 2 van 4: 1 zonder hulp goed, 0 met hulp.")));
        }
        const PracticePlace kept
            = *PracticePlace::fromKept(QSettings().value("oefenen/plaats").toString().toStdString());
        QCOMPARE(kept.boardIndex, 1);

        // The program again, left while practising: practice where it was.
        {
            WindowDriver again;
            again.window().open(std::nullopt);
            QVERIFY(!shown(again, "InfoBox"));
            QCOMPARE(again.window().session().practicePlace(), kept);
        }
        // Left in the tutorial: the welcome first, then practice where it was.
        QSettings().setValue("oefenen/bezig", false);
        WindowDriver again;
        again.window().open(std::nullopt);
        QVERIFY(shown(again, "InfoBox"));
        again.clickAt(again.centreOf(QStringLiteral("PracticeButton")));
        QVERIFY(again.plainText(QStringLiteral("InstructionBox"))
                    .startsWith(QStringLiteral("Oefenspel 2 van 4: 1 zonder hulp goed, 0 met hulp.")));
        QCOMPARE(again.window().session().practicePlace(), kept);

        // A link to the same series, written otherwise, goes on there too;
        // another series starts anew.
        WindowDriver sameSeries;
        sameSeries.window().open(kept.series == "abc" ? "ABC" : " " + kept.series + "!");
        QCOMPARE(sameSeries.window().session().practicePlace(), kept);
        WindowDriver otherSeries;
        otherSeries.window().open("Club 7");
        QCOMPARE(otherSeries.window().session().practicePlace(), (PracticePlace{"club7", 0, 0, 0}));
        QSettings().clear();
    }

    void eachBoardRecordedIsKeptWhileTheWindowStaysOpen()
    {
        // The settings of the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        WindowDriver driver;
        driver.window().open(std::nullopt);
        driver.clickAt(driver.centreOf(QStringLiteral("PracticeButton")));
        typeAll(driver, "jj");
        QTRY_COMPARE_WITH_TIMEOUT(keptBoard(), 0, patienceMs);
        for (int board = 1; board < 4; ++board) {
            QVERIFY(enterRight(driver, type));
            QTRY_COMPARE_WITH_TIMEOUT(keptBoard(), board, patienceMs);
            QVERIFY(driver.act(QStringLiteral("VERDER")));
        }
        QVERIFY(driver.window().isVisible());
        QSettings().clear();
    }

    void everyPromptFitsTheBluePane()
    {
        // The blue pane has no scroll bar: whatever practice prompts, the
        // hints with their letters the longest, stands whole in it.
        WindowDriver driver;
        driver.window().startPractice(series);
        const auto* pane = qobject_cast<const QTextEdit*>(driver.find(QStringLiteral("InstructionBox2")));
        QVERIFY(pane != nullptr);
        std::set<QString> seen;
        const auto fits = [&] {
            const QString prompt = pane->toPlainText();
            if (seen.insert(prompt).second)
                // Its last line whole above the pane's lower edge; the
                // document's margin below it may lie under the edge.
                QVERIFY2(pane->document()->size().height() - pane->document()->documentMargin()
                        <= pane->viewport()->height(),
                    qPrintable(prompt));
        };
        const auto timeOver = [&driver] {
            if (driver.window().widgets().isTimerEnabled(Timer::LCDTimer))
                (void)driver.clock().fire(QStringLiteral("LCDTimer"));
        };
        // Series "bridgeclub": boards 13 to 16, pairs 6 (North-South) and 5
        // (East-West). Each objection, a key NEE mends, and the hints there.
        typeAll(driver, "jj");
        for (const char* keys :
            {"2j?13j7zj?5zj?", "4", "?n", "?n", "?oj7r+1", "?", "-?n?", "nn5h+3", "?", "?1nn", "nn7h-14", "?",
                "?nnn", "?n8", "?nnnnnn", "?nn14", "?n3j5oj3acj", "?", "?", "n", "?"}) {
            typeAll(driver, keys);
            fits();
            timeOver();
            fits();
        }
        // East's check of board 16, which North entered, asking the hint.
        WindowDriver east;
        east.window().startPractice(series);
        typeAll(east, "jj");
        for (int board = 1; board < 4; ++board) {
            QVERIFY(enterRight(east, type));
            QVERIFY(east.act(QStringLiteral("VERDER")));
        }
        typeAll(east, "?");
        const auto* eastsPane = qobject_cast<const QTextEdit*>(east.find(QStringLiteral("InstructionBox2")));
        QVERIFY2(eastsPane->document()->size().height() - eastsPane->document()->documentMargin()
                <= eastsPane->viewport()->height(),
            qPrintable(eastsPane->toPlainText()));
        // And random keys, the hint among them.
        std::mt19937 random(1217);
        for (int input = 0; input < 1500; ++input) {
            const unsigned choice = random() % 32;
            if (choice < 25)
                QTest::keyClick(driver.handle(), keyInfo(keyAt(1 + static_cast<int>(choice))).shortcut);
            else if (choice < 28)
                QTest::keyClick(driver.handle(), '?');
            else if (choice < 31)
                timeOver();
            else if (shown(driver, "VerderButton"))
                QVERIFY(driver.act(QStringLiteral("VERDER")));
            fits();
        }
        QVERIFY(seen.size() > 40);
    }

private:
    static void writeScreenshot(WindowDriver& driver)
    {
        // A practice board and its verdict, for the project's front page.
        const QImage screen = driver.screenImage();
        if (screen.devicePixelRatio() != 1.0)
            return;
        QVERIFY(QDir().mkpath(QFileInfo(practiceScreenshotPath()).path()));
        QVERIFY(screen.save(practiceScreenshotPath()));
    }
};

QTEST_MAIN(TestWindowPractice)
#include "test_window_practice.moc"
