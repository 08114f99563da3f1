#pragma once

#include "layout_scale.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

namespace telvora::ui {

/// The window's contents: the layout's widgets, all scaled by the one factor
/// at which the layout fits the window, and centred in it. The widgets stay
/// real widgets at their scaled places, so focus, hit-testing, hints and
/// assistive technology see what is drawn.
class ScaledCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ScaledCanvas(QWidget* window);

    /// Keeps `child` at `layoutRect` of the layout at every scale, with
    /// `font` (its em height in layout pixels) scaled along when given.
    void place(QWidget* child, const QRect& layoutRect, const std::optional<QFont>& font = std::nullopt);

    /// Scales the layout to the largest that fits `area` of the window, and
    /// centres it there.
    void fit(const QRect& area);

    const LayoutScale& scale() const { return scale_; }

private:
    struct Placed {
        QPointer<QWidget> child;
        QRect layoutRect;
        std::optional<QFont> font;
    };

    void apply(const Placed& placed) const;

    QList<Placed> placed_;
    LayoutScale scale_;
};

} // namespace telvora::ui
