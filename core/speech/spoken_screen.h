#pragma once

// The terminal's screen as a listener hears it. The screen packs a board's
// entry into sixteen columns ("SPEL 2,6♣ :C" over "door 2 OW  +1090"),
// with the doublet as a colon and the pair as a bare number; read as it
// stands, a voice says "6 klaveren dubbele punt C". Here each field is said
// as a player would say it: "spel 2, 6 klaveren gedoubleerd, contract; door
// paar 2 Oost-West, plus 1090".

#include "terminal/screen.h"

#include <string>

namespace telvora {

/// What the screen shows, in words: each line one phrase, the lines joined
/// by "; "; "" for a blank screen. The cursor is not said.
std::string spokenScreen(const Screen& screen);

} // namespace telvora
