#pragma once

// How the screen is drawn: its two lines of text and, over the first line,
// the fields in which a contract is typed (its level, its suit, the
// doublet, the result) and the suit of a summary; where the cursor blinks.
// Both the widgets and a screen reader's text come from this one drawing.

#include "terminal/screen.h"
#include "widgets/widgets.h"

#include <array>
#include <optional>
#include <string>

namespace telvora {

struct ScreenDrawing {
    /// The screen's text, in the terminal's encoding, CR between the lines.
    std::string text;
    /// The fields over the first line, in the order of `layout::overlays`:
    /// each field's text, or none where it is hidden.
    std::array<std::optional<std::string>, 4> fields{};
    /// The suit field holds a suit's sign (in the suit font) rather than
    /// letters.
    bool suitSign = false;
    /// The character where the cursor blinks, if any.
    std::optional<Widgets::Place> cursor;
};

ScreenDrawing drawingOf(const Screen& screen);

/// The screen's two lines as one reads them, in UTF-8: the fields written
/// over the first line in the columns they cover, suits as their signs,
/// blanks at its end left out. `blank` reads as a blank wherever it is.
std::array<std::string, 2> linesOf(const ScreenDrawing& drawing, std::optional<Widgets::Place> blank = {});

inline std::array<std::string, 2> screenLines(const Screen& screen)
{
    return linesOf(drawingOf(screen));
}

/// The terminal's screen as the widgets show it, as a person reads it: the
/// two lines of `LCDText` with each shown overlay field written over the
/// first line in the columns it covers, suits as their signs, in UTF-8,
/// blanks at the ends of the lines dropped. The character at `blank`, if
/// any, reads as a blank: a screen reader is not to hear the blinking
/// cursor.
std::array<std::string, 2> screenLines(
    const Widgets& widgets, std::optional<Widgets::Place> blank = std::nullopt);

} // namespace telvora
