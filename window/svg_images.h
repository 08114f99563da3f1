#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace telvora::ui {

/// The built-in picture `resource` (an SVG in the program's resources)
/// rendered at `logicalSize` for a screen of `devicePixelRatio`, so it is
/// drawn one device pixel per pixel. Each size and ratio is rendered once and
/// kept for the program's lifetime.
QImage svgImage(const QString& resource, QSize logicalSize, qreal devicePixelRatio);

} // namespace telvora::ui
