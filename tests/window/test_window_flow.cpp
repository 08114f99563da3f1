// The tutorial as a user plays it in the window: from the welcome text
// through the four boards to the program's end, the branches of board 4, the
// keyboard, and closing the window at any moment.

#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <optional>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// One action and what the window shows after it, as
/// "action|step|screen line 1|screen line 2|overlay fields|enabled keys"
/// with an optional "|prompt"; the fields as WindowDriver reports them.
struct Expected {
    // The label of the key or button to press. "time" stands in its place after a row that leaves
    // no key enabled, where the tutorial moves on by itself.
    QString action;
    int step = 0;
    QString line1;
    QString line2;
    QString overlays;
    QString enabled;
    // Unset means the prompt is not compared, while an empty string means it must be empty.
    // "JA|13|    CONTROLE|   DOOR  OOST|-||" has seven fields and demands an empty prompt; the
    // same screen at step 26 has six and leaves it open.
    std::optional<QString> prompt;

    static Expected parse(const QString& row)
    {
        // Empty parts are kept, so each field holds its position. No field can itself contain the
        // separator.
        const QStringList fields = row.split(QLatin1Char('|'));
        // value() gives an empty string for a field the row lacks, so a short row parses without
        // failing and then expects empty texts.
        Expected expected{fields.value(0), fields.value(1).toInt(), fields.value(2), fields.value(3),
            fields.value(4), fields.value(5), {}};
        if (fields.size() > 6)
            expected.prompt = fields.at(6);
        return expected;
    }
};

