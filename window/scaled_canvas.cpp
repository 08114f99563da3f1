/*
 * Keeps a list of children with their layout rectangles and fonts, and lays them out again
 * whenever the scale changes. place applies the current scale at once, so children may be added
 * before or after fit.
 */
#include "scaled_canvas.h"

#include <QStyle>

namespace telvora::ui {

ScaledCanvas::ScaledCanvas(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("Canvas"));
    setGeometry(QRect(QPoint(0, 0), scale_.canvasSize()));
}

void ScaledCanvas::place(QWidget* child, const QRect& layoutRect, const std::optional<QFont>& font)
{
    placed_.append({child, layoutRect, font});
    apply(placed_.constLast());
}

void ScaledCanvas::fit(const QRect& area)
{
    const LayoutScale fitting = LayoutScale::fitting(area.size());
    // At an unchanged scale the children keep their places, and only the canvas is aligned again
    // in the area.
    if (fitting != scale_) {
        scale_ = fitting;
        for (const Placed& placed : std::as_const(placed_))
            apply(placed);
    }
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, scale_.canvasSize(), area));
}

void ScaledCanvas::apply(const Placed& placed) const
{
    if (!placed.child)
        return;
    if (placed.font) {
        QFont scaled = *placed.font;
        // Computed from the font as placed, not the child's current one, so rounding does not
        // build up over repeated resizes.
        scaled.setPixelSize(scale_.fontPixels(placed.font->pixelSize()));
        placed.child->setFont(scaled);
    }
    // Told before it is resized, so that it lays itself out at the new size
    // with its new lengths.
    if (auto* drawsLayoutLengths = dynamic_cast<LayoutScaled*>(placed.child.data()))
        drawsLayoutLengths->rescale(scale_);
    placed.child->setGeometry(scale_.rect(placed.layoutRect));
}

} // namespace telvora::ui
