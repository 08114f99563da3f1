// Practice on one's own in the window: started from the welcome or the
// command line, boards entered by mouse and by keyboard, the verdicts, the
// hint, every prompt whole in the blue pane, and a round played to its end.

#include "application.h"
#include "kept_practice.h"
#include "practice/practice_deal.h"
#include "practice/practice_shelf.h"
#include "settings_writer.h"
#include "window_driver.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <memory>
#include <random>
#include <set>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// The series whose first round the tests know: round 1 at table 4 of 5,
/// pairs 4 NZ and 9 OW, boards 13 to 16.
const std::string series = "zondagbridgeclub";

bool shown(const WindowDriver& driver, const char* name)
{
    const QWidget* widget = driver.find(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisible();
}

/// The tally as the round's controls show it, beside the terminal.
QString tallyShown(const WindowDriver& driver)
{
    const QWidget* text = driver.find(QStringLiteral("RoundProgressText"));
    return text != nullptr && text->isVisible() ? text->property("text").toString() : QString();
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
/// them, for the right key to come from it; `pressed` were pressed on the
/// board already.
bool enterRight(
    WindowDriver& driver, void (*press)(WindowDriver&, KeyCode), std::initializer_list<KeyCode> pressed = {})
{
    const std::optional<AskedBoard> asked = driver.window().session().askedBoard();
    if (!asked)
        return false;
    const TableRound table = tableOf(asked->round);
    ScoreEntry entry = asked->eastsCheck ? ScoreEntry(table, northsEntry(asked->round)) : ScoreEntry(table);
    for (const KeyCode key : pressed)
        entry.press(key);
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

/// The practice in progress as the settings hold it, read afresh.
std::optional<PracticePlace> keptLatest()
{
    return PracticeShelf::fromKept(keptPracticeShelf()).latest();
}

/// The board the settings hold as the one to go on with, read afresh: 0 to
/// 3 in its round, or -1 for none.
int keptBoard()
{
    const std::optional<PracticePlace> kept = keptLatest();
    return kept ? kept->boardIndex : -1;
}

/// Every series' practice as the settings hold it, read afresh.
QString keptShelf()
{
    return QString::fromStdString(keptPracticeShelf());
}

/// The settings as a program left them: every series' practice `shelf`,
/// and whether it was practising.
void leftWith(const std::string& shelf, bool practising)
{
    SettingsWriter writer;
    keepPracticeShelf(shelf, writer);
    keepPractising(practising, writer);
}

QMessageBox* openQuestion()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

/// Waits for the question about another series, and returns it; none when
/// none opens.
QMessageBox* waitForSeriesQuestion()
{
    QMessageBox* box = nullptr;
    const bool opened = QTest::qWaitFor(
        [&box] {
            box = openQuestion();
            return box != nullptr && box->objectName() == QLatin1String("SeriesConfirm") && box->isVisible();
        },
        patienceMs);
    return opened ? box : nullptr;
}

/// Whether no question has opened once the window's queued work has run.
bool noQuestionOpens()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return openQuestion() == nullptr;
}

QAbstractButton* yesOf(const QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::AcceptRole)
            return button;
    }
    return nullptr;
}

/// The question's paragraphs, as the box shows them.
QString paragraphsOf(const QMessageBox& box)
{
    return QTextDocumentFragment::fromHtml(box.informativeText()).toPlainText();
}

