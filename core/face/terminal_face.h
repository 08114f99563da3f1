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
    /// Exactly `keys` take presses, and VERDER shows when they name it.
    void enableKeys(KeySet keys);
    /// The keys that light and go out in turn from the next tick on; bit 0
    /// has no effect.
    void flashKeys(KeySet keys);
    KeySet flashing() const { return flashing_; }
    /// The flash timer's tick: the flashing keys light and go out in turn.
    void flashTick();

    // Display.
    void showInfoBox();
    void hideInfoBox();
    void displayInfoBox(std::string_view text);
    void showExplanation(std::string_view text);
    void showInstruction(std::string_view text);
    /// Draws `screen` on the screen and its fields, the cursor where it
    /// blinks; a screen already shown is left as it is, blink and all.
    void showScreen(const Screen& screen);
    /// What the screen shows, as last drawn by showScreen.
    const Screen& shownScreen() const { return shown_; }
    /// The cursor blinks on character `position` (1-based, CR LF counting
    /// two) of `area`'s text.
    void placeCursor(Widget area, std::size_t position);
    /// Where the cursor blinks; none when it does not.
    std::optional<Widgets::Place> cursor() const;
    /// The cursor timer's tick: the "_" blinks.
    void cursorTick();

private:
    /// Exactly `keys` take presses; VERDER is left as it is.
    void enableOnly(KeySet keys);
    void hideCursor();
    /// Runs `timer` for `wanted`, from a start not made yet; stops it for none.
    void runCountdown(Timer timer, const std::optional<Countdown>& wanted);

    Widgets& widgets_;
    KeySet flashing_;
    /// The area whose "_" blinks, if any, and the place of that character.
    std::optional<Widget> cursorArea_;
    std::size_t cursorPosition_ = 0;
    Screen shown_;
    bool drawn_ = false;
    /// The countdowns started and not yet over, by timer.
    std::array<std::optional<Countdown>, AllTimers.size()> running_{};
};

} // namespace telvora
