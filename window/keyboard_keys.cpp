#include "keyboard_keys.h"

#include "key_region.h"
#include "terminal_picture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace telvora::ui {

KeyboardKeys::KeyboardKeys(QWidget& window, TerminalPicture& picture, const Stops& stops)
    : QObject(&window)
    , window_(window)
    , picture_(picture)
    , stops_(stops)
    // The picture makes its regions row by row, so its children are in
    // keypad order.
    , keys_(picture.findChildren<KeyRegion*>(QString(), Qt::FindDirectChildrenOnly))
{
    chainTabOrder();
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardKeys::chainTabOrder()
{
    // Over the whole window the info box comes first; then the panes on the
    // left and VERDER beneath them; then the terminal, screen and keys, as
    // one reads it.
    QList<QWidget*> order{
        stops_.infoBox, stops_.boxButton, stops_.instructions, stops_.prompt, stops_.verder, stops_.screen};
    for (KeyRegion* key : std::as_const(keys_))
        order.append(key);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

bool KeyboardKeys::pressShortcut(const QKeyEvent& event)
{
    // Combinations with Ctrl, Alt or Meta are the desktop's and the screen
    // reader's; a held key presses once, as a held mouse button does.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString typed = event.text();
    if (typed.size() != 1 || typed.at(0).unicode() > 0x7F || (event.modifiers() & chords)
        || event.isAutoRepeat())
        return false;
    const std::optional<KeyCode> key = keyWithShortcut(typed.at(0).toLatin1());
    if (!key || !picture_.region(*key)->isEnabled())
        return false;
    picture_.press(*key);
    return true;
}

void KeyboardKeys::release(QWidget* widget)
{
    QWidget* focus = window_.focusWidget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus)))
        return;
    // Cleared now, so that Qt does not pass focus down the chain, to be
    // announced there and moved again once the step has run.
    released_ = focus;
    releasedFocus_ = true;
    focus->clearFocus();
}

QWidget* KeyboardKeys::focusTarget() const
{
    const auto canTakeFocus = [this](const QWidget* widget) {
        return widget && widget->isEnabled() && widget->isVisibleTo(&window_);
    };
    if (canTakeFocus(released_))
        return released_;
    if (canTakeFocus(stops_.boxButton))
        return stops_.boxButton;
    for (KeyRegion* key : keys_) {
        if (canTakeFocus(key))
            return key;
    }
    if (canTakeFocus(stops_.verder))
        return stops_.verder;
    return stops_.screen;
}

void KeyboardKeys::settleFocus()
{
    QWidget* focus = window_.focusWidget();
    if (focus != stops_.screen)
        parkedOnScreen_ = false;
    if (focus && !releasedFocus_ && !parkedOnScreen_)
        return;
    QWidget* target = focusTarget();
    released_ = nullptr;
    releasedFocus_ = false;
    parkedOnScreen_ = target == stops_.screen;
    if (target != focus)
        target->setFocus(Qt::OtherFocusReason);
}

bool KeyboardKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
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
