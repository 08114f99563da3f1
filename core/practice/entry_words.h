#pragma once

// What practice says of a board's entry as it goes on the terminal: why the
// terminal objected and which key mends it, what NEE took back, why a key
// did nothing and which key to press instead, and what a key means for a
// hint. Everything is read off the terminal's own state: what a key would do
// is tried on a copy of the entry.

#include "practice/practice_deal.h"
#include "terminal/key_set.h"
#include "terminal/score_entry.h"

#include <string>

namespace telvora {

/// What NEE took back between `before` and `after`, as a player names it:
/// "het spelnummer 8", "de 3 van spelnummer 13", "de richting NZ", "het
/// '+'"; "" when nothing was taken back.
std::string takenBackInWords(const ScoreEntry& before, const ScoreEntry& after);

/// What NEE would take back now, once a message showing is over; "" when
/// NEE would do nothing.
std::string whatNeeTakesBack(const ScoreEntry& entry);

/// A key that took something back, for the red pane: "U drukte op NEE: het
/// spelnummer 8 is teruggenomen."; "" for any other key, and for a NEE that
/// took nothing back.
std::string takenBackSaid(KeyCode key, const ScoreEntry& before, const ScoreEntry& after);

/// Why the terminal objected at the last key it took (a board or pair
/// wiped, "CONTRAZIT!", "ONGELDIG!"), what that means at this table and how
/// to put it right; "" when it did not object.
std::string objectionInWords(const ScoreEntry& entry, const PracticeRound& round);

/// The key to press after the objection, short enough for the prompt: "Druk
/// op 'NEE' om de richting NZ terug te nemen"; "" when the terminal did not
/// object.
std::string objectionPrompt(const ScoreEntry& entry, const PracticeRound& round);

/// What the terminal waits for now, as the red pane names it: "het
/// paarnummer", "de richting van het paar".
std::string awaitedInWords(const ScoreEntry& entry);

/// A key the terminal did not take: why, for the red pane, and the key to
/// press instead, for the prompt.
struct IgnoredKeyWords {
    std::string why;
    std::string prompt;
};
IgnoredKeyWords ignoredKeyInWords(KeyCode key, const ScoreEntry& entry);

/// What pressing `key` means at this point of `entry`, as a hint says it:
/// "het contract is precies gemaakt", "neem het '+' terug"; at East's
/// check, East's answer: "alles klopt", "er klopt iets niet".
std::string keyMeaning(KeyCode key, const ScoreEntry& entry);

/// At East's check, what East compares and where the summary and `table`
/// differ, for the red pane beside the hint: "Oost vergelijkt het scherm met
/// wat er aan tafel gebeurde: op het scherm staat 4 schoppen, aan tafel
/// werd 4 harten gespeeld."; "" elsewhere.
std::string eastsComparison(const ScoreEntry& entry, const PlayedBoard& table);

} // namespace telvora
