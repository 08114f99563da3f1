#pragma once

// What the practice says in words, as Dutch players say it: what happened at
// the table, what the user entered, how the score is built up, and whether
// the entry was right and, where it was not, what differs.

#include "practice/practice_deal.h"
#include "practice/practice_entry.h"

#include <string>

namespace telvora {

/// The contract as a player says it: "4 harten", "3 sans atout gedoubleerd".
std::string contractInWords(Contract contract);

/// What happened at the table, as a player tells it: "Spel 9: paar 6 zat
/// Noord-Zuid en speelde 4 harten. Het contract werd gemaakt met 1
/// overslag."
std::string tableInWords(const TableResult& table);

/// The score from the declarers' side and how it is built up: "+450: 120
/// contractpunten, 30 voor 1 overslag en 300 manchepremie (niet
/// kwetsbaar)."
std::string scoreInWords(const TableResult& table);

/// The verdict on an entry East confirmed: "Goed!" with the score in words,
/// or what differs from the table and that East should have pressed NEE.
std::string verdictOn(const EnteredBoard& entered, const TableResult& table);

/// Whether the entry says what happened at the table.
bool enteredRight(const EnteredBoard& entered, const TableResult& table);

} // namespace telvora
