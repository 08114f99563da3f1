/*
 * Builds a font from the families the layout lists for a name, leaving out empty entries.
 */
#include "fonts.h"

#include "widgets/layout.h"
#include "window_layout.h"

#include <QStringList>

namespace telvora::ui {

QFont namedFont(const QString& name, int pixelSize, bool bold)
{
    QFont font;
    QStringList families;
    for (std::string_view family : layout::families(name.toStdString()))
        if (!family.empty())
            families.append(qString(family));
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The hint steers Qt to a fixed-width face if none of the families is installed.
    if (name == qString(DisplayFont))
        font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace telvora::ui
