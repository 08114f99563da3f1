#pragma once

#include "key_set.h"

#include <QRect>
#include <QWidget>

namespace telvora::ui {

/// The invisible square over one key of the terminal picture. At rest it
/// draws nothing; lit (pen mode Xor) it inverts the red of every pixel of its
/// square, so the key shows tinted over the picture beneath.
///
/// Presses and hovering are handled by the picture, which knows which of the
/// overlapping regions is on top; the region itself lets mouse events through.
class KeyRegion : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit)

public:
    KeyRegion(KeyCode key, const QRect& geometry, QWidget* picture);

    KeyCode key() const { return key_; }

    PenMode penMode() const { return penMode_; }
    /// Redraws the region in the new mode.
    void setPenMode(PenMode mode);
    bool isLit() const { return penMode_ == PenMode::Xor; }

    /// The drawn square, in the region's coordinates: the side is the smaller
    /// of width and height, centred with the offset rounded down.
    QRect square() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeyCode key_;
    PenMode penMode_ = PenMode::Nop;
};

} // namespace telvora::ui
