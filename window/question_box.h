#pragma once

// A question of the core's (`RoundQuestion`) as the window asks it: a box
// modal for the window, its title over its paragraphs, the safe answer
// focused and said by Escape too.

#include "round_controls.h"

#include <QString>

#include <functional>

class QWidget;

namespace telvora::ui {

/// Opens `question` over `window` as `name` (its objectName), without an
/// event loop of its own, and calls `answered` with whether the user said
/// yes once the box closes; it then deletes itself.
void openQuestionBox(
    QWidget& window, const RoundQuestion& question, const QString& name, std::function<void(bool)> answered);

} // namespace telvora::ui
