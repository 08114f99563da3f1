#pragma once

#include <QIcon>

class QWidget;

namespace telvora::ui {

/// Names the running program and gives every window the red-heart icon.
void setUpApplication();

/// The red heart, sharp at every size the desktop asks for.
QIcon applicationIcon();

/// Shows `window` centred on its screen.
void showCentred(QWidget& window);

} // namespace telvora::ui
