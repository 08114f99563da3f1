#include "screen_text.h"

#include "lcd_cells.h"

#include <QAccessible>
#include <QStringList>

namespace telvora::ui {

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
    const auto [first, second] = reading_();
    if (second.empty())
        return QString::fromStdString(first);
    return QString::fromStdString(first) + QLatin1Char('\n') + QString::fromStdString(second);
}

ScreenText::Cell ScreenText::cellOf(int offset) const
{
    const QString shown = text();
    Cell cell;
    for (int i = 0; i < offset && i < shown.size(); ++i) {
        if (shown.at(i) == QLatin1Char('\n')) {
            ++cell.line;
            cell.column = 0;
        } else {
            ++cell.column;
        }
    }
    return cell;
}

int ScreenText::offsetOf(Cell cell) const
{
    const QStringList lines = text().split(QLatin1Char('\n'));
    if (cell.line < 0 || cell.line >= lines.size() || cell.column < 0
        || cell.column >= lines.at(cell.line).size())
        return -1;
    int offset = 0;
    for (int line = 0; line < cell.line; ++line)
        offset += static_cast<int>(lines.at(line).size()) + 1;
    return offset + cell.column;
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
    reported_ = shown;
}

} // namespace telvora::ui
