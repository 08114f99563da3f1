#include "kept_practice.h"

#include "settings_writer.h"

#include <QSettings>

namespace telvora::ui {

namespace {

const QString placeKey = QStringLiteral("oefenen/plaats");

} // namespace

std::string keptPracticePlace()
{
    return keptPracticePlace(QSettings());
}

std::string keptPracticePlace(const QSettings& settings)
{
    return settings.value(placeKey).toString().toStdString();
}

void keepPracticePlace(const std::string& place, SettingsWriter& writer)
{
    writer.write({{placeKey, QString::fromStdString(place)}});
}

} // namespace telvora::ui
