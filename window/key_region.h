#pragma once

#include "layout_scale.h"
#include "terminal/key_set.h"

#include <QRect>
#include <QWidget>

namespace telvora::ui {

/// The invisible square over one key of the terminal picture. At rest it
/// draws nothing; lit (pen mode Xor) it inverts the red of every pixel of its
/// square, so the key shows tinted over the picture beneath.
///
/// Presses and hovering are handled by the picture, which knows which of the
/// overlapping regions is on top; the region itself lets mouse events through.
///
/// An enabled region is a tab stop: Space or Enter presses its key, and while
/// the keyboard is in use it shows a focus ring beneath the flash.
class KeyRegion : public QWidget, public LayoutScaled {
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit)
    Q_PROPERTY(bool focusRingShown READ isFocusRingShown)

public:
    /// The picture places the region at its scale.
    KeyRegion(KeyCode key, QWidget* picture);

    KeyCode key() const { return key_; }

    PenMode penMode() const { return penMode_; }
    /// Redraws the region in the new mode, if it is new.
    void setPenMode(PenMode mode);
    bool isLit() const { return penMode_ == PenMode::Xor; }

    /// The drawn square, in the region's coordinates: the side is the smaller
    /// of width and height, centred with the offset rounded down.
    QRect square() const;

    /// Presses the key as a mouse press on it would: nothing while disabled.
    void press();

    /// Whether a focused region draws its ring: only while the user works the
    /// window by keyboard, so a mouse user sees the picture as it always was.
    void setFocusRingAllowed(bool allowed);
    bool isFocusRingShown() const { return ringAllowed_ && hasFocus(); }

    /// The ring's width inside the square's edge, in layout pixels.
    static constexpr int ringWidth = 3;

    /// Draws the ring at `scale`.
    void rescale(const LayoutScale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Enabled or not, the region draws the same: disabling every key, as a
    /// board's verdict does, repaints none of them nor the picture beneath.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyCode key_;
    PenMode penMode_ = PenMode::Nop;
    bool ringAllowed_ = false;
    int ringPixels_ = ringWidth;
};

} // namespace telvora::ui
