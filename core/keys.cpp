// Enabling and flashing the terminal's keys.

#include "telvora_demo_form.h"

namespace telvora {

void TTelvoraDemoForm::SetEnabled(KeyCode code, bool value)
{
    widgets_.setKeyEnabled(code, value);
}

void TTelvoraDemoForm::EnableButtons(KeySet keys, bool flag)
{
    widgets_.setVisible(Widget::VerderButton, keys.showsVerder());
    for (int code = FirstKey; code <= LastKey; ++code)
        SetEnabled(keyAt(code), keys.contains(keyAt(code)) ? flag : !flag);
}

void TTelvoraDemoForm::HighlightButtons(KeySet keys)
{
    // No key is redrawn now: a newly highlighted key lights at the next tick.
    HighlightKeys = keys;
}

void TTelvoraDemoForm::FlashTimerTimer()
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyCode key = keyAt(code);
        widgets_.setPenMode(key, HighlightKeys.contains(key) ? Flash(widgets_.penMode(key)) : PenMode::Nop);
    }
}

} // namespace telvora
