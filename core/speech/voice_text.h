#pragma once

// Text as a Dutch screen reader is to say it. The terminal writes its keys
// and directions as abbreviations ("OW", "NZ", "SA") that a Dutch voice
// reads as words of its own ("ow", "en-zet"); wherever text is read out, not
// where it is shown, they become the words a player would say.

#include <string>
#include <string_view>

namespace telvora {

/// The UTF-8 text as a Dutch screen reader is to say it: each abbreviation
/// of the terminal that stands as a word written out ("OW" as "Oost-West"),
/// quotes around a key's name dropped ("Druk op 'OW'" as "Druk op
/// Oost-West"), the suit signs named and a sign before a number said as a
/// word ("+1" as "plus 1").
std::string spokenText(std::string_view utf8);

} // namespace telvora
