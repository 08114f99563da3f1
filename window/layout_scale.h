#pragma once

// The layout at the window's size. The whole terminal grows and shrinks as
// one, by one factor, so that its parts stay registered with the picture.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace telvora::ui {

/// One scale of the layout's 610 x 424 logical pixels. Every edge x of the
/// layout lands on round(x * factor) of the scaled canvas: two widgets that
/// meet at one scale meet at every scale, and no edge is more than half a
/// pixel from where the factor puts it.
class LayoutScale {
public:
    constexpr LayoutScale() = default;
    explicit LayoutScale(qreal factor);

    /// The largest scale at which the whole layout fits in `area`.
    static LayoutScale fitting(QSize area);

    qreal factor() const { return factor_; }

    /// A position or length of the layout, measured from its origin, at this
    /// scale.
    int pixels(int layoutPixels) const;
    /// A rectangle of the layout, in the canvas's pixels at this scale.
    QRect rect(const QRect& layoutRect) const;
    /// `layoutRect` at this scale in the coordinates of a parent widget that
    /// lies at `parentOrigin` of the layout.
    QRect rect(const QRect& layoutRect, QPoint parentOrigin) const;
    /// The canvas of the whole layout at this scale.
    QSize canvasSize() const;
    /// A font's em height at this scale, rounded down: a text that fits its
    /// area at the layout's size fits it at every scale.
    int fontPixels(int layoutPixels) const;

    bool operator==(const LayoutScale&) const = default;

private:
    qreal factor_ = 1.0;
};

/// A widget that draws lengths of the layout of its own (margins, edges,
/// character cells, a picture), which the canvas tells each new scale.
class LayoutScaled {
public:
    virtual ~LayoutScaled() = default;

    /// Draws at `scale` from now on; the widget is then given its place at
    /// that scale.
    virtual void rescale(const LayoutScale& scale) = 0;

protected:
    LayoutScaled() = default;
    LayoutScaled(const LayoutScaled&) = default;
    LayoutScaled& operator=(const LayoutScaled&) = default;
};

} // namespace telvora::ui
