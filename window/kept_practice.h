#pragma once

// Where practice stood when the program last ran, kept in the user's
// settings, so that "Zelf oefenen" goes on there after a restart.

#include <string>

class QSettings;

namespace telvora::ui {

class SettingsWriter;

/// The practice's place as the core gave it last time, or "".
std::string keptPracticePlace();
/// The same, as `settings` hold it.
std::string keptPracticePlace(const QSettings& settings);

/// Keeps `place`, a practice's place as the core gives it, for next time,
/// through `writer`: the caller does not wait for the disk.
void keepPracticePlace(const std::string& place, SettingsWriter& writer);

} // namespace telvora::ui
