#include "settings_writer.h"

#include <QSettings>

namespace telvora::ui {

SettingsWriter::SettingsWriter()
{
    // One thread: the changes reach the file in the order they were made.
    thread_.setMaxThreadCount(1);
}

SettingsWriter::~SettingsWriter()
{
    finish();
}

void SettingsWriter::write(Values values)
{
    thread_.start([values = std::move(values)] {
        QSettings settings;
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    });
}

void SettingsWriter::finish()
{
    thread_.waitForDone();
}

} // namespace telvora::ui
