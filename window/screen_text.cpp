/*
 * Compares the screen's spoken text with the text last reported and sends an accessibility event
 * only when they differ.
 */
#include "screen_text.h"

#include "lcd_cells.h"

#include <QAccessible>

namespace telvora::ui {

// Reads the text at once, so reading_ must be declared before reported_.
ScreenText::ScreenText(LcdCells& lines, Reading reading)
    : QObject(&lines)
    , lines_(lines)
    , reading_(std::move(reading))
    , reported_(text())
{
}

const ScreenText* ScreenText::of(const QObject* lines)
{
    return lines ? lines->findChild<const ScreenText*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ScreenText::text() const
{
    return QString::fromStdString(reading_());
}

void ScreenText::refresh()
{
    const QString shown = text();
    if (shown == reported_)
        return;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(&lines_, 0, reported_, shown);
        QAccessible::updateAccessibility(&event);
    }
    // Kept up without assistive technology too, so a later event replaces the right text.
    reported_ = shown;
}

} // namespace telvora::ui
