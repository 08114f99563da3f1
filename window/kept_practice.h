#pragma once

// The practice of every series as it stood when the program last ran, and
// whether the user was practising, kept in the user's settings: the program
// opens in practice again, or "Zelf oefenen" goes on there, and each series
// goes on where it was left. The settings hold the core's text for it
// (`Session::keptPractice`) under the key that once held a single place,
// which the core reads as a shelf of one series.

#include <string>

class QSettings;

namespace telvora::ui {

class SettingsWriter;

/// Every series' practice as the core gave it last time, or "".
std::string keptPracticeShelf();
/// The same, as `settings` hold it.
std::string keptPracticeShelf(const QSettings& settings);

/// Keeps `shelf`, every series' practice as the core gives it, for next
/// time, through `writer`: the caller does not wait for the disk.
void keepPracticeShelf(const std::string& shelf, SettingsWriter& writer);

/// Whether the user was practising when the program last ran.
bool keptPractising();
bool keptPractising(const QSettings& settings);

/// Keeps whether the user practises now, through `writer`.
void keepPractising(bool practising, SettingsWriter& writer);

} // namespace telvora::ui
