#pragma once

#include <QSize>

#include <optional>

namespace telvora::ui {

/// The window's size as the program starts, on a screen whose available
/// area is `available`, of which `room` is left for the window without its
/// frame: the size `kept` from the last run, else two thirds of the
/// screen's height in the layout's proportions (on a laptop's 768 pixels
/// the keys and texts are then larger than the layout's). Never below the
/// layout's own size where that fits, and never beyond `room`.
QSize openingSize(QSize available, QSize room, std::optional<QSize> kept);

} // namespace telvora::ui
