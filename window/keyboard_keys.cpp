/*
 * Ties one window's Tab chain, focus ring and last focus to how the user works it. Construction
 * chains the stops and starts watching the application's events, which switch the ring on or off
 * for the key regions. Around a step, release() remembers the focused widget, focusNow() reports
 * it as a stop, and stepFollowed() forgets it.
 */
#include "keyboard_keys.h"

#include "key_region.h"
#include "terminal_picture.h"

#include <QCoreApplication>

namespace telvora::ui {

KeyboardKeys::KeyboardKeys(QWidget& window, TerminalPicture& picture, WidgetOf widgetOf)
    : QObject(&window)
    , window_(window)
    , widgetOf_(std::move(widgetOf))
    // The picture makes its regions row by row, so its children are in
    // keypad order.
    , keys_(picture.findChildren<KeyRegion*>(QString(), Qt::FindDirectChildrenOnly))
{
    chainTabOrder();
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardKeys::chainTabOrder()
{
    // Pairs run front to back, each placing its second widget after its first: A, B, C gives (A,
    // B), then (B, C).
    for (std::size_t i = 1; i < layout::tabOrder.size(); ++i)
        QWidget::setTabOrder(widgetOf_(layout::tabOrder.at(i - 1)), widgetOf_(layout::tabOrder.at(i)));
}

void KeyboardKeys::release(QWidget* widget)
{
    QWidget* focus = window_.focusWidget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus)))
        return;
    // Remembered as a QPointer, so it turns null if the widget is destroyed before focusNow()
    // asks.
    released_ = focus;
    focus->clearFocus();
}

FocusNow KeyboardKeys::focusNow() const
{
    // A focus the window has now wins over the released one.
    QWidget* focus = window_.focusWidget() ? window_.focusWidget() : released_.data();
    if (!focus)
        return {};
    for (const layout::FocusStop& stop : layout::tabOrder) {
        if (widgetOf_(stop) == focus)
            return {.stop = stop};
    }
    return {};
}

bool KeyboardKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Installed on the application, the filter also sees other windows' events and objects
        // that are not widgets.
        if (widget && widget->window() == &window_)
            allowFocusRing(type == QEvent::KeyPress);
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardKeys::allowFocusRing(bool allowed)
{
    if (allowed == ringAllowed_)
        return;
    ringAllowed_ = allowed;
    for (KeyRegion* key : std::as_const(keys_))
        key->setFocusRingAllowed(allowed);
}

} // namespace telvora::ui
