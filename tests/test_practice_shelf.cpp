// The practice of every series kept apart: the shelf as a front end keeps
// it (read forgivingly, the latest first, at most its cap), and where
// practice opens from it, with when another series is asked for first.

#include "practice/practice_opening.h"
#include "practice/practice_shelf.h"

#include <QTest>

#include <optional>

using namespace telvora;

// QTest keeps column values as meta-types, so this type has to be declared, and at global scope.
// The optional matters to the opening tests: std::nullopt means nothing was asked, while an empty
// string is a request for any series.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The shelf works on std::string, the test columns on QString; toStdString() converts by way of
// UTF-8.
std::string text(const QString& kept)
{
    return kept.toStdString();
}

// Reads a place that a test needs to be valid. A bad literal is a mistake in the test itself, so
// it stops the run instead of returning an empty optional that each caller would have to check.
PracticePlace place(const char* kept)
{
    const std::optional<PracticePlace> read = PracticePlace::fromKept(kept);
    // qFatal() ends the program, so the dereference below is reached only with a value.
    if (!read)
        qFatal("not a place: %s", kept);
    return *read;
}

// Turns an optional place into text, so that two results compare as strings and a failure prints
// something readable. "(none)" is the same word the tests put in for an empty expected column;
// change it in one place and the comparisons of absent places fail.
QString shown(const std::optional<PracticePlace>& place)
{
    return place ? QString::fromStdString(place->kept()) : QStringLiteral("(none)");
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data only fills the table
// for the slot of the same name, which then runs once per row.
class PracticeShelfTest : public QObject {
    Q_OBJECT

private slots:
    void aKeptShelfIsReadForgivingly_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("read");
        QTest::newRow("nothing kept") << ""
                                      << "";
        // A line of five fields is still accepted, and the sixth is worked out from the others: at
        // board index 2 with counts 1 and 0, the remaining 2 - 1 - 0 = 1 board goes into it. The
        // last field becomes "-".
        QTest::newRow("a single place, as kept before there was a shelf") << "detroef/1/2/1/0"
                                                                          << "detroef/1/2/1/0/1/-";
        // With four fields the fifth is taken as 0, and the sixth is again the remainder: 3 - 1 -
        // 0 = 2.
        QTest::newRow("a single place kept before help was counted") << "club/2/3/1"
                                                                     << "club/2/3/1/0/2/-";
        QTest::newRow("two series, the latest first") << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-"
                                                      << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-";
        // The middle line differs from the readable "detroef/1/2/1/0" only in its 9, and that is
        // enough to refuse it. The lines around it survive in their order, so one bad line does
        // not cost the player the other series.
        QTest::newRow("a damaged line is skipped") << "anders/0/1/1/0/0/-\ndetroef/1/9/1/0\nclub/2/0/0/0/0/-"
                                                   << "anders/0/1/1/0/0/-\nclub/2/0/0/0/0/-";
        // "Club X" has a capital and a space; the name in a kept line must already be in its
        // reduced form, as "club" is.
        QTest::newRow("a line of no series name is skipped") << "Club X/0/0/0/0\nclub/2/0/0/0/0/-"
                                                             << "club/2/0/0/0/0/-";
        QTest::newRow("empty lines and a last line break") << "\nanders/0/1/1/0/0/-\n\nclub/2/0/0/0/0/-\n"
                                                           << "anders/0/1/1/0/0/-\nclub/2/0/0/0/0/-";
        // The carriage return before each line feed must not end up in the last field, and it is
        // not written back.
        QTest::newRow("another system's line breaks") << "anders/0/1/1/0/0/-\r\nclub/2/0/0/0/0/-\r\n"
                                                      << "anders/0/1/1/0/0/-\nclub/2/0/0/0/0/-";
        // The top of the text is the most recent, so the first "club" line, at round index 2, wins
        // over the later one at its start.
        QTest::newRow("a series twice: the one nearer the top counts")
            << "club/2/0/0/0/0/-\nanders/0/1/1/0/0/-\nclub/0/0/0/0/0/-"
            << "club/2/0/0/0/0/-\nanders/0/1/1/0/0/-";
        QTest::newRow("nothing but damage") << "club\n///\n-"
                                            << "";
    }

    void aKeptShelfIsReadForgivingly()
    {
        QFETCH(QString, kept);
        QFETCH(QString, read);
        const PracticeShelf shelf = PracticeShelf::fromKept(text(kept));
        QCOMPARE(QString::fromStdString(shelf.kept()), read);
        // What it writes reads back the same.
        QCOMPARE(PracticeShelf::fromKept(shelf.kept()), shelf);
        // The latest place is the first line of what was read. An empty shelf needs its own case,
        // because section() on an empty string gives an empty string and not "(none)".
        QCOMPARE(shown(shelf.latest()),
            read.isEmpty() ? QStringLiteral("(none)") : read.section(QLatin1Char('\n'), 0, 0));
    }

    void aSeriesPutGoesFirst_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("put");
        QTest::addColumn<QString>("after");
        QTest::newRow("onto an empty shelf") << ""
                                             << "anders/0/1/1/0/0/-"
                                             << "anders/0/1/1/0/0/-";
        QTest::newRow("a new series, above the others") << "detroef/1/2/1/0/1/-"
                                                        << "anders/0/0/0/0/0/-"
                                                        << "anders/0/0/0/0/0/-\ndetroef/1/2/1/0/1/-";
        // Putting a series replaces its old place, so "anders" stays a single line and moves from
        // board index 1 to 2.
        QTest::newRow("the latest again, where it is now") << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-"
                                                           << "anders/0/2/2/0/0/-"
                                                           << "anders/0/2/2/0/0/-\ndetroef/1/2/1/0/1/-";
        // The old "detroef" line is taken out of the middle and the new one goes on top; "anders"
        // and "club" keep their order relative to each other.
        QTest::newRow("a series below, moved up where it is now")
            << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-\nclub/2/0/0/0/0/-"
            << "detroef/1/3/1/0/2/-"
            << "detroef/1/3/1/0/2/-\nanders/0/1/1/0/0/-\nclub/2/0/0/0/0/-";
        // The new place counts even when it is less far than the old one: "detroef" goes from
        // board index 2 back to 0 and is still kept, not dropped as unstarted.
        QTest::newRow("back at a series' start, kept so") << "anders/0/1/1/0/0/-\ndetroef/1/2/1/0/1/-"
                                                          << "detroef/1/0/0/0/0/-"
                                                          << "detroef/1/0/0/0/0/-\nanders/0/1/1/0/0/-";
    }

    void aSeriesPutGoesFirst()
    {
        QFETCH(QString, kept);
        QFETCH(QString, put);
        QFETCH(QString, after);
        PracticeShelf shelf = PracticeShelf::fromKept(text(kept));
        // The temporary made by toLatin1() lives until the end of this statement, so the pointer
        // into it stays valid while place() reads it.
        shelf.put(place(put.toLatin1().constData()));
        QCOMPARE(QString::fromStdString(shelf.kept()), after);
    }

    // Opening practice on any series with nothing kept gives a place without a name (see the last
    // row of the opening table). Putting such a place must leave the shelf as it was.
    void aPlaceOfNoSeriesIsNoneToKeep()
    {
        PracticeShelf shelf = PracticeShelf::fromKept("detroef/1/2/1/0/1/-");
        shelf.put({.series = "", .boardIndex = 2, .tally = {.firstTime = 2}});
        QCOMPARE(shelf.kept(), std::string("detroef/1/2/1/0/1/-"));
    }

    void theSeriesLeftLongestAgoGoBeyondTheCap()
    {
        const auto series = [](std::size_t n) { return "reeks" + std::to_string(n); };
        PracticeShelf shelf;
        // The loop includes MostSeries itself, so one series more than the cap is put. Series 0,
        // the first put and never put again, is the one to fall off.
        for (std::size_t n = 0; n <= PracticeShelf::MostSeries; ++n)
            shelf.put({.series = series(n), .boardIndex = 1, .tally = {.firstTime = 1}});
        QCOMPARE(shelf.places().size(), PracticeShelf::MostSeries);
        QCOMPARE(shelf.latest()->series, series(PracticeShelf::MostSeries));
        QVERIFY(!shelf.find(series(0)));
        QVERIFY(shelf.find(series(1)));

        // A series practised again is kept, and the oldest goes instead.
        shelf.put({.series = series(1), .boardIndex = 2, .tally = {.firstTime = 2}});
        // Series 1 was just moved to the top, which leaves series 2 at the bottom. The new name
        // pushes that one out, although series 1 was first put earlier.
        shelf.put({.series = "nieuw"});
        QCOMPARE(shelf.places().size(), PracticeShelf::MostSeries);
        QCOMPARE(shelf.find(series(1))->boardIndex, 2);
        QVERIFY(!shelf.find(series(2)));

        // A text longer than the cap (written by hand, say) is read to it,
        // the latest first; damaged lines do not count.
        std::string kept = "damaged\n";
        // Five readable lines too many, after one damaged line. If the damaged line took up room,
        // the last series read would be MostSeries - 2 instead of MostSeries - 1.
        for (std::size_t n = 0; n < PracticeShelf::MostSeries + 5; ++n)
            kept += series(n) + "/0/1/1/0\n";
        const PracticeShelf read = PracticeShelf::fromKept(kept);
        QCOMPARE(read.places().size(), PracticeShelf::MostSeries);
        QCOMPARE(read.latest()->series, series(0));
        QCOMPARE(read.places().back().series, series(PracticeShelf::MostSeries - 1));
    }

    void aPlaceIsBegunOnceSomethingWasDone_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("begun");
        QTest::newRow("the very start") << "club/0/0/0/0/0/-" << false;
        QTest::newRow("the first round's second board") << "club/0/1/1/0/0/-" << true;
        QTest::newRow("the first round's second board, with help") << "club/0/1/0/0/1/-" << true;
        // The board index and the counts are zero here, as at the very start; the round index of 1
        // alone makes the place begun.
        QTest::newRow("the start of the second round") << "club/1/0/0/0/0/-" << true;
    }

    void aPlaceIsBegunOnceSomethingWasDone()
    {
        QFETCH(QString, kept);
        QFETCH(bool, begun);
        QCOMPARE(place(kept.toLatin1().constData()).begun(), begun);
    }

    // The "opens" column is the place practice starts from; "asksFirst" is the other series to ask
    // the player about before leaving that place. It is filled only when another series was asked
    // for and the latest one is begun.
    void practiceOpensWhereAskedOrKept_data()
    {
        QTest::addColumn<std::optional<QString>>("asked");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("practising");
        QTest::addColumn<std::optional<QString>>("opens");
        QTest::addColumn<std::optional<QString>>("asksFirst");
        const std::optional<QString> none;
        const auto some = [](const char* text) { return std::optional<QString>(QString::fromUtf8(text)); };
        const QString kept = "bridgeclub/1/2/1/0/1/-";
        const QString two = "club7/0/1/1/0/0/-\nbridgeclub/1/2/1/0/1/-";
        QTest::newRow("nothing asked or kept") << none << "" << false << none << none;
        // Without a request, a kept place opens only if the player was practising when leaving. A
        // request, as in the rows further down, opens practice whatever this flag says.
        QTest::newRow("kept, left for the tutorial") << none << kept << false << none << none;
        QTest::newRow("kept, left while practising") << none << kept << true << std::optional(kept) << none;
        QTest::newRow("kept, but damaged") << none << "bridgeclub/1" << true << none << none;
        QTest::newRow("two kept, left while practising: the latest")
            << none << two << true << some("club7/0/1/1/0/0/-") << none;
        QTest::newRow("the series in progress, asked as written")
            << some("Bridge Club") << kept << false << std::optional(kept) << none;
        // Names are compared in reduced form: case, accent and hyphen drop out, so "BRÍDGE-CLUB"
        // matches "bridgeclub".
        QTest::newRow("the series in progress, asked otherwise")
            << some("BRÍDGE-CLUB") << kept << false << std::optional(kept) << none;
        QTest::newRow("any series asked") << some("") << kept << false << std::optional(kept) << none;
        // "--" reduces to nothing, which equals an empty request, so the latest series opens.
        QTest::newRow("a name of no letters or digits is any series")
            << some("--") << two << false << some("club7/0/1/1/0/0/-") << none;
        QTest::newRow("another series, while practising")
            << some("Club 7") << kept << true << std::optional(kept) << some("club7/0/0/0/0/0/-");
        QTest::newRow("another series, the one in progress set aside for the tutorial")
            << some("Club 7") << kept << false << std::optional(kept) << some("club7/0/0/0/0/0/-");
        // The series asked about comes with its own kept place, round index 1 and board index 2,
        // not with a fresh start.
        QTest::newRow("another series, kept before further down")
            << some("Bridge Club") << two << true << some("club7/0/1/1/0/0/-") << std::optional(kept);
        // The latest place is not begun, so nothing would be interrupted: the requested series
        // opens at once and there is no question.
        QTest::newRow("another series, the one in progress at its very start")
            << some("Club 7") << "bridgeclub/0/0/0/0/0/-" << true << some("club7/0/0/0/0/0/-") << none;
        QTest::newRow("a series kept before, the one in progress at its very start")
            << some("Bridge Club") << "club7/0/0/0/0/0/-\nbridgeclub/1/2/1/0/1/-" << true
            << std::optional(kept) << none;
        QTest::newRow("asked, nothing kept")
            << some("Club 7") << "" << false << some("club7/0/0/0/0/0/-") << none;
        QTest::newRow("any series, nothing kept") << some("") << "" << false << some("/0/0/0/0/0/-") << none;
    }

    void practiceOpensWhereAskedOrKept()
    {
        QFETCH(std::optional<QString>, asked);
        QFETCH(QString, kept);
        QFETCH(bool, practising);
        QFETCH(std::optional<QString>, opens);
        QFETCH(std::optional<QString>, asksFirst);
        // The optional below holds a string_view, which does not own its characters. This named
        // string keeps them alive during the call.
        const std::string askedText = asked.value_or(QString()).toStdString();
        const PracticeOpening opening
            = practiceOpening(asked ? std::optional<std::string_view>(askedText) : std::nullopt,
                PracticeShelf::fromKept(text(kept)), practising);
        // An empty series is a new one, named when practice starts.
        QCOMPARE(shown(opening.place), opens.value_or(QStringLiteral("(none)")));
        QCOMPARE(shown(opening.asked), asksFirst.value_or(QStringLiteral("(none)")));
    }
};

// Runs the tests without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(PracticeShelfTest)
#include "test_practice_shelf.moc"
