#include "kept_practice.h"

#include "settings_writer.h"

#include <QSettings>

namespace telvora::ui {

namespace {

// Named when it held one place; a place kept then is a shelf of one.
const QString shelfKey = QStringLiteral("oefenen/plaats");
const QString practisingKey = QStringLiteral("oefenen/bezig");

} // namespace

std::string keptPracticeShelf()
{
    return keptPracticeShelf(QSettings());
}

std::string keptPracticeShelf(const QSettings& settings)
{
    return settings.value(shelfKey).toString().toStdString();
}

void keepPracticeShelf(const std::string& shelf, SettingsWriter& writer)
{
    writer.write({{shelfKey, QString::fromStdString(shelf)}});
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
