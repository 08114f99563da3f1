#pragma once

// What the practice says in words, as Dutch players say it: what happened at
// the table, what the user entered, how the score is built up, and whether
// the entry was right and, where it was not, what differs.

#include "practice/practice_deal.h"
#include "terminal/score_entry.h"

#include <string>

namespace telvora {

/// The contract as a player says it: "4 harten", "3 sans atout gedoubleerd".
std::string contractInWords(Contract contract);

/// What happened at the table, as a player tells it: "Spel 9: paar 6 zat
/// Noord-Zuid en speelde 4 harten. Het contract werd gemaakt met 1
/// overslag."
std::string tableInWords(const PlayedBoard& table);

/// The score from the declarers' side and how it is built up: "+450: 120
/// contractpunten, 30 voor 1 overslag en 300 manchepremie (niet
/// kwetsbaar)."
std::string scoreInWords(const PlayedBoard& table);

/// The right entry of the board and its score built up: "De goede invoer:
/// spel 13, paar 5 Oost-West, 3 sans atout met 1 overslag. De score is
/// +630: ...".
std::string rightEntryInWords(const PlayedBoard& table);

/// The verdict on an entry East confirmed: "Goed!" with the score in words,
/// or what differs from the table, that East should have pressed NEE, and
/// the right entry with its score.
std::string verdictOn(const PlayedBoard& entered, const PlayedBoard& table);

/// What East does at a board North entered, for the red pane.
std::string eastsTaskInWords();

/// The verdict on East's answer to a board North entered, but for a right
/// NEE (see `refusalInWords`): JA (`eastAgreed`) or a NEE, whether that was
/// right, and with the score once it was. A wrong JA does not say where the
/// summary differs: that is for the user to find on the next try.
std::string eastsVerdictOn(const PlayedBoard& byNorth, const PlayedBoard& table, bool eastAgreed);

/// East rightly refused what North entered: what differs, and that the
/// user now enters the correction as North and checks it as East.
std::string refusalInWords(const PlayedBoard& byNorth, const PlayedBoard& table);

/// The verdict on East's answer to North's correction: JA (`eastAgreed`) or
/// NEE, whether that was right, what differs if anything, the right entry
/// or, when right, the score.
std::string correctionVerdictOn(const PlayedBoard& corrected, const PlayedBoard& table, bool eastAgreed);

/// Why the terminal objected at the last key it took (a board wiped: not
/// one of the round's, or one it has recorded), what that means at this
/// table and how to put it right; "" when it did not object.
std::string objectionInWords(const ScoreEntry& entry, const PracticeRound& round);

/// What to do after the objection, short enough for the prompt; "" when
/// the terminal did not object.
std::string objectionPrompt(const ScoreEntry& entry, const PracticeRound& round);

/// What the terminal waits for, after a key that did nothing: "het
/// paarnummer", "de richting: 'NZ' of 'OW'".
std::string awaitedInWords(ScoreEntry::Awaiting awaiting);

/// What pressing `key` means at this point of `entry`, as a hint says it:
/// "het contract is precies gemaakt", "er is niet geboden".
std::string keyMeaning(KeyCode key, const ScoreEntry& entry);

/// Whether the entry says what happened at the table.
bool enteredRight(const PlayedBoard& entered, const PlayedBoard& table);

} // namespace telvora
