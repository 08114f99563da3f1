#pragma once

// What the user sees of the terminal and beside it, whoever drives it: the
// keys that take presses and those that flash, the screen with its overlay
// fields and blinking cursor, the two panes and the info box. The tutorial's
// script and practice each draw through it; it acts on the window only
// through Widgets.

#include "terminal/key_set.h"
#include "terminal/screen.h"
#include "terminal/screen_texts.h"
#include "widgets/widgets.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvora {

class TerminalFace {
public:
    explicit TerminalFace(Widgets& widgets)
        : widgets_(widgets)
    {
    }

    // Keys.
    void EnableButtons(KeySet keys, bool flag);
    void HighlightButtons(KeySet keys);
    void SetEnabled(KeyCode code, bool value);
    /// The flash timer's tick: highlighted keys light and go out in turn.
    void FlashTimerTimer();

    // Display.
    void ShowInfoBox();
    void HideInfoBox();
    void DisplayInfoBox(std::string_view s);
    void FillInstructionBox(std::string_view s);
    void FillInstructionBox2(std::string_view s);
    /// Draws `screen` on the screen and its fields, the cursor where it
    /// blinks; a screen already shown is left as it is, blink and all.
    void ShowScreen(const Screen& screen);
    /// What the screen shows, as last drawn by ShowScreen.
    const Screen& ShownScreen() const { return shown_; }
    /// The cursor timer's tick: the "_" blinks.
    void CursorTimerTimer();

    /// Keys that flash; bit 0 has no effect.
    KeySet HighlightKeys;
    /// The area whose "_" blinks, if any, and the 1-based place of that
    /// character in its text (CR LF counts two).
    std::optional<Widget> CursorArea;
    std::uint8_t CursorPos = 0;

protected:
    void placeCursor(Widget area, std::size_t position);
    void hideCursor();
    /// The screen's message shows for `seconds`, then the display timer ticks.
    void startDisplayTime(std::int32_t seconds);
    /// The flash and the cursor tick once a second, from now on.
    void startBlinking();

    Widgets& widgets_;

private:
    Screen shown_;
    bool drawn_ = false;
};

} // namespace telvora
