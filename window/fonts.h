#pragma once

#include <QFont>
#include <QString>

namespace telvora::ui {

/// The font that stands in for one of the three faces the tutorial names:
/// "Courier New" (the terminal's screen), "Arial" (panes and buttons) and
/// "Symbol" (suit signs). Sizes are em heights in pixels.
///
/// Each name maps to a list of families that exist on common desktops, so
/// the result does not depend on what the font configuration substitutes.
/// "Symbol" maps to a face that has the Unicode suit signs: the usual
/// substitute for it draws them as nothing.
QFont namedFont(const QString& name, int pixelSize, bool bold);

} // namespace telvora::ui
