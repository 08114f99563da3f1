// Enabling and flashing the terminal's keys.

#include "face/terminal_face.h"

namespace telvora {

void TerminalFace::enableKeys(KeySet keys)
{
    widgets_.setVisible(Widget::VerderButton, keys.showsVerder());
    enableOnly(keys);
}

void TerminalFace::enableOnly(KeySet keys)
{
    for (int code = FirstKey; code <= LastKey; ++code)
        widgets_.setKeyEnabled(keyAt(code), keys.contains(keyAt(code)));
}

void TerminalFace::flashKeys(KeySet keys)
{
    // No key is redrawn now: a newly highlighted key lights at the next tick.
    flashing_ = keys;
}

void TerminalFace::flashTick()
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyCode key = keyAt(code);
        widgets_.setPenMode(key, flashing_.contains(key) ? Flash(widgets_.penMode(key)) : PenMode::Nop);
    }
}

} // namespace telvora
