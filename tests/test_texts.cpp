// The tutorial's texts: their code page and the layout each one is written
// to (paragraphs, hand-made line breaks, the closing list).

#include "tutorial/texts.h"
#include "tutorial_run.h"
#include "widgets/windows1252.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace telvora;

namespace {

// Splits at each CR and starts with one line already there, so there is one line more than there
// are CRs: an empty text gives one empty line, and "\r\rA" gives "", "" and "A". An LF would stay
// inside its line, since only CR separates.
std::vector<std::string> allLinesOf(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Counts occurrences that do not overlap, as the search resumes behind each match: four CRs in a
// row hold "\r\r" twice, three hold it once. `what` must not be empty, or the search would find
// the same place for ever.
int count(std::string_view text, std::string_view what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data, or once if
// there is none. A row's values reach the test through QFETCH by column name and type, so both
// must match what the _data slot declares.
class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void codePage_data();
    void codePage();
    void everyTextIsInTheCodePage_data();
    void everyTextIsInTheCodePage();
    void layoutOfTheInformationTexts_data();
    void layoutOfTheInformationTexts();
    void closingListLayout();
    void everyTextOfAStepIsConvertedAlike_data();
    void everyTextOfAStepIsConvertedAlike();
    void contactLayout();
    void welcomeForTouchSaysTap();
    void wordsThatPlaceFitTheSurroundings_data();
    void wordsThatPlaceFitTheSurroundings();
    void turningThePhoneRewordsWhatIsShown();
};

void TextsTest::codePage_data()
{
    QTest::addColumn<QString>("utf8");
    QTest::addColumn<QByteArray>("windows1252");
    QTest::addRow("plain") << "SPEL: 1" << QByteArray("SPEL: 1");
    QTest::addRow("e acute") << "één" << QByteArray("\xE9\xE9n");
    QTest::addRow("bullet") << "• a" << QByteArray("\x95 a");
    // The literal is cut after \x91 and \x93 because a hex escape takes in every hex digit that
    // follows: "\x91a" would be read as one escape, not as a quote and the letter a.
    QTest::addRow("quotes and dash") << "‘a’ – “b”"
                                     << QByteArray("\x91"
                                                   "a\x92 \x96 \x93"
                                                   "b\x94");
    // A character the code page lacks becomes one question mark; everyTextIsInTheCodePage relies
    // on this to find such characters.
    QTest::addRow("outside the code page") << "a→b" << QByteArray("a?b");
}

void TextsTest::codePage()
{
    QFETCH(QString, utf8);
    QFETCH(QByteArray, windows1252);
    QCOMPARE(QByteArray::fromStdString(toWindows1252(utf8.toStdString())), windows1252);
    // And back, as the window shows them.
    QString shown;
    // The byte goes through unsigned char because plain char may be signed, and then 0xE9 would
    // reach unicodeOf as a negative number.
    for (const char byte : windows1252)
        shown += QChar(static_cast<char16_t>(unicodeOf(static_cast<unsigned char>(byte))));
    // The row with the arrow (U+2192) cannot come back: its question mark stays a question mark.
    // The other rows must survive the round trip.
    if (!utf8.contains(QChar(0x2192)))
        QCOMPARE(shown, utf8);
}

void TextsTest::everyTextIsInTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    // The list is kept by hand, so a new text is checked only once it is added here. Rows are
    // named by position: "text 0" is the welcome, "text 1" the contact text, and Tn is "text n+1".
    const std::vector<std::string_view> all{texts::Welcome, texts::Contact, texts::T1, texts::T2, texts::T3,
        texts::T4, texts::T5, texts::T6, texts::T7, texts::T8, texts::T9, texts::T10, texts::T11, texts::T12,
        texts::T13, texts::T14, texts::T15, texts::T16, texts::T17, texts::T18, texts::T19, texts::T20,
        texts::T21, texts::T22, texts::T23, texts::T24, texts::T25, texts::T26, texts::T27, texts::T28,
        texts::T29, texts::T30, texts::T31, texts::T32, texts::T33, texts::T34, texts::T35, texts::T36};
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::addRow("text %zu", i) << QString::fromUtf8(
            all[i].data(), static_cast<qsizetype>(all[i].size()));
}

void TextsTest::everyTextIsInTheCodePage()
{
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    const std::string converted = toWindows1252(utf8);
    // A text may have question marks of its own, so the counts before and after are compared: a
    // higher count afterwards means that some character was replaced.
    QCOMPARE(std::ranges::count(converted, '?'), std::ranges::count(utf8, '?'));
    // Texts separate their lines with CR alone.
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.endsWith('\r'));
    QVERIFY(!text.isEmpty());
}

