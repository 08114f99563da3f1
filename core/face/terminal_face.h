#pragma once

// What the user sees of the terminal and beside it, whichever mode drives
// it: the face draws a mode's look onto the widgets (the keys that take
// presses and those that flash, the screen with its overlay fields and
// blinking cursor, the two panes, the info box and the push buttons) and
// runs the look's countdowns on the widgets' timers. It is the one part
// that knows where the screen's fields lie.

#include "face/look.h"
#include "terminal/key_set.h"
#include "terminal/screen.h"
#include "terminal/screen_texts.h"
#include "widgets/widgets.h"

#include <array>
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

    /// The widgets are as created again: nothing of a look is drawn.
    void reset();
    /// The keys flash and the cursor blinks once a second, from now on.
    void startBlinking();
    /// Draws `look`: only what differs from the widgets changes, and a
    /// countdown already running for the same start keeps its time.
    void draw(const Look& look);
    /// A countdown's tick: it ran out and stops.
    void countdownOver(Timer timer);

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

private:
    void placeCursor(Widget area, std::size_t position);
    void hideCursor();
    /// Runs `timer` for `wanted`, from a start not made yet; stops it for none.
    void runCountdown(Timer timer, const std::optional<Countdown>& wanted);

    Widgets& widgets_;
    Screen shown_;
    bool drawn_ = false;
    /// The countdowns started and not yet over, by timer.
    std::array<std::optional<Countdown>, AllTimers.size()> running_{};
};

} // namespace telvora
