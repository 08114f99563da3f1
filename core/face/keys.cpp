// Enabling and flashing the terminal's keys.

#include "face/terminal_face.h"

namespace telvora {

void TerminalFace::SetEnabled(KeyCode code, bool value)
{
    widgets_.setKeyEnabled(code, value);
}

void TerminalFace::EnableButtons(KeySet keys, bool flag)
{
    widgets_.setVisible(Widget::VerderButton, keys.showsVerder());
    for (int code = FirstKey; code <= LastKey; ++code)
        SetEnabled(keyAt(code), keys.contains(keyAt(code)) ? flag : !flag);
}

void TerminalFace::HighlightButtons(KeySet keys)
{
    // No key is redrawn now: a newly highlighted key lights at the next tick.
    HighlightKeys = keys;
}

void TerminalFace::FlashTimerTimer()
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyCode key = keyAt(code);
        widgets_.setPenMode(key, HighlightKeys.contains(key) ? Flash(widgets_.penMode(key)) : PenMode::Nop);
    }
}

} // namespace telvora
