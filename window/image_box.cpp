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

void ImageBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), svgImage(resource_, imageSize_, devicePixelRatio()));
}

} // namespace telvora::ui
