#pragma once

// What the terminal's screen shows, as a state rather than as characters:
// the round's seating, a message, the board and pair being entered, the
// contract and its result being entered, or the summary East checks. It is
// drawn once into the screen's text and fields (screen_drawing.h) and said
// once in words (speech/spoken_screen.h); nothing reads the characters back.

#include "bridge/played_board.h"
#include "bridge/scoring.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace telvora {

/// A message the terminal shows for a while instead of the entry, and the
/// round's end, which stays.
enum class ScreenMessage : std::uint8_t { WrongDirection, Refused, CheckByEast, EntryComplete, RoundOver };

/// How long the terminal shows a message before it goes on, in seconds:
/// an objection briefly, what East is to do and the entry's end a little
/// longer; nothing for the round's end, which stays.
constexpr std::optional<int> secondsShown(ScreenMessage message)
{
    switch (message) {
    case ScreenMessage::WrongDirection:
    case ScreenMessage::Refused: return 2;
    case ScreenMessage::CheckByEast:
    case ScreenMessage::EntryComplete: return 3;
    case ScreenMessage::RoundOver: break;
    }
    return std::nullopt;
}

/// Nothing on the screen: switched off, or between two boards.
struct BlankScreen {
    bool operator==(const BlankScreen&) const = default;
};

/// The round's number, its boards and where its two pairs sit.
struct SeatingScreen {
    int round = 1;
    int firstBoard = 1;
    int lastBoard = 4;
    int northSouthPair = 1;
    int eastWestPair = 2;
    bool operator==(const SeatingScreen&) const = default;
};

struct MessageScreen {
    ScreenMessage message = ScreenMessage::EntryComplete;
    bool operator==(const MessageScreen&) const = default;
};

/// "SPEL: " over "PAAR: ": the board's digits typed so far, then, once the
/// board is confirmed, the pair's digits and its direction.
struct BoardAndPairScreen {
    std::string board;
    bool boardConfirmed = false;
    std::string pair;
    std::optional<bool> northSouth; ///< the direction, once typed
    bool operator==(const BoardAndPairScreen&) const = default;
};

/// "C+RES: " over the board and pair it is for, with the contract and the
/// result as far as they are typed.
struct ContractScreen {
    int board = 0;
    int pair = 0;
    bool northSouth = true;
    bool passed = false;
    int level = 0; ///< 0 before it is typed
    std::optional<Strain> strain;
    Doubling doubling = Doubling::None;
    char mark = 0; ///< 'C', '+' or '-'; 0 before it is typed
    std::string tricks;
    bool operator==(const ContractScreen&) const = default;
};

/// The board as entered, with its score from the declarers' side.
struct SummaryScreen {
    PlayedBoard entered;
    int score = 0;
    bool operator==(const SummaryScreen&) const = default;
};

using Screen = std::variant<BlankScreen, SeatingScreen, MessageScreen, BoardAndPairScreen, ContractScreen,
    SummaryScreen>;

} // namespace telvora
