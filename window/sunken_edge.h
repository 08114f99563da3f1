#pragma once

#include "layout_scale.h"

class QPainter;
class QPalette;
class QRect;

namespace telvora::ui {

/// The two-line sunken edge of a pane or the display's plate, in layout
/// pixels: each line is one layout pixel wide.
inline constexpr int sunkenEdgeWidth = 2;

/// The width of one line of the edge at `scale`: one layout pixel, and at
/// least one logical pixel.
int sunkenEdgeLine(const LayoutScale& scale);

/// Paints the edge along `rect`: darker above and left, lighter below and
/// right, each of its two lines `line` logical pixels wide.
void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette, int line);

} // namespace telvora::ui
