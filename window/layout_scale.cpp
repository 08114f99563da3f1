#include "layout_scale.h"

#include "window_layout.h"

#include <algorithm>
#include <cmath>

namespace telvora::ui {

namespace {

const QSize layoutSize = qSize(layout::clientSize);

} // namespace

LayoutScale::LayoutScale(qreal factor)
    : factor_(factor)
{
}

LayoutScale LayoutScale::fitting(QSize area)
{
    return LayoutScale(
        std::min(qreal(area.width()) / layoutSize.width(), qreal(area.height()) / layoutSize.height()));
}

int LayoutScale::pixels(int layoutPixels) const
{
    return qRound(layoutPixels * factor_);
}

QRect LayoutScale::rect(const QRect& layoutRect) const
{
    // Each edge on its own, so that shared edges stay shared.
    const int left = pixels(layoutRect.left());
    const int top = pixels(layoutRect.top());
    return {left, top, pixels(layoutRect.left() + layoutRect.width()) - left,
        pixels(layoutRect.top() + layoutRect.height()) - top};
}

QRect LayoutScale::rect(const QRect& layoutRect, QPoint parentOrigin) const
{
    return rect(layoutRect).translated(-pixels(parentOrigin.x()), -pixels(parentOrigin.y()));
}

QSize LayoutScale::canvasSize() const
{
    return {pixels(layoutSize.width()), pixels(layoutSize.height())};
}

int LayoutScale::fontPixels(int layoutPixels) const
{
    // The small allowance keeps a whole product such as 13 x 2.0 from
    // falling to the size below through rounding.
    return std::max(1, static_cast<int>(std::floor(layoutPixels * factor_ + 1e-6)));
}

} // namespace telvora::ui
