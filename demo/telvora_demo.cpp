// Plays the whole round headless and prints, after every action, the step,
// the terminal's screen as a person sees it and as a listener hears it, and
// the prompt (or, while the info box covers the window, its button's
// caption). Handy to read the round at a glance and to proofread its texts.

#include "face/screen_drawing.h"
#include "tutorial_run.h"

#include <iostream>

using namespace telvora;
using namespace telvora::testing;

namespace {

void print(const TutorialRun& terminal, const std::string& action)
{
    const auto [first, second] = screenLines(terminal.widgets());
    // Screen lines in quotes, so that their blanks show; steps counted from
    // 0, -1 at the welcome.
    std::cout << action << " -> step " << terminal.session.progress().step - 1 << "\n"
              << "  | \"" << first << "\"\n"
              << "  | \"" << second << "\"\n";
    // And as a listener hears it.
    if (const std::string heard = terminal.session.screenReading(); !heard.empty())
        std::cout << "  ~ " << heard << "\n";
    if (terminal.widgets().isVisible(Widget::InfoBox)) {
        std::cout << "  [" << toUtf8(terminal.widgets().caption()) << "]\n";
        return;
    }
    const std::string prompt = toUtf8(terminal.widgets().text(Widget::InstructionBox2));
    std::cout << "  >" << (prompt.empty() ? "" : " " + prompt) << "\n";
}

} // namespace

int main()
{
    TutorialRun terminal;
    print(terminal, "start");
    for (const Action& action : happyPath()) {
        if (!terminal.perform(action)) {
            std::cerr << "refused: " << action.name() << " at step " << terminal.session.progress().step - 1
                      << "\n";
            return 1;
        }
        print(terminal, action.name());
    }
    std::cout << (terminal.recorder.closed() ? "window closed\n" : "window still open\n");
    return terminal.recorder.closed() ? 0 : 1;
}
