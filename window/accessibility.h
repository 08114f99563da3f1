#pragma once

namespace telvora::ui {

/// Lets assistive technology see the window's own kinds of widget: the
/// tutorial's window as a window, a key
/// region as a push button with the key's spoken name, its hint and a press
/// action; the screen's lines as one read-only text (ScreenText); an
/// overlay field as nothing of its own, for its text is read in the screen's.
/// Installed once per program; later calls do nothing.
void installAccessibleInterfaces();

} // namespace telvora::ui
