#pragma once

#include "layout.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace telvora::ui {

class KeyRegion;
class TerminalPicture;

/// The window worked by keyboard alone. Tab and Shift+Tab go round the
/// stops in the core's Tab order (the info box and its button, the readable
/// panes, VERDER, the screen and the enabled keys in keypad order); a key's
/// character presses it; and focus is never left on a key that a step
/// disabled or a button that it hid.
///
/// The window tells it before it disables or hides a widget and after every
/// step; focus then goes back where it was if that can take it again, or
/// else where the core's rule sends it (`focusTarget`), and from the screen,
/// where it rests while nothing can be pressed, on once something can.
class KeyboardKeys : public QObject {
    Q_OBJECT

public:
    /// The window's widget of a stop.
    using WidgetOf = std::function<QWidget*(const layout::FocusStop&)>;

    KeyboardKeys(QWidget& window, TerminalPicture& picture, const Widgets& widgets, WidgetOf widgetOf);

    /// Presses the key whose character `event` types, if that key is
    /// enabled; returns whether it did.
    bool pressShortcut(const QKeyEvent& event);

    /// `widget` is about to be disabled or hidden.
    void release(QWidget* widget);
    /// Where the focus is to be once the step has run: where it is, or
    /// where it must move.
    QWidget* settledFocus() const;
    /// A step has run: focus goes where it should.
    void settleFocus();

protected:
    /// Watches the window's input: a key shows the focus ring, a mouse
    /// press hides it again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chainTabOrder();
    void allowFocusRing(bool allowed);
    QWidget* focusTarget() const;

    QWidget& window_;
    TerminalPicture& picture_;
    const Widgets& widgets_;
    WidgetOf widgetOf_;
    /// The keys in keypad order, row by row.
    QList<KeyRegion*> keys_;
    QPointer<QWidget> released_;
    bool releasedFocus_ = false;
    bool parkedOnScreen_ = false;
    bool ringAllowed_ = false;
};

} // namespace telvora::ui
