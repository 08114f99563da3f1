#include "face/screen_drawing.h"

#include "terminal/screen_texts.h"
#include "widgets/layout.h"
#include "widgets/windows1252.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace telvora {

namespace {

/// Where a field stands in `ScreenDrawing::fields`.
constexpr std::size_t fieldOf(Widget field)
{
    std::size_t at = 0;
    while (layout::overlays.at(at) != field)
        ++at;
    return at;
}

constexpr std::size_t levelField = fieldOf(Widget::ContractNr);
constexpr std::size_t suitField = fieldOf(Widget::ContractSymbol);
constexpr std::size_t doubletField = fieldOf(Widget::DoubletBox);
constexpr std::size_t resultField = fieldOf(Widget::Resultaat);

std::string twoLines(const std::string& first, const std::string& second)
{
    return first + "\r" + second;
}

/// A line of two parts with the widest gap, then the widest indent, that
/// keep it within the screen's columns: "  NZ: 5   OW: 6", "  NZ: 19  OW: 20".
std::string fitted(std::string indent, const std::string& left, std::string gap, const std::string& right)
{
    const auto width = [&] { return indent.size() + left.size() + gap.size() + right.size(); };
    while (width() > ScreenColumns && gap.size() > 1)
        gap.pop_back();
    while (width() > ScreenColumns && !indent.empty())
        indent.pop_back();
    return indent + left + gap + right;
}

std::string messageText(ScreenMessage message)
{
    switch (message) {
    case ScreenMessage::WrongDirection: return "   CONTRAZIT!";
    case ScreenMessage::Refused: return "    ONGELDIG!";
    case ScreenMessage::CheckByEast: return twoLines("    CONTROLE", "   DOOR  OOST");
    case ScreenMessage::EntryComplete: return " INVOER COMPLEET";
    case ScreenMessage::RoundOver: return "   EINDE RONDE";
    }
    return {};
}

std::string doubletOf(Doubling doubling)
{
    switch (doubling) {
    case Doubling::None: return " ";
    case Doubling::Doubled: return ":";
    case Doubling::Redoubled: return "::";
    }
    return " ";
}

/// A contract written in the line: "4  ::" with a blank where the suit
/// field shows the sign, "7SA::" for sans atout, which the line holds.
std::string contractInLine(int level, Strain strain, Doubling doubling)
{
    return std::to_string(level) + (strain == Strain::NoTrump ? std::string(NoTrump) : std::string("  "))
        + doubletOf(doubling);
}

/// A suit's sign in its field over the line; sans atout has none there.
void showSuitSign(ScreenDrawing& drawing, Strain strain)
{
    if (strain == Strain::NoTrump)
        return;
    drawing.fields[suitField] = std::string(SuitCodes.at(static_cast<std::size_t>(strain)));
    drawing.suitSign = true;
}

/// The cursor on the last character of `text`, the "_" that ends it.
Widgets::Place atEnd(Widget area, const std::string& text)
{
    // The widgets keep CR LF between lines, so a CR counts two.
    std::size_t size = text.size();
    for (const char c : text)
        size += c == '\r' ? 1 : 0;
    return {area, size};
}

ScreenDrawing draw(const BlankScreen&)
{
    return {};
}

ScreenDrawing withText(std::string text)
{
    ScreenDrawing drawing;
    drawing.text = std::move(text);
    return drawing;
}

ScreenDrawing draw(const SeatingScreen& seating)
{
    return withText(
        twoLines(fitted("  ", "RONDE " + std::to_string(seating.round) + ",", " ",
                     std::to_string(seating.firstBoard) + "-" + std::to_string(seating.lastBoard)),
            fitted("  ", "NZ: " + std::to_string(seating.northSouthPair), "   ",
                "OW: " + std::to_string(seating.eastWestPair))));
}

ScreenDrawing draw(const MessageScreen& shown)
{
    return withText(messageText(shown.message));
}

ScreenDrawing draw(const BoardAndPairScreen& entry)
{
    ScreenDrawing drawing;
    if (!entry.boardConfirmed) {
        drawing.text = twoLines(std::string(BoardLabel) + entry.board + "_", std::string(PairLabel));
        drawing.cursor = Widgets::Place{Widget::LCDText, BoardLabel.size() + entry.board.size() + 1};
        return drawing;
    }
    std::string pair = entry.pair;
    if (entry.northSouth)
        pair += " " + directionLetters(*entry.northSouth);
    drawing.text = twoLines(std::string(BoardLabel) + entry.board, std::string(PairLabel) + pair + "_");
    drawing.cursor = atEnd(Widget::LCDText, drawing.text);
    return drawing;
}

ScreenDrawing draw(const ContractScreen& entry)
{
    ScreenDrawing drawing;
    const std::string forWhom = "spel " + std::to_string(entry.board) + ", " + std::to_string(entry.pair)
        + " " + directionLetters(entry.northSouth);
    if (entry.passed) {
        drawing.text = twoLines(std::string(ContractLabel) + "PAS_", forWhom);
        drawing.cursor = Widgets::Place{Widget::LCDText, ContractLabel.size() + 4};
        return drawing;
    }
    drawing.text = twoLines(std::string(ContractLabel), forWhom);
    auto& fields = drawing.fields;
    if (entry.level == 0) {
        fields[levelField] = "_";
        drawing.cursor = Widgets::Place{Widget::ContractNr, 1};
        return drawing;
    }
    fields[levelField] = std::to_string(entry.level);
    if (!entry.strain) {
        fields[suitField] = "_";
        drawing.cursor = Widgets::Place{Widget::ContractSymbol, 1};
        return drawing;
    }
    const bool noTrump = *entry.strain == Strain::NoTrump;
    const std::string result
        = (entry.mark != 0 ? std::string(1, entry.mark) : std::string()) + entry.tricks + "_";
    if (noTrump || entry.doubling == Doubling::Redoubled) {
        // The fields hold one character each; sans atout's two letters or a
        // redoublet's two colons take the columns after them, so the line
        // holds the contract and its result, a suit's sign in its field.
        fields = {};
        showSuitSign(drawing, *entry.strain);
        const std::string first = std::string(ContractLabel)
            + contractInLine(entry.level, *entry.strain, entry.doubling) + result;
        drawing.text = twoLines(first, forWhom);
        drawing.cursor = Widgets::Place{Widget::LCDText, first.size()};
        return drawing;
    }
    showSuitSign(drawing, *entry.strain);
    if (entry.doubling == Doubling::Doubled)
        fields[doubletField] = ":";
    fields[resultField] = result;
    drawing.cursor = atEnd(Widget::Resultaat, result);
    return drawing;
}

ScreenDrawing draw(const SummaryScreen& shown)
{
    const PlayedBoard& summary = shown.entered;
    ScreenDrawing drawing;
    const std::string board = std::to_string(summary.board);
    // A two-digit board takes the blank after SPEL, so that the contract
    // keeps its columns.
    std::string first = (board.size() > 1 ? "SPEL" : "SPEL ") + board + ",";
    if (summary.passedOut) {
        first += "PAS";
    } else {
        const Contract& contract = summary.contract;
        first += contractInLine(contract.level, contract.strain, contract.doubling);
        first += summary.result == 0
            ? std::string("C")
            : (summary.result > 0 ? "+" : "-") + std::to_string(std::abs(summary.result));
        showSuitSign(drawing, contract.strain);
    }
    // The score at the line's end, two blanks before it where the sixteen
    // columns leave room, else one.
    const std::string door
        = "door " + std::to_string(summary.pair) + " " + directionLetters(summary.northSouth);
    const std::string score = withSign(shown.score);
    drawing.text
        = twoLines(first, door + (door.size() + 2 + score.size() <= ScreenColumns ? "  " : " ") + score);
    return drawing;
}

} // namespace

