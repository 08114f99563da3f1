/*
 * Works out the focus from the widgets' present state on each call and keeps no state of its own.
 */
#include "widgets/keyboard_focus.h"

#include <algorithm>

namespace telvora {

bool canTakeFocus(const Widgets& widgets, const layout::FocusStop& stop)
{
    if (const auto* key = std::get_if<KeyCode>(&stop))
        return widgets.isKeyEnabled(*key);
    return widgets.isVisible(std::get<Widget>(stop));
}

layout::FocusStop focusTarget(const Widgets& widgets)
{
    if (widgets.isVisible(Widget::BoxOKButton))
        return Widget::BoxOKButton;
    // The widgets in tabOrder are skipped; VERDER follows only when no key is enabled.
    for (const layout::FocusStop& stop : layout::tabOrder) {
        if (std::holds_alternative<KeyCode>(stop) && canTakeFocus(widgets, stop))
            return stop;
    }
    if (widgets.isVisible(Widget::VerderButton))
        return Widget::VerderButton;
    return Widget::LCDText;
}

std::size_t tabIndex(const layout::FocusStop& stop)
{
    // A stop absent from tabOrder, such as ContractNr, gives tabOrder.size(), which is no valid
    // index.
    return static_cast<std::size_t>(
        std::find(layout::tabOrder.begin(), layout::tabOrder.end(), stop) - layout::tabOrder.begin());
}

} // namespace telvora
