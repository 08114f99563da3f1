// Plays the whole round headless and prints, after every action, the step,
// the terminal's screen as a person sees it and the prompt. Handy to read the
// round at a glance and to proofread its texts.

#include "terminal.h"

#include <iostream>

using namespace telvora;
using namespace telvora::testing;

int main()
{
    Terminal terminal;
    const auto line = [](const char* lead, const std::string& text) {
        return std::string(lead) + (text.empty() ? "" : " " + text) + "\n";
    };
    const auto print = [&](const std::string& action) {
        const auto [first, second] = screenAsSeen(terminal.widgets);
        std::cout << action << " -> step " << terminal.form.CurrentEvent << "\n"
                  << line("  |", first) << line("  |", second);
        if (terminal.widgets.isVisible(Widget::InfoBox))
            std::cout << "  [" << toUtf8(terminal.widgets.caption()) << "]\n";
        else
            std::cout << line("  >", toUtf8(terminal.widgets.text(Widget::InstructionBox2)));
    };
    print("start");
    for (const Action& action : happyPath()) {
        if (!terminal.perform(action)) {
            std::cerr << "refused: " << action.name() << "\n";
            return 1;
        }
        print(action.name());
    }
    std::cout << (terminal.widgets.closed() ? "window closed\n" : "window still open\n");
    return terminal.widgets.closed() ? 0 : 1;
}
