#include "fonts.h"

#include <QStringList>

namespace telvora::ui {

namespace {

QStringList familiesFor(const QString& name)
{
    if (name == QLatin1String("Courier New"))
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
            QStringLiteral("DejaVu Sans Mono")};
    if (name == QLatin1String("Symbol"))
        return {QStringLiteral("DejaVu Sans")};
    if (name == QLatin1String("Arial"))
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    return {name};
}

} // namespace

QFont namedFont(const QString& name, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(familiesFor(name));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (name == QLatin1String("Courier New"))
        font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace telvora::ui
