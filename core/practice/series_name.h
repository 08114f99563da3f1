#pragma once

// A practice series is named by whoever hands out a link or types one: a
// club writes "Bridge Club", a member "bridge-club" or "BRÍDGECLUB". All
// of them mean one series, so its name keeps only what tells series apart:
// letters without their accents, in lower case, and digits.

#include <cstddef>
#include <string>
#include <string_view>

namespace telvora {

/// The longest series name kept; the rest of a longer one is left out.
inline constexpr std::size_t MaxSeriesLength = 24;

/// The series `asked` (UTF-8) names: its letters and digits in lower case,
/// accents left off ("é" is "e", "ß" is "ss"), everything else left out,
/// at most `MaxSeriesLength` characters. Empty when nothing is left.
std::string seriesName(std::string_view asked);

/// A new series, for a user who named none.
std::string randomSeries();

} // namespace telvora
