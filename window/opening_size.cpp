/*
 * Picks the opening size: a kept size cut down to the room, or else a scaled canvas.
 */
#include "opening_size.h"

#include "layout_scale.h"
#include "window_layout.h"

#include <algorithm>

namespace telvora::ui {

QSize openingSize(QSize available, QSize room, std::optional<QSize> kept)
{
    if (kept)
        return kept->boundedTo(room);
    const QSize layoutSize = qSize(layout::clientSize);
    const qreal twoThirds = available.height() * 2.0 / 3.0 / layoutSize.height();
    const qreal fitting = LayoutScale::fitting(room).factor();
    // An available height of 768 gives 512 / 424, about 1.21; fitting is applied last, so it
    // overrides the minimum of 1.0.
    return LayoutScale(std::min(std::max(twoThirds, 1.0), fitting)).canvasSize();
}

} // namespace telvora::ui
