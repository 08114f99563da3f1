#pragma once

// Where practice stood when the program last ran, and whether the user was
// practising, kept in the user's settings: the program opens in practice
// again, or "Zelf oefenen" goes on there.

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

/// Whether the user was practising when the program last ran.
bool keptPractising();
bool keptPractising(const QSettings& settings);

/// Keeps whether the user practises now, through `writer`.
void keepPractising(bool practising, SettingsWriter& writer);

} // namespace telvora::ui
