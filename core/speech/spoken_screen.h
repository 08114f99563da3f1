#pragma once

// The terminal's screen as a listener hears it. The screen packs a board's
// entry into sixteen columns ("SPEL 2,6♣ :C" over "door 2 OW  +1090"),
// with the doublet as a colon and the pair as a bare number; read as it
// stands, a voice says "6 klaveren dubbele punt C". Here each field is said
// as a player would say it: "spel 2, 6 klaveren gedoubleerd, contract; door
// paar 2 Oost-West, plus 1090".

#include <array>
#include <string>

namespace telvora {

/// The screen's two lines (UTF-8, as shown, the cursor left out) in words:
/// each line one phrase, the lines joined by "; ", a blank line left out;
/// "" when both are blank.
std::string spokenScreen(const std::array<std::string, 2>& lines);

} // namespace telvora
