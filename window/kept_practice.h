#pragma once

// Where practice stood when the program last ran, kept in the user's
// settings, so that "Zelf oefenen" goes on there after a restart.

#include <string>

namespace telvora::ui {

/// The practice's place as the core gave it last time, or "".
std::string keptPracticePlace();

/// Keeps `place`, a practice's place as the core gives it, for next time.
void keepPracticePlace(const std::string& place);

} // namespace telvora::ui
