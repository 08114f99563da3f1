#pragma once

// What the practice says in words, as Dutch players say it: what happened at
// the table, what the user entered, how the score is built up, and whether
// the entry was right and, where it was not, what differs.

#include "practice/practice_deal.h"
#include "terminal/score_entry.h"

#include <string>

namespace telvora {

/// A strain as a player says it: "harten", "sans atout".
std::string strainInWords(Strain strain);

/// A direction as a sentence says it: "Noord-Zuid", "Oost-West".
std::string directionInWords(bool northSouth);

/// A number of things: "1 overslag", "2 overslagen".
std::string countedInWords(int count, const char* one, const char* more);

/// The contract as a player says it: "4 harten", "3 sans atout gedoubleerd".
std::string contractInWords(Contract contract);

/// A contract and its result as the panes say results everywhere: "4 harten
/// met 1 overslag", "3 schoppen 2 down", "4 harten precies"; "pas" for a
/// board passed out.
std::string resultInWords(bool passedOut, Contract contract, int result);

/// What happened at the table, as a player tells it: "Spel 9: paar 6 zat
/// Noord-Zuid en speelde 4 harten. Het contract werd gemaakt met 1
/// overslag."
std::string tableInWords(const PlayedBoard& table);

/// The score from the declarers' side and how it is built up: "+450: 120
/// contractpunten, 30 voor 1 overslag en 300 manchepremie (niet
/// kwetsbaar)."; whether the declarers were vulnerable is said beside the
/// parts it changes, and only where it changes the score.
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

/// Where a summary East checks differs from the table, as East compares
/// them: "op het scherm staat 4 schoppen, aan tafel werd 4 harten
/// gespeeld", each difference after a semicolon; "" when it is right.
std::string summaryAgainstTable(const PlayedBoard& entered, const PlayedBoard& table);

/// Whether the entry says what happened at the table.
bool enteredRight(const PlayedBoard& entered, const PlayedBoard& table);

} // namespace telvora
