/*
 * Gives each round choice its button caption; the practice caption comes from the layout, so it is
 * worded there.
 */
#include "round_controls.h"

#include "widgets/layout.h"

namespace telvora {

std::string_view captionOf(RoundChoice choice)
{
    switch (choice) {
    case RoundChoice::Restart: return "Opnieuw beginnen";
    case RoundChoice::Practise: return layout::practiceCaption;
    case RoundChoice::BackToTutorial: return "Terug naar de uitleg";
    }
    return {};
}

} // namespace telvora