/// The program opened as a member opens it, with `arguments` after its
/// name, from the settings it left.
std::unique_ptr<TelvoraWindow> openedAsProgram(const QStringList& arguments)
{
    auto window = std::make_unique<TelvoraWindow>(TelvoraWindow::Opening::WelcomeFirst);
    openAsProgram(*window, QStringList{QStringLiteral("virtuele-telvora")} + arguments);
    if (!QTest::qWaitForWindowExposed(window.get(), patienceMs))
        return nullptr;
    if (!QTest::qWaitFor([&window] { return window->isWhole(); }, patienceMs))
        return nullptr;
    return window;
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
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox"))
                    .contains(QStringLiteral("reeks zondagbridgeclub")));
        click(driver, KeyCode::ConfirmButton);
        QCOMPARE(driver.screenLines(),
            (QStringList{QStringLiteral("  RONDE 1, 13-16"), QStringLiteral("  NZ: 4   OW: 9")}));
        click(driver, KeyCode::ConfirmButton);
        QCOMPARE(driver.screenLines(), (QStringList{QStringLiteral("SPEL: _"), QStringLiteral("PAAR: ")}));
        QCOMPARE(tallyShown(driver),
            QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        // The red pane tells the board first, the tally being the controls'.
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).startsWith(QStringLiteral("Spel 13: ")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")), QStringLiteral("Voer dit spel in"));

        // The first board, 3 sans atout +1 by pair 9 East-West: its
        // summary on the screen, two-digit board and all.
        QVERIFY(enterRight(driver, click));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("Goed! ")));
        QCOMPARE(driver.screenLines().at(0), QStringLiteral(" INVOER COMPLEET"));
        QVERIFY(shown(driver, "VerderButton"));
        QVERIFY(!shown(driver, "HintButton"));
        QCOMPARE(driver.enabled(), QStringLiteral("VERDER"));
        writeScreenshot(driver);

        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QCOMPARE(tallyShown(driver),
            QStringLiteral("Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        QCOMPARE(driver.screenLines().at(0), QStringLiteral("SPEL: _"));
    }

    void theSummaryShowsTheSuitInItsField()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        // Switched on, board 13, pair 4 North-South, 4 hearts +1.
        typeAll(driver, "jj13j4zj4h+1");
        // Level, suit and result in their own fields over the first line,
        // as the tutorial draws them.
        QCOMPARE(driver.screenLines().at(0), QStringLiteral("C+RES: "));
        QCOMPARE(driver.overlays(), QStringLiteral("ContractNr 4; ContractSymbol ♥; Resultaat +1_"));
        type(driver, KeyCode::ConfirmButton);
        QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
        // Board 13 is vulnerable for both sides: 4 hearts +1 makes 650.
        QCOMPARE(driver.screenLines(),
            (QStringList{QStringLiteral("SPEL13,4   +1"), QStringLiteral("door 4 NZ  +650")}));
        QCOMPARE(driver.overlays(), QStringLiteral("ContractSymbol ♥"));
    }

    void aWrongBoardIsOfferedAgain()
    {
        WindowDriver driver;
        driver.window().startPractice(series);
        // 3 sans atout made exactly by pair 4, where pair 9 made one more.
        typeAll(driver, "jj13j4zj3acj");
        QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
        type(driver, KeyCode::ConfirmButton);
        const QString verdict = driver.plainText(QStringLiteral("InstructionBox"));
        QVERIFY2(verdict.contains(
                     QStringLiteral("Niet goed. U voerde paar 4 Noord-Zuid in; aan tafel speelde paar 9 "
                                    "Oost-West het contract. U voerde 3 sans atout precies in")),
            qPrintable(verdict));
        QVERIFY(verdict.contains(QStringLiteral("Oost had bij de controle op NEE moeten drukken")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")),
            QStringLiteral("Niet goed. Druk op VERDER om dit spel opnieuw in te voeren"));

        // The verdict gives the right entry and its score before the board
        // comes again.
        QVERIFY2(
            verdict.contains(QStringLiteral("De goede invoer: spel 13, paar 9 Oost-West, 3 sans atout met 1 "
                                            "overslag. De score is +630: ")),
            qPrintable(verdict));

        // The same board again; right now, it counts as put right.
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QCOMPARE(tallyShown(driver),
            QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        QVERIFY(enterRight(driver, type));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("Goed! ")));
        QCOMPARE(tallyShown(driver),
            QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 1 zelf verbeterd, 0 met hulp"));
    }

    void eastsRightNeeHasTheUserEnterNorthsCorrection()
    {
        // A series whose first round has North give the other pair on
        // East's board: the correction goes back past the contract.
        std::string named;
        for (int n = 0; named.empty(); ++n) {
            const std::string name = "verbeter" + std::to_string(n);
            if (dealRound(seedOfSeries(name), 0).northsSlip == Slip::Pair)
                named = name;
        }
        const PracticeRound round = dealRound(seedOfSeries(named), 0);
        const PracticePlace atEastsBoard{
            .series = named, .boardIndex = round.eastsBoard, .tally = {.firstTime = round.eastsBoard}};
        WindowDriver driver;
        driver.window().open(named, atEastsBoard.kept());
        QVERIFY(driver.window().session().askedBoard()->eastsCheck);
        type(driver, KeyCode::CancelButton);
        // Not judged yet: East found the slip, and the user is North again.
        QVERIFY(!shown(driver, "VerderButton"));
        const QString told = driver.plainText(QStringLiteral("InstructionBox"));
        QVERIFY2(told.contains(QStringLiteral("Goed gezien! De invoer klopte niet. Noord voerde paar ")),
            qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Nu bent u weer Noord")), qPrintable(told));
        QVERIFY(driver.screenLines().at(0).startsWith(QStringLiteral("C+RES:")));
        QCOMPARE(driver.plainText(QStringLiteral("InstructionBox2")),
            QStringLiteral("Voer als Noord de verbetering in"));
        // NEE goes back to the pair North entered, still on the screen.
        type(driver, KeyCode::CancelButton);
        const PlayedBoard byNorth = northsEntry(round);
        QVERIFY(driver.screenLines().at(1).startsWith(QStringLiteral("PAAR: %1").arg(byNorth.pair)));
        // The correction, then East's check of it and the verdict.
        QVERIFY(enterRight(driver, type, {KeyCode::CancelButton, KeyCode::CancelButton}));
        const QString verdict = driver.plainText(QStringLiteral("InstructionBox"));
        QVERIFY2(verdict.startsWith(QStringLiteral("Goed! Oost zag de fout, Noord verbeterde die")),
            qPrintable(verdict));
        QCOMPARE(
            tallyShown(driver).endsWith(QStringLiteral(": %1 in één keer goed, 0 zelf verbeterd, 0 met hulp")
                                            .arg(round.eastsBoard + 1)),
            true);
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        const std::optional<PracticePlace> place = driver.window().session().practicePlace();
        QCOMPARE(place->roundIndex * BoardsInRound + place->boardIndex, round.eastsBoard + 1);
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
                        "Van de 4 spellen: 4 in één keer goed, 0 zelf verbeterd, 0 met hulp.")));
        const PracticeRound first = driver.window().session().askedBoard()->round;
        QVERIFY(driver.act(QStringLiteral("VERDER")));
        QVERIFY(driver.window().session().askedBoard()->round != first);
        QVERIFY(driver.screenLines().at(0).startsWith(QStringLiteral("  RONDE ")));
        QVERIFY(driver.plainText(QStringLiteral("InstructionBox")).contains(QStringLiteral("oefenronde 2.")));
    }

    void aWrongTryIsKeptAcrossARestart()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        {
            WindowDriver driver;
            driver.window().open(series);
            // 3 sans atout made exactly by pair 4, where pair 9 made one more.
            typeAll(driver, "jj13j4zj3acj");
            QVERIFY(driver.clock().fire(QStringLiteral("LCDTimer")));
            type(driver, KeyCode::ConfirmButton);
            QVERIFY(
                driver.plainText(QStringLiteral("InstructionBox")).startsWith(QStringLiteral("Niet goed.")));
        }
        // Closed at the verdict, opened again: the board once more, and
        // right now it counts as put right, not as right the first time.
        WindowDriver again;
        again.window().open(std::nullopt);
        QCOMPARE(again.window().session().askedBoard()->table.board, 13);
        QVERIFY(enterRight(again, type));
        QCOMPARE(tallyShown(again),
            QStringLiteral("Oefenspel 1 van 4: 0 in één keer goed, 1 zelf verbeterd, 0 met hulp"));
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
            QCOMPARE(tallyShown(driver),
                QStringLiteral("Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        }
        QVERIFY(keptLatest());
        const PracticePlace kept = *keptLatest();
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
        QCOMPARE(tallyShown(again),
            QStringLiteral("Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp"));
        QCOMPARE(again.window().session().practicePlace(), kept);

        // A link to the same series, written otherwise, goes on there too;
        // another series is asked about first, over the practice kept.
        WindowDriver sameSeries;
        sameSeries.window().open(kept.series == "abc" ? "ABC" : " " + kept.series + "!");
        QCOMPARE(sameSeries.window().session().practicePlace(), kept);
        QVERIFY(noQuestionOpens());
        WindowDriver otherSeries;
        otherSeries.window().open("Club 7");
        QCOMPARE(otherSeries.window().session().practicePlace(), kept);
        QMessageBox* asked = waitForSeriesQuestion();
        QVERIFY(asked);
        QTest::keyClick(asked, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
        QSettings().clear();
    }

    void anotherSeriesAsksFirstAndEachIsKept_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<QString>("keptAfter");
        const QString inProgress = QStringLiteral("detroef/1/2/1/0/1/-");
        QTest::newRow("no") << "no" << inProgress << inProgress;
        QTest::newRow("Escape") << "Escape" << inProgress << inProgress;
        QTest::newRow("yes") << "yes"
                             << "anders/0/0/0/0/0/-"
                             << "anders/0/0/0/0/0/-\ndetroef/1/2/1/0/1/-";
    }

    void anotherSeriesAsksFirstAndEachIsKept()
    {
        QFETCH(QString, answer);
        QFETCH(QString, runs);
        QFETCH(QString, keptAfter);
        // The settings of the tests' own, not the user's: left practising
        // series detroef at its second round's third board, as a place was
        // kept before every series had its own.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
        leftWith("detroef/1/2/1/0/1/-", true);
        {
            const std::unique_ptr<TelvoraWindow> window
                = openedAsProgram({QStringLiteral("--oefenen"), QStringLiteral("Anders")});
            QVERIFY(window);
            QMessageBox* box = waitForSeriesQuestion();
            QVERIFY(box);
            // Over the practice in progress, which stays as it was meanwhile.
            QCOMPARE(QString::fromStdString(window->session().practicePlace()->kept()),
                QStringLiteral("detroef/1/2/1/0/1/-"));
            QCOMPARE(box->text(), QStringLiteral("Andere reeks?"));
            const QString paragraphs = paragraphsOf(*box);
            QVERIFY2(paragraphs.startsWith(QStringLiteral("U oefent nu in reeks detroef:")),
                qPrintable(paragraphs));
            QVERIFY2(
                paragraphs.contains(QStringLiteral("Oefenronde 2, spel 3 van 4")), qPrintable(paragraphs));
            QVERIFY2(paragraphs.contains(QStringLiteral("Wilt u beginnen aan reeks anders?")),
                qPrintable(paragraphs));
            QVERIFY2(paragraphs.contains(QStringLiteral("Wat u in reeks detroef deed, blijft bewaard")),
                qPrintable(paragraphs));
            // The safe answer is the default, and Escape's.
            QAbstractButton* yes = yesOf(*box);
            QVERIFY(yes);
            QCOMPARE(yes->text(), QStringLiteral("Ja, reeks anders"));
            QVERIFY(box->defaultButton() != nullptr);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("Nee, verder met detroef"));
            QCOMPARE(box->escapeButton(), static_cast<QAbstractButton*>(box->defaultButton()));
            writeQuestionPicture(*box);

            if (answer == QLatin1String("yes"))
                QTest::mouseClick(yes, Qt::LeftButton);
            else if (answer == QLatin1String("no"))
                QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
            QVERIFY(!window->session().openingQuestion());
            QCOMPARE(QString::fromStdString(window->session().practicePlace()->kept()), runs);
            QTRY_COMPARE_WITH_TIMEOUT(keptShelf(), keptAfter, patienceMs);
        }

        // The program again, with the first series' link: it goes on there,
        // unasked, whatever was answered.
        {
            const std::unique_ptr<TelvoraWindow> window
                = openedAsProgram({QStringLiteral("--oefenen"), QStringLiteral("De Troef")});
            QVERIFY(window);
            QVERIFY(noQuestionOpens());
            QCOMPARE(QString::fromStdString(window->session().practicePlace()->kept()),
                QStringLiteral("detroef/1/2/1/0/1/-"));
        }
        // And the second's again: asked once more, detroef being in
        // progress; what was kept of it shows in the question.
        QTRY_COMPARE_WITH_TIMEOUT(keptLatest()->series, std::string("detroef"), patienceMs);
        const std::unique_ptr<TelvoraWindow> window = openedAsProgram({QStringLiteral("--oefenen=anders")});
        QVERIFY(window);
        QMessageBox* box = waitForSeriesQuestion();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(openQuestion() == nullptr, patienceMs);
        QCOMPARE(window->session().practicePlace()->series, std::string("detroef"));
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
    static void writeQuestionPicture(QMessageBox& box)
    {
        // The question at opening, for the eye.
        QTRY_VERIFY_WITH_TIMEOUT(box.isVisible(), patienceMs);
        const QPixmap picture = box.grab();
        QVERIFY(!picture.isNull());
        if (picture.devicePixelRatio() != 1.0)
            return;
        QVERIFY(picture.save(
            QFileInfo(practiceScreenshotPath()).path() + QStringLiteral("/series-question.png")));
    }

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
