// Qt's own texts in the window (context menus, the scroll bar's menu) are
// Dutch like everything else, whatever the machine's locale; without Qt's
// translations the program still works, in silence.

#include "application.h"
#include "memo_box.h"
#include "window_driver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

/// The menu's entries as a user reads them: no mnemonic marks, no shortcut.
QStringList entriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        // Separators carry no text a user could read. Text() returns a copy, so stripping it
        // leaves the action itself alone: "&Copy\tCtrl+C" comes out as "Copy".
        if (!action->isSeparator())
            entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

/// The entries of the menu that a right click on `widget` opens.
QStringList contextMenuOf(QWidget& widget)
{
    QStringList entries;
    // The timer must be queued before the event is sent: the menu runs its own event loop inside
    // sendEvent, and only this callback, run by that loop, can read the entries and close the
    // menu. Without the close, sendEvent would not return.
    QTimer::singleShot(0, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            entries = entriesOf(*menu);
            menu->close();
        }
    });
    const QPoint at = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return entries;
}

// Builds the pane's menu without showing it, so no nested event loop is needed, unlike
// contextMenuOf.
QStringList paneMenu(WindowDriver& driver)
{
    auto* pane = driver.window().findChild<MemoBox*>(QStringLiteral("InstructionBox"));
    std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
    return entriesOf(*menu);
}

// Deleting a translator also takes it out of the application. findChildren returns a list of its
// own, so deleting children during the loop does not disturb it.
void removeTranslators()
{
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        delete translator;
}

} // namespace

class TestDutchQtTexts : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row as well, so every case starts untranslated. The English "Copy" in
    // the last case depends on this.
    void cleanup() { removeTranslators(); }

    void menusSpeakDutch_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("pane") << "pane"
                              << QStringList{QStringLiteral("Kopiëren"), QStringLiteral("Alles selecteren")};
        QTest::newRow("scroll bar") << "scroll bar" << QStringList{QStringLiteral("Hier schuiven")};
    }

    void menusSpeakDutch()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QVERIFY(loadDutchQtTexts());
        WindowDriver driver;
        auto* pane = driver.window().findChild<MemoBox*>(QStringLiteral("InstructionBox"));
        const QStringList shown
            = menu == QLatin1String("pane") ? paneMenu(driver) : contextMenuOf(*pane->verticalScrollBar());
        // Entries beyond the expected ones are allowed; on failure the message lists the whole
        // menu.
        for (const QString& entry : entries)
            QVERIFY2(shown.contains(entry), qPrintable(shown.join(QStringLiteral(", "))));
    }

    void theProgramSpeaksDutchOnceWhole()
    {
        // The settings of the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        TelvoraWindow window(TelvoraWindow::Opening::WelcomeFirst);
        openAsProgram(window, {});
        // Nothing here calls loadDutchQtTexts: the Dutch entry checked below has to come from
        // opening the window as the program does.
        QTRY_VERIFY_WITH_TIMEOUT(window.isWhole(), patienceMs);
        auto* pane = window.findChild<MemoBox*>(QStringLiteral("InstructionBox"));
        QVERIFY(pane);
        const std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
        const QStringList shown = entriesOf(*menu);
        QVERIFY2(shown.contains(QStringLiteral("Kopiëren")), qPrintable(shown.join(QStringLiteral(", "))));
        window.close();
    }

    void withoutTranslationsTheWindowWorksInSilence()
    {
        const QTemporaryDir empty;
        QStringList messages;
        // A message handler is a plain function pointer, so the lambda cannot capture; it reaches
        // the local list through this static pointer.
        static QStringList* seen = &messages;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { seen->append(message); });
        const bool loaded = loadDutchQtTexts(empty.path());
        // The handler goes back before any check, because a failing QVERIFY returns at once and
        // would leave it installed with a pointer to a dead list.
        qInstallMessageHandler(previous);
        WindowDriver driver;
        const QStringList shown = paneMenu(driver);
        QVERIFY(driver.act(QStringLiteral("OK")));

        QVERIFY(!loaded);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY2(shown.contains(QStringLiteral("Copy")), qPrintable(shown.join(QStringLiteral(", "))));
        QCOMPARE(driver.step(), 0);
    }
};

QTEST_MAIN(TestDutchQtTexts)
#include "test_window_dutch.moc"
