/*
 * Turns the terminal's screen into one Dutch phrase for a listener. spokenScreen() visits the
 * variant, and overload resolution picks the said() for the screen shown, which builds its phrase
 * from the helpers for strain, doubling, result, board and pair. Doubling and result bring their
 * own leading space or comma, so they are appended directly and may be empty. A new kind of screen
 * needs a said() that accepts it, or the visit does not compile.
 */
#include "speech/spoken_screen.h"

#include "speech/voice_text.h"
#include "terminal/screen_texts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace telvora {

namespace {

std::string lowered(std::string text)
{
    // The cast matters: std::tolower is undefined for negative values other than EOF, which bytes
    // beyond ASCII can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

/// A direction as a screen reader says the screen's letters for it.
std::string spokenDirection(bool northSouth)
{
    return spokenText(directionLetters(northSouth));
}

std::string strain(Strain strain)
{
    // NoTrump is singled out first; the other strains index SuitSigns by their enum value, so the
    // two orders must agree. at() throws for a value past the table's end.
    const std::string_view shown
        = strain == Strain::NoTrump ? NoTrump : SuitSigns.at(static_cast<std::size_t>(strain));
    return lowered(spokenText(shown));
}

std::string doubling(Doubling doubling)
{
    switch (doubling) {
    case Doubling::None: return {};
    case Doubling::Doubled: return " gedoubleerd";
    case Doubling::Redoubled: return " geredoubleerd";
    }
    return {};
}

/// "+1" as "plus 1", "-100" as "min 100".
std::string signedNumber(int number)
{
    // Zero takes no sign, so it is said without "plus" or "min".
    if (number == 0)
        return "0";
    return (number > 0 ? "plus " : "min ") + std::to_string(std::abs(number));
}

/// The result after a contract: "plus 1", "2 down" as players say
/// undertricks, ", contract" for made exactly.
std::string result(char mark, const std::string& tricks)
{
    // An entry half typed has a mark but no tricks yet: '-' gives " down", and with "2" it gives "
    // 2 down". A mark not listed adds nothing.
    switch (mark) {
    case 'C': return ", contract";
    case '+': return tricks.empty() ? " plus" : " plus " + tricks;
    case '-': return tricks.empty() ? " down" : " " + tricks + " down";
    default: return {};
    }
}

std::string board(int number)
{
    return "spel " + std::to_string(number);
}

std::string pair(int number, bool northSouth)
{
    return "paar " + std::to_string(number) + " " + spokenDirection(northSouth);
}

std::string said(const BlankScreen&)
{
    return {};
}

std::string said(const SeatingScreen& seating)
{
    return "ronde " + std::to_string(seating.round) + ", spellen " + std::to_string(seating.firstBoard)
        + " tot en met " + std::to_string(seating.lastBoard) + "; " + spokenDirection(true) + ": paar "
        + std::to_string(seating.northSouthPair) + ", " + spokenDirection(false) + ": paar "
        + std::to_string(seating.eastWestPair);
}

std::string said(const MessageScreen& shown)
{
    switch (shown.message) {
    case ScreenMessage::WrongDirection: return "contrazit!";
    case ScreenMessage::Refused: return "ongeldig!";
    case ScreenMessage::CheckByEast: return "controle; door Oost";
    case ScreenMessage::EntryComplete: return "invoer compleet";
    case ScreenMessage::RoundOver: return "einde ronde";
    }
    return {};
}

std::string said(const BoardAndPairScreen& entry)
{
    // Fields still empty are named without a value, so an untouched entry is said as "spel; paar".
    // The direction follows only once it is set.
    std::string words = entry.board.empty() ? "spel" : "spel " + entry.board;
    words += entry.pair.empty() ? "; paar" : "; paar " + entry.pair;
    if (entry.northSouth)
        words += " " + spokenDirection(*entry.northSouth);
    return words;
}

std::string said(const ContractScreen& entry)
{
    // Grows with the entry: level 0 without a pass leaves it empty, and doubling and result are
    // said only once there is a strain.
    std::string contract;
    if (entry.passed) {
        contract = "pas";
    } else if (entry.level != 0) {
        contract = std::to_string(entry.level);
        if (entry.strain)
            contract
                += " " + strain(*entry.strain) + doubling(entry.doubling) + result(entry.mark, entry.tricks);
    }
    // The label with nothing after it is said without its colon.
    return "contract en resultaat" + (contract.empty() ? "" : ": " + contract) + "; " + board(entry.board)
        + ", " + pair(entry.pair, entry.northSouth);
}

std::string said(const SummaryScreen& shown)
{
    const PlayedBoard& summary = shown.entered;
    std::string contract = "pas";
    if (!summary.passedOut) {
        const Contract& c = summary.contract;
        // The sign goes into the mark and the size into the tricks: -2 becomes '-' with "2", said
        // as " 2 down". For 0 the mark is 'C', which ignores the number.
        const int tricks = std::abs(summary.result);
        contract = std::to_string(c.level) + " " + strain(c.strain) + doubling(c.doubling)
            + result(summary.result == 0 ? 'C'
                    : summary.result > 0 ? '+'
                                         : '-',
                std::to_string(tricks));
    }
    return board(summary.board) + ", " + contract + "; door " + pair(summary.pair, summary.northSouth) + ", "
        + signedNumber(shown.score);
}

} // namespace

std::string spokenScreen(const Screen& screen)
{
    return std::visit([](const auto& shown) { return said(shown); }, screen);
}

} // namespace telvora
