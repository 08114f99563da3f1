#include "image_box.h"

#include "svg_images.h"

#include <QPainter>

namespace telvora::ui {

ImageBox::ImageBox(const QString& name, const QString& resource, QSize imageSize, QWidget* parent)
    : QWidget(parent)
    , resource_(resource)
    , imageSize_(imageSize)
{
    setObjectName(name);
}

void ImageBox::rescale(const LayoutScale& scale)
{
    factor_ = scale.factor();
}

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    // The exact factor, not a rounded size: the drawing's keys and display
    // then lie where the scaled key regions and plate do.
    const QSizeF size = QSizeF(imageSize_) * factor_;
    if (size != renderedSize_ || devicePixelRatio() != renderedRatio_) {
        rendered_ = svgImage(resource_, size, devicePixelRatio());
        renderedSize_ = size;
        renderedRatio_ = devicePixelRatio();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), rendered_);
}

} // namespace telvora::ui
