#pragma once

// What the terminal writes on its screen, whoever drives it: its width, the
// labels before what is being entered, the directions, and the suits, as
// signs (UTF-8) and as the screen's suit field stores them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace telvora {

/// The screen's width, in characters.
inline constexpr std::size_t ScreenColumns = 16;

/// The labels before the board, the pair and the contract with its result.
inline constexpr std::string_view BoardLabel = "SPEL: ";
inline constexpr std::string_view PairLabel = "PAAR: ";
inline constexpr std::string_view ContractLabel = "C+RES: ";

/// A direction in the terminal's letters, as its screen writes it and its
/// keys are labelled: "NZ" for North-South, else "OW".
inline std::string directionLetters(bool northSouth)
{
    return northSouth ? "NZ" : "OW";
}

/// Suit texts as the terminal stores them: one character in the Symbol
/// font's encoding, or the letters "SA".
inline constexpr std::string_view Clubs = "\xA7";
inline constexpr std::string_view Diamonds = "\xA8";
inline constexpr std::string_view Hearts = "\xA9";
inline constexpr std::string_view Spades = "\xAA";
inline constexpr std::string_view NoTrump = "SA";

/// The four suits from clubs to spades (the order of `Strain`): their
/// signs, and the same as the suit field stores them.
inline constexpr std::array<std::string_view, 4> SuitSigns{"\u2663", "\u2666", "\u2665", "\u2660"};
inline constexpr std::array<std::string_view, 4> SuitCodes{Clubs, Diamonds, Hearts, Spades};

} // namespace telvora
