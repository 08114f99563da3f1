#include "fonts.h"

#include "widgets.h"
#include "window_layout.h"

#include <QStringList>

namespace telvora::ui {

namespace {

QStringList familiesFor(const QString& name)
{
    if (name == qString(DisplayFont))
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
            QStringLiteral("DejaVu Sans Mono")};
    if (name == qString(SuitFont))
        return {QStringLiteral("DejaVu Sans")};
    if (name == qString(PaneFont))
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
    if (name == qString(DisplayFont))
        font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace telvora::ui
