#pragma once

#include "session.h"
#include "widgets/layout.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace telvora::ui {

class KeyRegion;
class TerminalPicture;

/// The window worked by keyboard alone. Tab and Shift+Tab go round the
/// stops in the core's Tab order (the info box and its button, the readable
/// panes, VERDER, the screen and the enabled keys in keypad order); and it
/// tells the core where the focus is, for the core to say where it goes
/// after a step. What a typed character does is the core's (Session::type).
class KeyboardKeys : public QObject {
    Q_OBJECT

public:
    /// The window's widget of a stop.
    using WidgetOf = std::function<QWidget*(const layout::FocusStop&)>;

    KeyboardKeys(QWidget& window, TerminalPicture& picture, WidgetOf widgetOf);

    /// `widget` is about to be disabled or hidden: the focus leaves it now,
    /// so that Qt does not pass it down the chain, to be announced there and
    /// moved again once the core has said where it goes.
    void release(QWidget* widget);
    /// The stop that has the focus, or had it until it was released since
    /// the last step, for the core.
    FocusNow focusNow() const;
    /// The core has said where the focus goes after a step.
    void stepFollowed() { released_ = nullptr; }

protected:
    /// Watches the window's input: a key shows the focus ring, a mouse
    /// press hides it again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chainTabOrder();
    void allowFocusRing(bool allowed);

    QWidget& window_;
    WidgetOf widgetOf_;
    /// The keys in keypad order, row by row.
    QList<KeyRegion*> keys_;
    QPointer<QWidget> released_;
    bool ringAllowed_ = false;
};

} // namespace telvora::ui
