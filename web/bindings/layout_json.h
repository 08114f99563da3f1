#pragma once

#include "session.h"

#include <string>

namespace telvora::web {

/// The window's geometry, colours and fonts (core/layout.h) with every
/// widget's name and spoken name, and every key's name, label, spoken name,
/// hint and keyboard character, as one JSON object
/// in UTF-8. The page builds itself from this, so it keeps no copy of the
/// table. Rectangles are [left, top, width, height]; colours "#rrggbb".
std::string layoutJson();

/// The board a practice asks for, as the page's tests read it: board, pair,
/// direction ("NZ" or "OW"), level, strain ("K", "R", "H", "S" or "SA"),
/// doublet ("", "X" or "XX") and result ("C", "+n", "-n", or "PAS" for a
/// passed-out board, which the North-South pair enters).
std::string practiceBoardJson(const AskedBoard& asked);

/// The round's controls: {"shown":true,"text":"Spel 1 van 4, stap 4 van
/// 70","step":4,"steps":70,"choices":[1,0]}, each choice a `RoundChoice`.
std::string roundControlsJson(const RoundControls& controls);

/// The question before a choice: {"title":..,"text":[..],"yes":..,"no":..}.
std::string roundQuestionJson(const RoundQuestion& question);

} // namespace telvora::web