void TextsTest::layoutOfTheInformationTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("lineBreaks");
    // `paragraphs` counts the blocks between double CRs, `lineBreaks` the single CRs left over
    // inside them.
    const auto row = [](const char* name, std::string_view text, int paragraphs, int lineBreaks) {
        QTest::addRow("%s", name) << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                  << paragraphs << lineBreaks;
    };
    row("welcome", texts::Welcome, 5, 0);
    row("T1", texts::T1, 3, 0);
    row("T2", texts::T2, 3, 0);
    row("T3", texts::T3, 2, 0);
    row("T4", texts::T4, 3, 0);
    row("T6", texts::T6, 2, 0);
    row("T9", texts::T9, 3, 0);
    // Three CRs in all: one pair between the two paragraphs, and one on its own inside a
    // paragraph.
    row("T10", texts::T10, 2, 1);
    row("T12", texts::T12, 2, 1);
    row("T13", texts::T13, 2, 0);
    row("T14", texts::T14, 1, 0);
    row("T17", texts::T17, 2, 0);
    row("T18", texts::T18, 1, 0);
    row("T19", texts::T19, 2, 0);
    row("T20", texts::T20, 1, 0);
    row("T22", texts::T22, 1, 0);
    row("T23", texts::T23, 3, 2);
    row("T24", texts::T24, 2, 0);
    row("T26", texts::T26, 2, 0);
    row("T27", texts::T27, 1, 0);
    row("T28", texts::T28, 1, 0);
    row("T29", texts::T29, 2, 2);
    row("T30", texts::T30, 2, 0);
    row("T31", texts::T31, 2, 0);
    row("T32", texts::T32, 2, 0);
    row("T34", texts::T34, 1, 0);
    row("T35", texts::T35, 2, 0);
}

void TextsTest::layoutOfTheInformationTexts()
{
    QFETCH(QString, text);
    const std::string s = text.toStdString();
    const int paragraphBreaks = count(s, "\r\r");
    // With no three CRs in a row, each CR is either half of a paragraph break or a line break by
    // itself, which the sums below depend on.
    QCOMPARE(count(s, "\r\r\r"), 0);
    QTEST(paragraphBreaks + 1, "paragraphs");
    // Each paragraph break uses up two CRs. For T23, with 3 paragraphs and 2 line breaks, that is
    // 6 - 2 * 2 = 2.
    QTEST(count(s, "\r") - 2 * paragraphBreaks, "lineBreaks");
    QVERIFY(!s.starts_with('\r'));
    // A text that speaks of the terminal must also name Telvora; one without the word "terminal"
    // passes either way.
    QVERIFY(text.contains("Telvora") || text.contains("telvora") || !text.contains("terminal"));
}