/// Plays `rows` and compares the window after each; returns false (with the
/// test failed) at the first difference.
bool play(WindowDriver& driver, const QStringList& rows)
{
    for (const QString& row : rows) {
        const Expected expected = Expected::parse(row);
        // Nothing is reported here when the action fails; the QVERIFY around each call of play
        // turns the false into a failure.
        if (!driver.act(expected.action))
            return false;
        const QStringList lines = driver.screenLines();
        QStringList differences;
        // Gathers every difference of the row before failing, so that one run shows them together.
        // QVariant lets the step number and the texts share one comparison.
        const auto compare
            = [&differences](const char* what, const QVariant& actual, const QVariant& wanted) {
                  if (actual != wanted)
                      differences.append(QStringLiteral("%1 \"%2\", expected \"%3\"")
                                             .arg(QLatin1String(what), actual.toString(), wanted.toString()));
              };
        compare("step", driver.step(), expected.step);
        compare("line 1", lines.at(0), expected.line1);
        compare("line 2", lines.at(1), expected.line2);
        compare("fields", driver.overlays(), expected.overlays);
        compare("enabled", driver.enabled(), expected.enabled);
        if (expected.prompt)
            compare("prompt", driver.plainText(QStringLiteral("InstructionBox2")), *expected.prompt);
        // What reached the screen is what every widget draws now: no pixels
        // left over from an earlier state.
        const QImage screen = driver.screenImage();
        // grab() makes every widget paint afresh. The formats are matched first because QImage
        // treats pictures in different formats as unequal, whatever their pixels.
        const QImage drawn = driver.window().grab().toImage().convertToFormat(screen.format());
        if (screen != drawn)
            differences.append(QStringLiteral("the screen keeps pixels of an earlier state"));
        if (!differences.isEmpty()) {
            // qFail records the failure but does not leave the function, hence the return after
            // it. The row's text leads the message, since the line number is the same for all
            // rows.
            QTest::qFail(qPrintable(row + QLatin1String(": ") + differences.join(QLatin1String("; "))),
                __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

// The keys enabled in one row include the action of the next, and each board starts with the key
// the board before leaves enabled, so the lists only work in order. Step 15 appears twice: its
// display time clears the screen and enables VERDER without moving to another step.
const QStringList boardOne{
    "OK|0|||-|VERDER|Druk op VERDER",
    "VERDER|1|||-|JA|Druk op 'JA' om de Telvora aan te zetten",
    "JA|2|  RONDE 1, 1-4|  NZ: 1   OW: 2|-|JA",
    "JA|3|SPEL: _|PAAR: |-|1|Druk op '1' voor het spelnummer",
    "1|4|SPEL: 1_|PAAR: |-|JA",
    "JA|5|SPEL: 1|PAAR: _|-|1",
    "1|6|SPEL: 1|PAAR: 1_|-|NZ",
    "NZ|7|SPEL: 1|PAAR: 1 NZ_|-|JA",
    "JA|8|C+RES: |spel 1, 1 NZ|ContractNr _|4|Druk op '4'",
    "4|9|C+RES: |spel 1, 1 NZ|ContractNr 4; ContractSymbol _|♥|Druk op het hartenteken",
    "♥|10|C+RES: |spel 1, 1 NZ|ContractNr 4; ContractSymbol ♥; Resultaat _|+",
    "+|11|C+RES: |spel 1, 1 NZ|ContractNr 4; ContractSymbol ♥; Resultaat +_|1",
    "1|12|C+RES: |spel 1, 1 NZ|ContractNr 4; ContractSymbol ♥; Resultaat +1_|JA",
    "JA|13|    CONTROLE|   DOOR  OOST|-||",
    "time|14|SPEL 1,4   +1|door 1 NZ  +450|ContractSymbol ♥|JA",
    "JA|15| INVOER COMPLEET||-||Druk op VERDER om naar spel 2 te gaan",
    "time|15|||-|VERDER",
};

// The doublet has a field of its own that appears only after D. The result is still open then: D
// leaves "Resultaat _", and C fills it.
const QStringList boardTwo{
    "VERDER|16|SPEL: _|PAAR: |-|2",
    "2|17|SPEL: 2_|PAAR: |-|JA",
    "JA|18|SPEL: 2|PAAR: _|-|2",
    "2|19|SPEL: 2|PAAR: 2_|-|OW",
    "OW|20|SPEL: 2|PAAR: 2 OW_|-|JA",
    "JA|21|C+RES: |spel 2, 2 OW|ContractNr _|6",
    "6|22|C+RES: |spel 2, 2 OW|ContractNr 6; ContractSymbol _|♣",
    "♣|23|C+RES: |spel 2, 2 OW|ContractNr 6; ContractSymbol ♣; Resultaat _|D",
    "D|24|C+RES: |spel 2, 2 OW|ContractNr 6; ContractSymbol ♣; DoubletBox :; Resultaat _|C",
    "C|25|C+RES: |spel 2, 2 OW|ContractNr 6; ContractSymbol ♣; DoubletBox :; Resultaat C_|JA",
    "JA|26|    CONTROLE|   DOOR  OOST|-|",
    "time|27|SPEL 2,6  :C|door 2 OW  +1090|ContractSymbol ♣|JA",
    "JA|28| INVOER COMPLEET||-|",
    "time|28|||-|VERDER",
};

// NEE takes an entry back twice here: at step 31 it empties the board number, and at step 38 it
// returns to the pair with the direction dropped, "1_". The step number still rises, to 32 and 39,
// whereas on board 4 going back lowers it.
const QStringList boardThree{
    "VERDER|29|||-|JA",
    "JA|30|SPEL: _|PAAR: |-|2",
    "2|31|SPEL: 2_|PAAR: |-|NEE",
    "NEE|32|SPEL: _|PAAR: |-|3",
    "3|33|SPEL: 3_|PAAR: |-|JA",
    "JA|34|SPEL: 3|PAAR: _|-|1",
    "1|35|SPEL: 3|PAAR: 1_|-|OW",
    "OW|36|SPEL: 3|PAAR: 1 OW_|-|JA",
    "JA|37|   CONTRAZIT!||-||",
    "time|38|C+RES: |spel 3, 1 OW|ContractNr _|NEE",
    "NEE|39|SPEL: 3|PAAR: 1_|-|NZ",
    "NZ|40|SPEL: 3|PAAR: 1 NZ_|-|JA",
    "JA|41|C+RES: |spel 3, 1 NZ|ContractNr _|3",
    "3|42|C+RES: |spel 3, 1 NZ|ContractNr 3; ContractSymbol _|♠",
    "♠|43|C+RES: |spel 3, 1 NZ|ContractNr 3; ContractSymbol ♠; Resultaat _|-",
    "-|44|C+RES: |spel 3, 1 NZ|ContractNr 3; ContractSymbol ♠; Resultaat -_|2",
    "2|45|C+RES: |spel 3, 1 NZ|ContractNr 3; ContractSymbol ♠; Resultaat -2_|JA",
    "JA|46|    CONTROLE|   DOOR  OOST|-|",
    "time|47|SPEL 3,3   -2|door 1 NZ  -100|ContractSymbol ♠|JA",
    "JA|48| INVOER COMPLEET||-|",
    "time|48|||-|VERDER",
};

/// Board 4 up to its pair entry, with a wrong board number on the way.
const QStringList boardFourOpening{
    "VERDER|49|||-|VERDER",
    "VERDER|50|||-|JA",
    "JA|51|SPEL: _|PAAR: |-|1 2 3 5 6 7 8 9",
    "2|52|SPEL: 2_|PAAR: |-|JA",
    "JA|53|SPEL: _|PAAR: |-|4",
    "4|54|SPEL: 4_|PAAR: |-|JA",
    "JA|55|SPEL: 4|PAAR: _|-|1 2 3 4 5 6 7 8 9",
};

/// The contract and result of board 4 once pair and direction are taken.
QStringList boardFourContract(const QString& pair, const QString& direction)
{
    // Both screen lines and the separator after them, shared by the first four rows. With pair 2
    // and direction OW the first row becomes "5|60|C+RES: |spel 4, 2 OW|ContractNr 5;
    // ContractSymbol _|♣".
    const QString entry = QStringLiteral("C+RES: |spel 4, %1 %2|").arg(pair, direction);
    return {
        "5|60|" + entry + "ContractNr 5; ContractSymbol _|♣",
        "♣|61|" + entry + "ContractNr 5; ContractSymbol ♣; Resultaat _|+",
        "+|62|" + entry + "ContractNr 5; ContractSymbol ♣; Resultaat +_|1",
        "1|63|" + entry + "ContractNr 5; ContractSymbol ♣; Resultaat +1_|JA",
        "JA|64|    CONTROLE|   DOOR  OOST|-|",
        QStringLiteral("time|65|SPEL 4,5   +1|door %1 %2  +620|ContractSymbol ♣|JA").arg(pair, direction),
    };
}

// Steps 67 and 68 differ only in their prompt, so these rows all state one. After the last row no
// key is enabled: the round goes on in the info box.
const QStringList roundEnd{
    "JA|66| INVOER COMPLEET||-||",
    "time|67|   EINDE RONDE||-|VERDER|Druk op VERDER",
    "VERDER|68|   EINDE RONDE||-|VERDER|Druk op VERDER om af te sluiten",
    "VERDER|69|   EINDE RONDE||-||",
};

QString screenshotPath()
{
    // TELVORA_SCREENSHOT must expand to a string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(TELVORA_SCREENSHOT);
}

} // namespace

class TestTutorialFlow : public QObject {
    Q_OBJECT

private slots:
    // Destroys the window after each case and data row, also when a failed check left the test
    // early, so that no case inherits another's step.
    void cleanup() { driver_.reset(); }

    void wholeRound()
    {
        driver_ = std::make_unique<WindowDriver>();
        WindowDriver& driver = *driver_;
        QVERIFY(driver.plainText(QStringLiteral("InfoBox")).startsWith(QStringLiteral("Welkom")));

        // The first eleven rows end at step 10, with the contract entered, the result still open
        // and "+" as the expected key. That is the moment of the screenshot; the other rows then
        // go on from there.
        QVERIFY(play(driver, boardOne.mid(0, 11)));
        writeScreenshot(driver);
        QVERIFY(play(driver, boardOne.mid(11)));
        QVERIFY(play(driver, boardTwo));
        QVERIFY(play(driver, boardThree));
        // At step 51 every digit but 4 is enabled, so a wrong number has to come first. Confirming
        // it clears the entry, and only then is 4 enabled.
        QVERIFY(play(driver, boardFourOpening));
        // Pair 2 with OW goes from step 57 straight to 59; step 58 is the CONTRAZIT screen, which
        // boardFour reaches.
        QVERIFY(play(driver,
            {"2|56|SPEL: 4|PAAR: 2_|-|NZ OW", "OW|57|SPEL: 4|PAAR: 2 OW_|-|JA",
                "JA|59|C+RES: |spel 4, 2 OW|ContractNr _|5 NEE|Druk op '5'"}));
        QVERIFY(play(driver, boardFourContract(QStringLiteral("2"), QStringLiteral("OW"))));
        QVERIFY(play(driver, roundEnd));

        // The closing screens in the info box.
        const auto* boxButton = qobject_cast<QAbstractButton*>(driver.find(QStringLiteral("BoxOKButton")));
        QVERIFY(driver.find(QStringLiteral("InfoBox"))->isVisible());
        QCOMPARE(boxButton->text(), QStringLiteral("Verder"));
        QVERIFY(driver.plainText(QStringLiteral("InfoBox")).contains(QStringLiteral("• ")));
        QVERIFY(driver.act(QStringLiteral("Verder")));
        QCOMPARE(boxButton->text(), QStringLiteral("Afsluiten"));
        const auto* infoBox = qobject_cast<QTextEdit*>(driver.find(QStringLiteral("InfoBox")));
        QVERIFY(infoBox->isVisible());
        QVERIFY(infoBox->document()->defaultTextOption().alignment() & Qt::AlignHCenter);

        // The last click closes the window, and the program's event loop
        // ends with exit code 0.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // The click has to happen inside the event loop, since quitting has no effect before
        // exec() runs. If the click fails or the window stays open, exit code 1 ends the loop, so
        // the test fails instead of hanging.
        QTimer::singleShot(0, &driver.window(), [&driver, &lastClosed] {
            if (!driver.act(QStringLiteral("Afsluiten")) || lastClosed.isEmpty())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!driver.window().isVisible());
    }

    void boardFour_data()
    {
        // Each list starts from step 55, where boardFourOpening ends, and must finish at step 59,
        // where boardFourContract takes over. Pair and direction are those that stand at the end,
        // not those tried on the way.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("direction");

        // Pairs 3 and 9 are turned down only once the direction is confirmed: JA at step 57 leads
        // back to 55 with the pair emptied.
        QTest::newRow("wrong pair, then pair 1 NZ") << QStringList{"3|56|SPEL: 4|PAAR: 3_|-|NZ OW",
            "NZ|57|SPEL: 4|PAAR: 3 NZ_|-|JA", "JA|55|SPEL: 4|PAAR: _|-|1 2 3 4 5 6 7 8 9",
            "9|56|SPEL: 4|PAAR: 9_|-|NZ OW", "OW|57|SPEL: 4|PAAR: 9 OW_|-|JA",
            "JA|55|SPEL: 4|PAAR: _|-|1 2 3 4 5 6 7 8 9", "1|56|SPEL: 4|PAAR: 1_|-|NZ OW",
            "NZ|57|SPEL: 4|PAAR: 1 NZ_|-|JA", "JA|59|C+RES: |spel 4, 1 NZ|ContractNr _|5 NEE"}
                                                    << "1"
                                                    << "NZ";
        QTest::newRow("pair 2 OW: right direction") << QStringList{"2|56|SPEL: 4|PAAR: 2_|-|NZ OW",
            "OW|57|SPEL: 4|PAAR: 2 OW_|-|JA", "JA|59|C+RES: |spel 4, 2 OW|ContractNr _|5 NEE"}
                                                    << "2"
                                                    << "OW";
        // A wrong direction is shown but not refused: after CONTRAZIT the tutorial goes on to step
        // 59 with 1 OW, and the later screens keep that direction.
        QTest::newRow("pair 1 OW: wrong direction")
            << QStringList{"1|56|SPEL: 4|PAAR: 1_|-|NZ OW", "OW|57|SPEL: 4|PAAR: 1 OW_|-|JA",
                   "JA|58|   CONTRAZIT!||-||", "time|59|C+RES: |spel 4, 1 OW|ContractNr _|5 NEE"}
            << "1"
            << "OW";
        QTest::newRow("pair 2 NZ: wrong direction")
            << QStringList{"2|56|SPEL: 4|PAAR: 2_|-|NZ OW", "NZ|57|SPEL: 4|PAAR: 2 NZ_|-|JA",
                   "JA|58|   CONTRAZIT!||-||", "time|59|C+RES: |spel 4, 2 NZ|ContractNr _|5 NEE"}
            << "2"
            << "NZ";
        // NEE at step 59 goes back to 56, keeping the pair and dropping the direction. Choosing NZ
        // then skips the CONTRAZIT screen that OW led to.
        QTest::newRow("NEE back to the direction") << QStringList{"1|56|SPEL: 4|PAAR: 1_|-|NZ OW",
            "OW|57|SPEL: 4|PAAR: 1 OW_|-|JA", "JA|58|   CONTRAZIT!||-||",
            "time|59|C+RES: |spel 4, 1 OW|ContractNr _|5 NEE", "NEE|56|SPEL: 4|PAAR: 1_|-|NZ OW",
            "NZ|57|SPEL: 4|PAAR: 1 NZ_|-|JA", "JA|59|C+RES: |spel 4, 1 NZ|ContractNr _|5 NEE"}
                                                   << "1"
                                                   << "NZ";
    }

    void boardFour()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, pair);
        QFETCH(QString, direction);
        driver_ = std::make_unique<WindowDriver>();
        // A new window starts at the welcome text, so each row plays the first three boards again
        // to reach board 4.
        QVERIFY(play(*driver_, boardOne + boardTwo + boardThree + boardFourOpening));
        QVERIFY(play(*driver_, rows));
        QVERIFY(play(*driver_, boardFourContract(pair, direction)));
    }

    void keyboard_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // The step after the key press: 0 when it pressed OK and started the tutorial, -1 while
        // the welcome text still waits.
        QTest::addColumn<int>("step");
        QTest::newRow("Enter in a pane presses OK") << "InstructionBox" << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter presses OK") << "InstructionBox2" << int(Qt::Key_Enter) << 0;
        QTest::newRow("Enter on the button") << "BoxOKButton" << int(Qt::Key_Return) << 0;
        QTest::newRow("Space on the focused button") << "BoxOKButton" << int(Qt::Key_Space) << 0;
        QTest::newRow("Space in a pane does not") << "InstructionBox" << int(Qt::Key_Space) << -1;
        QTest::newRow("a digit does not press a key") << "InstructionBox" << int(Qt::Key_1) << -1;
    }

    void keyboard()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, step);
        driver_ = std::make_unique<WindowDriver>();
        // Focus counts only in the active window. The check below confirms it, so that the rows
        // expecting no reaction cannot pass just because the key reached no widget.
        QApplication::setActiveWindow(&driver_->window());
        driver_->find(focus)->setFocus();
        QCOMPARE(QApplication::focusWidget(), driver_->find(focus));
        // The key goes to the native window's handle, not to the widget, so Qt itself delivers it
        // to whatever has the focus.
        QTest::keyClick(driver_->handle(), Qt::Key(key));
        QCOMPARE(driver_->step(), step);
        QCOMPARE(driver_->find(QStringLiteral("InfoBox"))->isVisible(), step == -1);
    }

    void enterOnlyWhileTheBoxShows()
    {
        driver_ = std::make_unique<WindowDriver>();
        // Three rows lead to step 2, where the info box is gone and JA is the enabled key. Enter
        // must not press it, so the step stays 2.
        QVERIFY(play(*driver_, boardOne.mid(0, 3)));
        QApplication::setActiveWindow(&driver_->window());
        driver_->find(QStringLiteral("InstructionBox"))->setFocus();
        QTest::keyClick(driver_->handle(), Qt::Key_Return);
        QCOMPARE(driver_->step(), 2);
    }

    void closeBox_data()
    {
        QTest::addColumn<QStringList>("before");
        // With no rows play() returns true at once, and the window is closed before any action.
        QTest::newRow("on the welcome text") << QStringList{};
        QTest::newRow("during an entry") << boardOne.mid(0, 10);
        // Fourteen rows end at the CONTROLE screen of step 13, which leaves by time and not by a
        // key, so the window closes with that wait still pending.
        QTest::newRow("during a display time") << boardOne.mid(0, 14);
    }

    void closeBox()
    {
        // The window's close box ends the program at any moment, with
        // nothing asked.
        QFETCH(QStringList, before);
        driver_ = std::make_unique<WindowDriver>();
        QVERIFY(play(*driver_, before));
        QWindow* handle = driver_->handle();
        // The event is sent to the native window, as the platform does for a click on the close
        // box. An event that is not accepted would leave the loop running, so exit code 1 ends it
        // and fails the test.
        QTimer::singleShot(0, handle, [handle] {
            QCloseEvent closeBox;
            QCoreApplication::sendEvent(handle, &closeBox);
            if (!closeBox.isAccepted())
                QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!driver_->window().isVisible());
    }

private:
    // A QVERIFY that fails in here returns from this function only; the failure is still recorded,
    // but wholeRound plays on.
    static void writeScreenshot(WindowDriver& driver)
    {
        // The picture of the window for the project's front page: mid-entry,
        // with the expected key lit. Written by the run at scale 1 only.
        if (!driver.clock().fire(QStringLiteral("FlashTimer")))
            return;
        const QImage screen = driver.screenImage();
        if (screen.devicePixelRatio() != 1.0)
            return;
        // mkpath also succeeds when the directory already exists, so repeated runs simply replace
        // the picture.
        QVERIFY(QDir().mkpath(QFileInfo(screenshotPath()).path()));
        QVERIFY(screen.save(screenshotPath()));
    }

    // Null between cases; each test creates its own driver before using it.
    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestTutorialFlow)
#include "test_window_flow.moc"
