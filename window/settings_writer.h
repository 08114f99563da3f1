#pragma once

// Writes the user's settings on a thread of its own.

#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <utility>
#include <vector>

namespace telvora::ui {

/// Writes values to the user's settings one change after another, in the
/// order given, on a thread of its own: each write makes the file anew and
/// waits for the disk, milliseconds that no press, paint or closing waits
/// for. What was given is on disk once `finish` returns, and before the
/// writer is gone.
class SettingsWriter {
public:
    using Values = std::vector<std::pair<QString, QVariant>>;

    SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;
    ~SettingsWriter();

    /// Sets `values`, all at once.
    void write(Values values);
    /// Waits until everything given is written.
    void finish();

private:
    QThreadPool thread_;
};

} // namespace telvora::ui
