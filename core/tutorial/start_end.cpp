// The welcome screen before the script, and the closing screens after it.

#include "widgets/layout.h"
#include "tutorial/telvora_demo_form.h"
#include "tutorial/texts.h"
#include "widgets/windows1252.h"

namespace telvora {

namespace {

constexpr std::string_view closeCaption = "Afsluiten";

} // namespace

void TTelvoraDemoForm::FormCreate()
{
    FinalStage = false;
    DisplayInfoBox(toWindows1252(texts::welcome(surroundings_.pointer)));
    CurrentEvent = -1;
    Telvora = Terminal(TutorialRound);
    HighlightKeys = KeySet{};
    EnableButtons(KeySet{}, true);
    FillScript();
    startBlinking();
}

void TTelvoraDemoForm::BoxOKButtonClick()
{
    HideInfoBox();
    if (!FinalStage) {
        NextEvent();
    } else if (widgets_.caption() != closeCaption) {
        widgets_.setCaption(closeCaption);
        DisplayInfoBox(toWindows1252(texts::Contact));
        widgets_.centreInfoBox();
    } else {
        widgets_.close();
    }
}

void TTelvoraDemoForm::SetSurroundings(Surroundings surroundings)
{
    if (surroundings == surroundings_)
        return;
    surroundings_ = surroundings;
    FillScript();
    if (CurrentEvent >= 0)
        FillInstructionBox(slot(CurrentEvent).Info);
    else if (widgets_.isVisible(Widget::InfoBox))
        DisplayInfoBox(toWindows1252(texts::welcome(surroundings_.pointer)));
}

bool TTelvoraDemoForm::ButtonClick(Widget button)
{
    if (layout::place(button).kind != layout::WidgetKind::PushButton || !widgets_.isVisible(button))
        return false;
    switch (button) {
    case Widget::BoxOKButton: BoxOKButtonClick(); break;
    case Widget::VerderButton: VerderButtonClick(); break;
    default: return false;
    }
    return true;
}

void TTelvoraDemoForm::VerderButtonClick()
{
    widgets_.setVisible(Widget::VerderButton, false);
    NextEvent();
}

} // namespace telvora
