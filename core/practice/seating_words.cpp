/*
 * Puts the numbers of a PracticeRound into one Dutch paragraph. The numbers come from the round,
 * but the closing sentence on who moves is fixed text and holds for a Mitchell movement, so
 * another movement needs other words.
 */
#include "practice/seating_words.h"

namespace telvora {

std::string seatingInWords(const PracticeRound& round)
{
    const auto number = [](int n) { return std::to_string(n); };
    return "Een avond met " + number(round.movement.tables) + " tafels (Mitchell); u zit aan tafel "
        + number(round.table) + ". Ronde " + number(round.round) + " van " + number(round.movement.rounds)
        + ": de spellen " + number(round.firstBoard()) + " tot en met " + number(round.lastBoard())
        + ". Paar " + number(round.northSouthPair) + " zit Noord-Zuid, paar " + number(round.eastWestPair)
        + " Oost-West. Noord-Zuid blijft de hele avond zitten; na elke ronde schuift Oost-West een tafel "
          "op en gaan de spellen een tafel terug.";
}

} // namespace telvora
