#pragma once

// The shared layout table in Qt's types. Positions and sizes are logical
// pixels of the window's client area.

#include "widgets/layout.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

namespace telvora::ui {

constexpr QRect qRect(const layout::Rect& r)
{
    return {r.left, r.top, r.width, r.height};
}

constexpr QSize qSize(const layout::Size& s)
{
    return {s.width, s.height};
}

inline QString qString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// A picture's file among the program's resources.
inline QString resource(std::string_view file)
{
    return QStringLiteral(":/") + qString(file);
}

/// A fixed colour as it is; a desktop colour from the window's palette.
inline QColor qColour(layout::Colour colour, const QPalette& palette)
{
    switch (colour) {
    case layout::Colour::WindowText: return palette.color(QPalette::WindowText);
    case layout::Colour::ButtonFace: return palette.color(QPalette::Button);
    default: break;
    }
    const layout::Rgb c = layout::rgb(colour);
    return {c.red, c.green, c.blue};
}

} // namespace telvora::ui