ScreenDrawing drawingOf(const Screen& screen)
{
    return std::visit([](const auto& shown) { return draw(shown); }, screen);
}

std::array<std::string, 2> linesOf(const ScreenDrawing& drawing, std::optional<Widgets::Place> blank)
{
    const auto shown = [&](Widget area, const std::string& text) {
        std::string withBlank = withCrLf(text);
        if (blank && blank->area == area && blank->position >= 1 && blank->position <= withBlank.size())
            withBlank[blank->position - 1] = ' ';
        return withBlank;
    };
    auto [first, second] = linesOf(shown(Widget::LCDText, drawing.text));
    // One entry per screen column, so that a suit sign (several bytes in
    // UTF-8) still takes one column. Later fields lie over earlier ones, as
    // they are drawn.
    std::vector<std::string> columns;
    for (const char c : first)
        columns.push_back(toUtf8(std::string_view(&c, 1)));
    for (std::size_t i = 0; i < layout::overlays.size(); ++i) {
        if (!drawing.fields[i])
            continue;
        const Widget overlay = layout::overlays[i];
        const std::string field = linesOf(shown(overlay, *drawing.fields[i]))[0];
        const bool suits = i == suitField && drawing.suitSign;
        const std::size_t column = layout::overlayColumn(overlay);
        if (columns.size() < column + field.size())
            columns.resize(column + field.size(), " ");
        for (std::size_t c = 0; c < field.size(); ++c)
            columns[column + c] = toUtf8(std::string_view(&field[c], 1), suits);
    }
    std::string firstLine;
    for (const std::string& column : columns)
        firstLine += column;
    // Blanks that fields leave at the end of the first line are not shown.
    while (!firstLine.empty() && firstLine.back() == ' ')
        firstLine.pop_back();
    return {firstLine, toUtf8(second)};
}

std::array<std::string, 2> screenLines(const Widgets& widgets, std::optional<Widgets::Place> blank)
{
    ScreenDrawing drawing;
    drawing.text = widgets.text(Widget::LCDText);
    for (std::size_t i = 0; i < layout::overlays.size(); ++i) {
        if (widgets.isVisible(layout::overlays[i]))
            drawing.fields[i] = widgets.text(layout::overlays[i]);
    }
    drawing.suitSign = widgets.fontName(Widget::ContractSymbol) == SuitFont;
    return linesOf(drawing, blank);
}

} // namespace telvora
