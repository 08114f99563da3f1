#pragma once

// What the red pane says of a practice round's seating, as a club's
// tournament leader says it: the evening's movement, the user's table, the
// round with its boards, the two pairs at the table, and who moves.

#include "practice/practice_deal.h"

#include <string>

namespace telvora {

/// "Een avond met 7 tafels (Mitchell); u zit aan tafel 4. Ronde 3 van 7:
/// de spellen 9 tot en met 12. Paar 4 zit Noord-Zuid, paar 12 Oost-West.
/// Noord-Zuid blijft ...".
std::string seatingInWords(const PracticeRound& round);

} // namespace telvora
