#pragma once

// Where practice stood when the program last ran, kept in the user's
// settings, so that "Zelf oefenen" goes on there after a restart.

#include <string>

namespace telvora::ui {

class SettingsWriter;

/// The practice's place as the core gave it last time, or "".
std::string keptPracticePlace();

/// Keeps `place`, a practice's place as the core gives it, for next time,
/// through `writer`: the caller does not wait for the disk.
void keepPracticePlace(const std::string& place, SettingsWriter& writer);

} // namespace telvora::ui
