// The welcome screen before the script, the closing screens after it, and
// the tutorial's push buttons.

#include "practice/practice_mode.h"
#include "tutorial/texts.h"
#include "tutorial/tutorial.h"
#include "widgets/layout.h"
#include "widgets/windows1252.h"

namespace telvora {

namespace {

constexpr std::string_view closeCaption = "Afsluiten";
constexpr std::string_view onToContactCaption = "Verder";

} // namespace

Tutorial::Tutorial(Surroundings surroundings, std::optional<Script> script)
    : surroundings_(surroundings)
    , ownScript_(script.has_value())
    , script_(script ? std::move(*script) : roundScript(surroundings))
{
    // The welcome stands before the first step; the click on its button enters that step.
    showInfoBox(toWindows1252(texts::welcome(surroundings_.pointer)));
}

std::string_view Tutorial::captionOf(Closing closing)
{
    switch (closing) {
    case Closing::NotYet: break;
    case Closing::FinalText: return onToContactCaption;
    case Closing::Contact: return closeCaption;
    }
    return layout::boxOKCaption;
}

void Tutorial::showInfoBox(std::string text)
{
    infoBox_ = std::move(text);
}

Outcome Tutorial::click(Widget button)
{
    if (button == Widget::VerderButton) {
        // Hidden first, because entering the next step shows it again when that step's keys
        // include it.
        verderShown_ = false;
        nextStep();
        return {};
    }
    if (button != Widget::BoxOKButton)
        return {.taken = false};
    // Emptied before the switch, since nextStep() may reach the closing step and fill the box
    // again; emptying it afterwards would lose that text.
    infoBox_.reset();
    switch (closing_) {
    case Closing::NotYet: nextStep(); break;
    case Closing::FinalText:
        closing_ = Closing::Contact;
        showInfoBox(toWindows1252(texts::Contact));
        infoBoxCentred_ = true;
        break;
    case Closing::Contact: return {.closes = true};
    }
    return {};
}

void Tutorial::setSurroundings(Surroundings surroundings)
{
    if (surroundings == surroundings_)
        return;
    surroundings_ = surroundings;
    // A script handed to the constructor is kept as it is; only the built-in round is made anew.
    if (!ownScript_)
        script_ = roundScript(surroundings_);
    // Only the explanation is replaced, without entering the step again, so the terminal, the keys
    // and the running timers stay as they are. Before the first step an open box holds the
    // welcome, which is reworded for the new pointer.
    if (at_ >= 0)
        explanation_ = stepAt(at_).Info;
    else if (infoBox_)
        showInfoBox(toWindows1252(texts::welcome(surroundings_.pointer)));
}

std::optional<PracticePlace> Tutorial::practicePlace() const
{
    return std::nullopt;
}

std::optional<AskedBoard> Tutorial::askedBoard() const
{
    return std::nullopt;
}

} // namespace telvora
