#pragma once

// Drives the tutorial's window the way a user does: presses and clicks go
// through Qt's own event routing at window coordinates, and time passes only
// when a test fires a timer.

#include "telvora_window.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;
class QWindow;

namespace telvora::ui::test {

/// The most milliseconds a test waits for what the platform delivers later
/// (a window shown, resized, placed or activated; an accessibility bus
/// answering): generous for a machine busy with other work. A wait ends as
/// soon as what it waits for has come.
inline constexpr int patienceMs = 120 * 1000;

/// Keeps a window's timers from ticking by themselves, so that a test sees
/// the same states on every run. A test fires a timer with the very timer
/// event Qt would deliver when its interval is over.
class FrozenClock : public QObject {
public:
    explicit FrozenClock(QObject& owner);

    /// One interval of the running timer `name` has passed. Fails the test,
    /// and returns false, if that timer is not running.
    [[nodiscard]] bool fire(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject& owner_;
    bool firing_ = false;
};

class WindowDriver {
public:
    /// Creates the window (which prepares the tutorial), freezes its timers
    /// and shows it.
    WindowDriver();
    /// The same with a tutorial of `script` instead of the round.
    explicit WindowDriver(Script script);
    ~WindowDriver();

    TelvoraWindow& window() { return *window_; }
    const TelvoraWindow& window() const { return *window_; }
    QWindow* handle();
    FrozenClock& clock() { return *clock_; }

    /// Resizes the window and waits until the platform has made the new size
    /// and the window has laid itself out for it. Fails the test, and
    /// returns false, if it does not come.
    [[nodiscard]] bool resizeTo(QSize size);

    /// The room the terminal's layout has in the window: all of it, or
    /// what the round's controls leave while they show.
    QRect terminalRoom() const;
    /// Resizes the window so that the terminal's room is the layout's own
    /// size, drawn at scale 1 beside the round's controls. Fails the test,
    /// and returns false, if it does not come.
    bool fitLayoutAtScaleOne();
    /// A point of the terminal's layout, in window coordinates.
    QPoint fromLayout(QPoint point) const;

    /// The named widget, or a null pointer.
    QWidget* find(const QString& name) const;
    /// The centre of the named widget, in window coordinates.
    QPoint centreOf(const QString& name) const;

    /// A mouse press and release at a point of the window.
    void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);

    /// One action of the walk through the tutorial, named as a user sees it:
    /// a key's label ("1", "JA", "NZ", "♥"), "VERDER" for the VERDER button,
    /// the info box button's caption ("OK", "Verder", "Afsluiten"), or
    /// "time" for the end of the screen message's display time. Fails the
    /// test, and returns false, if the action is not available.
    [[nodiscard]] bool act(const QString& action);

    /// The step the tutorial is at, counted from 0; -1 before the first.
    int step() const { return window_->session().progress().step - 1; }

    /// The text an area shows.
    QString plainText(const QString& name) const;
    /// The screen's two lines.
    QStringList screenLines() const;
    /// The overlay fields that are shown and hold text, as "Name text"
    /// joined by "; ", or "-" for none.
    QString overlays() const;
    /// The labels of the enabled keys and "VERDER" while that button shows,
    /// in key code order, joined by " ".
    QString enabled() const;

    /// What the window shows now, at device resolution, after drawing every
    /// pending change the way the screen gets it.
    QImage screenImage();

private:
    explicit WindowDriver(std::unique_ptr<TelvoraWindow> window);

    std::unique_ptr<TelvoraWindow> window_;
    FrozenClock* clock_ = nullptr;
};

/// The objectNames of the window's four timers.
extern const QStringList timerNames;

/// The key region's objectName for a key label, or an empty string.
QString regionForLabel(const QString& label);

/// A script of the given steps.
Script scriptOf(std::initializer_list<event> steps);

/// The ink (dark pixels) of `screen` inside a rectangle of logical window
/// pixels, as a rectangle of logical pixels.
QRectF inkIn(const QImage& screen, const QRect& logical);

} // namespace telvora::ui::test
