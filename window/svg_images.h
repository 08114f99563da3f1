#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace telvora::ui {

/// The built-in picture `resource` (an SVG in the program's resources)
/// rendered at `logicalSize` for a screen of `devicePixelRatio`, so it is
/// drawn one device pixel per pixel. Nothing is kept: a window that is
/// resized shows a picture at many sizes, and keeps the one it shows.
QImage svgImage(const QString& resource, QSizeF logicalSize, qreal devicePixelRatio);

} // namespace telvora::ui
