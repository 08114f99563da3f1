#include "svg_images.h"

#include <QHash>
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

namespace {

QImage render(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    const QSizeF deviceSize = QSizeF(logicalSize) * devicePixelRatio;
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

} // namespace

QImage svgImage(const QString& resource, QSize logicalSize, qreal devicePixelRatio)
{
    static const bool registered = (registerAssets(), true);
    Q_UNUSED(registered);
    static QHash<QString, QImage> rendered;
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(resource)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(devicePixelRatio);
    auto found = rendered.constFind(key);
    if (found == rendered.constEnd())
        found = rendered.insert(key, render(resource, logicalSize, devicePixelRatio));
    return *found;
}

} // namespace telvora::ui