void TextsTest::closingListLayout()
{
    // Converted first so that one byte is one character: the bullet takes three bytes in UTF-8,
    // which would upset the widths measured below.
    const std::string list = toWindows1252(texts::T36);
    const auto lines = allLinesOf(list);
    // A failed QVERIFY leaves the test, so the fixed indexes below stay within the list.
    QVERIFY(lines.size() > 12);
    QCOMPARE(lines[0], "");
    QVERIFY(lines[1].starts_with(std::string(12, ' ')));
    QVERIFY(lines[1][12] != ' ');
    // The title must equal its own upper-case copy, that is, contain no lower-case letter.
    QCOMPARE(lines[1], [&] {
        std::string upper = lines[1];
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        return upper;
    }());
    QCOMPARE(lines[2], "");

    int points = 0;
    std::size_t i = 3;
    // Stops at the empty line behind the points; `i` keeps that line's index for the checks after
    // the loop.
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        QVERIFY2(lines[i].size() <= 73, lines[i].c_str());
        // A bullet opens a point; any other line continues one and is indented by exactly two
        // spaces, level with the text behind the bullet.
        if (lines[i].starts_with("\x95 "))
            ++points;
        else
            QVERIFY2(lines[i].starts_with("  ") && lines[i][2] != ' ', lines[i].c_str());
    }
    QCOMPARE(points, 7);
    QVERIFY(lines[3].starts_with("\x95 "));
    // This also guards the loop below: had no empty line followed the points, `i` would equal the
    // size and the comparison would fail before a closing line is read.
    QCOMPARE(lines.size(), i + 3); // an empty line, then two closing lines
    for (const std::size_t closing : {i + 1, i + 2})
        QVERIFY(lines[closing].starts_with("  ") && lines[closing][2] != ' ');
    QVERIFY(count(lines[1], "TELVORA") == 1);
    // The search minds case, so the title's TELVORA does not count towards these three.
    QVERIFY(count(list, "Telvora") >= 3);
}

void TextsTest::contactLayout()
{
    const auto lines = allLinesOf(texts::Contact);
    // Four empty lines, the invitation, the maker's name, address (two
    // lines), telephone, fax and e-mail, then the web site.
    QCOMPARE(lines.size(), std::size_t{16});
    // Together with the filled lines below, these indexes cover all 16 lines.
    for (std::size_t empty : {0, 1, 2, 3, 5, 12, 14})
        QVERIFY2(lines[empty].empty(), std::to_string(empty).c_str());
    for (std::size_t filled : {4, 6, 7, 8, 9, 10, 11, 13, 15})
        QVERIFY2(!lines[filled].empty(), std::to_string(filled).c_str());
    QVERIFY(lines[11].find('@') != std::string::npos && lines[11].ends_with(".example"));
    QVERIFY(lines[15].ends_with(".example"));
}

void TextsTest::everyTextOfAStepIsConvertedAlike_data()
{
    // The widget travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("area");
    QTest::addColumn<QByteArray>("shown");
    QTest::addRow("information") << int(Widget::InstructionBox) << QByteArray("Caf\xE9 \x95 open");
    QTest::addRow("prompt") << int(Widget::InstructionBox2) << QByteArray("Druk op '\xE9\xE9n'");
}

void TextsTest::everyTextOfAStepIsConvertedAlike()
{
    QFETCH(int, area);
    QFETCH(QByteArray, shown);
    // A script of one step, with an accent and a bullet in its texts, shows the conversion apart
    // from the tutorial's own wording.
    testing::TutorialRun terminal(
        Script{makeStep(StepKind::Wait, "Café • open", "Druk op 'één'", VerderButton)});
    // The welcome has to be dismissed before step 0 puts its texts in the two areas.
    terminal.play(testing::actions("box"));
    QCOMPARE(QByteArray::fromStdString(terminal.widgets().text(static_cast<Widget>(area))), shown);
}

void TextsTest::welcomeForTouchSaysTap()
{
    // The mouse's sentence is in the welcome once and changes; the keyboard's
    // paragraph goes.
    QCOMPARE(count(texts::Welcome, texts::PressByClick), 1);
    const std::string touch = texts::welcome(Pointer::Finger);
    QCOMPARE(texts::welcome(Pointer::Mouse), std::string(texts::Welcome));
    QCOMPARE(count(touch, texts::PressByTap), 1);
    QCOMPARE(count(touch, "muis"), 0);
    QCOMPARE(count(texts::Welcome, texts::KeyboardUse), 1);
    QCOMPARE(count(touch, "Tab"), 0);
    // Apart from those two, the texts are the same.
    std::string expected(texts::Welcome);
    // The expected text is built from the mouse's welcome. The counts above make sure that both
    // searches here find something.
    expected.replace(expected.find(texts::PressByClick), texts::PressByClick.size(), texts::PressByTap);
    // Two characters more are erased, the paragraph break in front of the keyboard's paragraph;
    // otherwise two breaks would meet where it stood.
    expected.erase(expected.find(texts::KeyboardUse) - 2, texts::KeyboardUse.size() + 2);
    QCOMPARE(touch, expected);
    QVERIFY(toWindows1252(touch).find('?') == std::string::npos);
}

