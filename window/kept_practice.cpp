#include "kept_practice.h"

#include "settings_writer.h"

#include <QSettings>

namespace telvora::ui {

namespace {

const QString placeKey = QStringLiteral("oefenen/plaats");
const QString practisingKey = QStringLiteral("oefenen/bezig");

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

bool keptPractising()
{
    return keptPractising(QSettings());
}

bool keptPractising(const QSettings& settings)
{
    return settings.value(practisingKey, false).toBool();
}

void keepPractising(bool practising, SettingsWriter& writer)
{
    writer.write({{practisingKey, practising}});
}

} // namespace telvora::ui
