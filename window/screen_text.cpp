#include "screen_text.h"

#include "lcd_cells.h"

#include <QAccessible>
#include <QStringList>

namespace telvora::ui {

namespace {

/// Rounds towards minus infinity, so a cell's left edge a pixel past the
/// grid's line still counts in that cell.
int cellIndex(int pixels, int cellSize)
{
    return pixels >= 0 ? pixels / cellSize : -((cellSize - 1 - pixels) / cellSize);
}

/// The top-left corner of a field's first cell, in its parent's coordinates.
QPoint firstCellInParent(const LcdCells& field)
{
    return field.geometry().topLeft() + field.cellRect(0, 0).topLeft();
}

} // namespace

ScreenText::ScreenText(LcdCells& lines, std::vector<const LcdCells*> overlays)
    : QObject(&lines)
    , lines_(lines)
    , overlays_(std::move(overlays))
    , reported_(text())
{
}

const ScreenText* ScreenText::of(const QObject* lines)
{
    return lines ? lines->findChild<const ScreenText*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ScreenText::text() const
{
    // The tutorial's lines fit the screen's width, so no line wraps.
    QStringList lines = lines_.plainText().split(QLatin1Char('\n'));
    const QPoint origin = firstCellInParent(lines_);
    // Later overlays lie on top of earlier ones, as they are drawn.
    for (const LcdCells* overlay : overlays_) {
        if (overlay->isHidden())
            continue;
        const QPoint offset = firstCellInParent(*overlay) - origin;
        const auto line = static_cast<qsizetype>(cellIndex(offset.y(), LcdCells::lineHeight));
        const auto column = static_cast<qsizetype>(cellIndex(offset.x(), LcdCells::cellWidth));
        const QString field = overlay->plainText().section(QLatin1Char('\n'), 0, 0);
        if (line < 0 || column < 0 || field.isEmpty())
            continue;
        while (lines.size() <= line)
            lines.append(QString());
        QString& target = lines[line];
        if (target.size() < column + field.size())
            target = target.leftJustified(column + field.size(), QLatin1Char(' '));
        target.replace(column, field.size(), field);
    }
    return lines.join(QLatin1Char('\n'));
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

void ScreenText::refresh(Change change)
{
    const QString shown = text();
    if (shown == reported_)
        return;
    if (change == Change::Step && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(&lines_, 0, reported_, shown);
        QAccessible::updateAccessibility(&event);
    }
    reported_ = shown;
}

} // namespace telvora::ui
