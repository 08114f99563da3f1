#pragma once

// The drawing interface: the one way the core acts on a front end.

#include "terminal/key_set.h"
#include "widgets/widget.h"

#include <string>
#include <string_view>

namespace telvora {

/// What a front end draws: the desktop window, the web page, or the tests'
/// recorder. The core calls these only when something changed, with the
/// new state; none returns a value, for the core never asks a front end
/// what it shows. Texts are the core's Windows-1252 strings with CR LF
/// breaks; codes 167 to 170 in `ContractSymbol` are suit signs while its
/// font name is "Symbol".
class WidgetOutput {
public:
    virtual ~WidgetOutput() = default;

    /// Shows a new text in an area, from its first line.
    virtual void drawText(Widget area, const std::string& text) = 0;
    /// Shows or hides a widget at once. A hidden widget is not drawn and
    /// takes no presses; what lies beneath shows through.
    virtual void showWidget(Widget widget, bool shown) = 0;
    /// Draws an area's text in another face; size, weight and colour stay.
    virtual void drawFontName(Widget area, std::string_view name) = 0;
    /// Centres every line of `InfoBox`, now and from then on, or aligns
    /// them left again.
    virtual void drawInfoBoxCentred(bool centred) = 0;
    /// `BoxOKButton` shows a new caption.
    virtual void drawCaption(const std::string& caption) = 0;
    /// An enabled key region turns a press into a call of the core's press
    /// handler; a disabled one lets the press fall through to a region
    /// beneath. The drawing does not change.
    virtual void enableKey(KeyCode key, bool enabled) = 0;
    /// Redraws a key region in a new mode: Nop leaves the key as the picture
    /// shows it; Xor draws the region's square in red by exclusive-or over
    /// the picture.
    virtual void drawKey(KeyCode key, PenMode mode) = 0;
    /// Calls the core's tick handler of `timer` every `milliseconds` (more
    /// than 0), the first time a full interval from now; a running timer
    /// starts counting again.
    virtual void startTimer(Timer timer, int milliseconds) = 0;
    /// No tick of `timer` comes any more.
    virtual void stopTimer(Timer timer) = 0;
    /// Shows a modal warning with one OK button. Meanwhile the window takes
    /// no presses but timers go on ticking. The desktop returns when it is
    /// closed; a page cannot wait and returns at once, which is the same to
    /// the core, for the warning is the last thing a tick does.
    virtual void openWarning(const std::string& message) = 0;
    /// Closes the window, which ends the program once the running handler
    /// has returned.
    virtual void closeWindow() = 0;

protected:
    WidgetOutput() = default;
    WidgetOutput(const WidgetOutput&) = default;
    WidgetOutput& operator=(const WidgetOutput&) = default;
};

} // namespace telvora
