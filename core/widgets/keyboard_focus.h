#pragma once

// Where the keyboard focus goes. Both front ends follow this one rule, so a
// keyboard user meets the same stops in the desktop window and the page.

#include "widgets/layout.h"
#include "widgets/widgets.h"

#include <cstddef>

namespace telvora {

/// Whether a stop can hold the focus now: a key while it can be pressed, a
/// widget while it shows.
bool canTakeFocus(const Widgets& widgets, const layout::FocusStop& stop);

/// Where the focus goes when a step has taken it away, or while it only
/// rests on the screen: the info box's button while that shows; else the
/// first key that can be pressed, in reading order; else VERDER; else the
/// screen, until something can be pressed.
layout::FocusStop focusTarget(const Widgets& widgets);

/// The place of a stop in `layout::tabOrder`.
std::size_t tabIndex(const layout::FocusStop& stop);

} // namespace telvora