// Pointer and place vary independently: the pointer decides between clicking and tapping, the
// place between "Rechts" and "Hierboven". The unsaid words are those of the other surroundings,
// and since the search minds case, the upright phone lists both "Rechts" and "rechts".
void TextsTest::wordsThatPlaceFitTheSurroundings_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    const auto row = [](const char* name, Pointer pointer, TerminalPlace terminal, QStringList said,
                         QStringList unsaid) {
        QTest::addRow("%s", name) << static_cast<int>(pointer) << static_cast<int>(terminal) << said
                                  << unsaid;
    };
    row("the desktop", Pointer::Mouse, TerminalPlace::Right, {"Rechts ziet u", "linkermuisknop", "Tab"},
        {"Hierboven", "vinger"});
    row("a phone held upright", Pointer::Finger, TerminalPlace::Above, {"Hierboven ziet u", "vinger"},
        {"Rechts", "rechts", "links", "klik", "muis"});
    row("a phone turned", Pointer::Finger, TerminalPlace::Right, {"Rechts ziet u", "vinger"},
        {"Hierboven", "klik", "muis"});
    row("a narrow browser window", Pointer::Mouse, TerminalPlace::Above,
        {"Hierboven ziet u", "linkermuisknop"}, {"Rechts", "vinger"});
}

void TextsTest::wordsThatPlaceFitTheSurroundings()
{
    // What the user reads before the first key: the welcome, then step 0.
    QFETCH(int, pointer);
    QFETCH(int, terminal);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    testing::Recorder recorder;
    Session session(recorder, {static_cast<Pointer>(pointer), static_cast<TerminalPlace>(terminal)});
    session.start({});
    // Widgets hold Windows-1252, so the text is turned into UTF-8 before QString reads it. The
    // welcome is read before the click that closes it.
    QString read = QString::fromStdString(toUtf8(session.widgets().text(Widget::InfoBox)));
    session.click(Widget::BoxOKButton, {});
    read += QString::fromStdString(toUtf8(session.widgets().text(Widget::InstructionBox)));
    for (const QString& words : said)
        QVERIFY2(read.contains(words), qPrintable(words));
    for (const QString& words : unsaid)
        QVERIFY2(!read.contains(words), qPrintable(words));
}

void TextsTest::turningThePhoneRewordsWhatIsShown()
{
    testing::TutorialRun terminal;
    // Text areas break lines with CR LF.
    const auto shown = [&terminal](Widget widget) {
        std::string text = toUtf8(terminal.widgets().text(widget));
        std::erase(text, '\n');
        return text;
    };
    // The welcome is already showing, so this checks rewording in place, not only the choice made
    // at the start.
    terminal.session.setSurroundings({Pointer::Finger, TerminalPlace::Above});
    QCOMPARE(shown(Widget::InfoBox), texts::welcome(Pointer::Finger));
    terminal.play(testing::actions("box"));
    QCOMPARE(shown(Widget::InstructionBox), texts::t1(TerminalPlace::Above));
    terminal.session.setSurroundings({Pointer::Finger, TerminalPlace::Right});
    // T1 itself is the wording for a terminal on the right, so turning back must restore it
    // exactly.
    QCOMPARE(shown(Widget::InstructionBox), std::string(texts::T1));
    // Further on, nothing else changes.
    terminal.play(testing::actions("VERDER"));
    const std::string t2 = shown(Widget::InstructionBox);
    const int calls = terminal.recorder.calls();
    // A real change, from Right back to Above, so the unchanged text is not merely due to setting
    // the same surroundings twice.
    terminal.session.setSurroundings({Pointer::Finger, TerminalPlace::Above});
    QCOMPARE(shown(Widget::InstructionBox), t2);
    // Stricter than comparing the text: writing the same words again would pass the line above,
    // but not an equal number of recorded calls.
    QCOMPARE(terminal.recorder.calls(), calls);
}

// Supplies a main without an application object. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TextsTest)
#include "test_texts.moc"
