#pragma once

#include "layout_scale.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace telvora::ui {

/// A picture drawn at its own size at the area's top-left corner, neither
/// stretched nor centred; the rest of the area shows the window behind it.
///
/// The drawing is rendered from its SVG at the layout's scale and the
/// screen's resolution, once for each size it is shown at.
class ImageBox : public QWidget, public LayoutScaled {
    Q_OBJECT

public:
    /// `imageSize` is the picture's size in layout pixels.
    ImageBox(const QString& name, const QString& resource, QSize imageSize, QWidget* parent);

    void rescale(const LayoutScale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize imageSize_;
    qreal factor_ = 1.0;
    /// The drawing as last rendered, and the size and ratio it has.
    QImage rendered_;
    QSizeF renderedSize_;
    qreal renderedRatio_ = 0;
};

} // namespace telvora::ui
