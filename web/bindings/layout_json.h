#pragma once

#include <string>

namespace telvora::web {

/// The window's geometry, colours and fonts (core/layout.h) with every
/// widget's name and spoken name, and every key's name, label, spoken name,
/// hint and keyboard character, as one JSON object
/// in UTF-8. The page builds itself from this, so it keeps no copy of the
/// table. Rectangles are [left, top, width, height]; colours "#rrggbb".
std::string layoutJson();

} // namespace telvora::web
