#include "svg_images.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

// The resources live in a static library, where nothing else would pull
// their registration into the program.
static void registerAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace telvora::ui {

QImage svgImage(const QString& resource, QSizeF logicalSize, qreal devicePixelRatio)
{
    static const bool registered = (registerAssets(), true);
    Q_UNUSED(registered);
    const QSizeF deviceSize = logicalSize * devicePixelRatio;
    QImage image(static_cast<int>(std::ceil(deviceSize.width())),
        static_cast<int>(std::ceil(deviceSize.height())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), deviceSize));
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace telvora::ui
