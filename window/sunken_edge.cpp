/*
 * Draws a sunken edge as two nested frames of filled strips, whose thickness the caller gets from
 * `sunkenEdgeLine` and passes to `paintSunkenEdge`.
 */
#include "sunken_edge.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

#include <algorithm>

namespace telvora::ui {

int sunkenEdgeLine(const LayoutScale& scale)
{
    return std::max(1, scale.pixels(sunkenEdgeWidth / 2));
}

void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int line)
{
    const auto frame = [&](int inset, QPalette::ColorRole upperLeft, QPalette::ColorRole lowerRight) {
        const QRect r = rect.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), line), palette.color(upperLeft));
        painter.fillRect(QRect(r.left(), r.top(), line, r.height()), palette.color(upperLeft));
        // Drawn after the upper left strips, so the lower right colour takes the two shared
        // corners. `bottom()` is the last row inside: at 99 with a line of 2, rows 98 and 99 are
        // filled.
        painter.fillRect(QRect(r.left(), r.bottom() + 1 - line, r.width(), line), palette.color(lowerRight));
        painter.fillRect(QRect(r.right() + 1 - line, r.top(), line, r.height()), palette.color(lowerRight));
    };
    frame(0, QPalette::Dark, QPalette::Light);
    frame(line, QPalette::Shadow, QPalette::Midlight);
}

} // namespace telvora::ui
