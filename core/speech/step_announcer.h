#pragma once

// What a screen reader is told after each step, without the focus moving:
// what happened (the red pane), what to press (the blue pane), then what
// the screen shows, each when it changed and once. Both front ends speak
// what this gives them, each through what its screen reader hears.

#include "face/terminal_face.h"
#include "widgets/widgets.h"

#include <string>

namespace telvora {

class StepAnnouncer {
public:
    /// The panes and the screen as they are now, as a screen reader says
    /// them: abbreviations as words, the cursor left out, line breaks as
    /// pauses.
    struct Reading {
        std::string explanation;
        std::string instruction;
        std::string screen;
        bool operator==(const Reading&) const = default;
    };
    static Reading readingOf(const TerminalFace& face, const Widgets& widgets);

    /// The screen as a screen reader says it (spoken_screen.h), the cursor
    /// left out; "" when it is blank.
    static std::string spokenScreen(const TerminalFace& face);

    /// The words for the step just taken: the parts of the reading that
    /// changed since the last call, in order, or "" when none did. While
    /// the info box shows, its button reads it out with the focus, and
    /// nothing else is told. `screenHasFocus`: the screen takes the focus
    /// now, which reads it already.
    std::string next(const TerminalFace& face, const Widgets& widgets, bool screenHasFocus = false);

private:
    Reading told_;
};

} // namespace telvora
