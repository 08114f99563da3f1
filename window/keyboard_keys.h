#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace telvora::ui {

class KeyRegion;
class TerminalPicture;

/// The window worked by keyboard alone. Tab and Shift+Tab go round the
/// readable panes, the screen, VERDER, the info box's button and the enabled
/// keys in keypad order; a key's character presses it; and focus is never
/// left on a key that a step disabled or a button that it hid.
///
/// The window tells it before it disables or hides a widget and after every
/// step; focus then goes back where it was if that can take it again, or else
/// to the info box's button while that shows, the first enabled key, VERDER
/// or, while nothing can be pressed, the screen, until something can.
class KeyboardKeys : public QObject {
    Q_OBJECT

public:
    /// The window's widgets that focus may go to, apart from the keys.
    struct Stops {
        QWidget* infoBox = nullptr;
        QAbstractButton* boxButton = nullptr;
        QWidget* instructions = nullptr;
        QWidget* prompt = nullptr;
        QAbstractButton* verder = nullptr;
        QWidget* screen = nullptr;
    };

    KeyboardKeys(QWidget& window, TerminalPicture& picture, const Stops& stops);

    /// Presses the key whose character `event` types, if that key is
    /// enabled; returns whether it did.
    bool pressShortcut(const QKeyEvent& event);

    /// `widget` is about to be disabled or hidden.
    void release(QWidget* widget);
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
    Stops stops_;
    /// The keys in keypad order, row by row.
    QList<KeyRegion*> keys_;
    QPointer<QWidget> released_;
    bool releasedFocus_ = false;
    bool parkedOnScreen_ = false;
    bool ringAllowed_ = false;
};

} // namespace telvora::ui
