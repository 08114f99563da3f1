#pragma once

// The round's controls beside the terminal: where the user is, in words and
// as a bar, and the buttons to start again or to switch between the
// tutorial and practice, as the core describes them. They are the window's
// own, outside the scaled terminal: a band above it, or a column beside a
// window wider than the terminal, whichever leaves the terminal larger.

#include "round_controls.h"

#include <QRect>
#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

namespace telvora::ui {

class RoundControlsBand : public QWidget {
    Q_OBJECT

public:
    /// Its text's em height in the layout's pixels: larger than the left
    /// pane's, and scaled with the terminal.
    static constexpr int layoutTextPixels = 14;
    /// The smallest it gets, however small the window: text that reads
    /// without effort. A small window gives the terminal less room instead.
    static constexpr int smallestTextPixels = 16;

    /// Hidden until it is first drawn shown.
    explicit RoundControlsBand(QWidget* window);

    /// What it shows now.
    const RoundControls& shown() const { return shown_; }
    /// Shows `controls`: the progress, the buttons of its choices in their
    /// order, and itself only while they are shown. Touches nothing when it
    /// shows them already.
    void draw(const RoundControls& controls);

    /// The button of `choice`, shown or not.
    QPushButton* button(RoundChoice choice) const;

    /// Takes its place in `room` of the window, above the terminal or as a
    /// column at its left, with its text as large as the window's size
    /// makes it; returns the room left to the terminal.
    QRect arrange(const QRect& room);

    /// The text's em height in a window whose room is `room`.
    static int textPixels(QSize room);

signals:
    /// The user clicked the button of `choice`.
    void chosen(telvora::RoundChoice choice);

private:
    /// Its height across `width`, its parts placed there when `place`.
    int rowHeight(int width, bool place);
    /// A column's width, and its height when it is as high as `height`,
    /// its parts placed there when `place`.
    int columnWidth() const;
    int columnHeight(int height, bool place);
    void setTextPixels(int pixels);
    QSize buttonSize(const QPushButton* button) const;
    /// The buttons of the choices shown, in their order.
    std::vector<QPushButton*> shownButtons() const;

    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    std::array<QPushButton*, std::size(AllRoundChoices)> buttons_{};
    RoundControls shown_;
    int pixels_ = 0;
};

/// The objectName of `choice`'s button, as the page's id.
QString buttonName(RoundChoice choice);
/// The objectName of the question asked before `choice`.
QString questionName(RoundChoice choice);

} // namespace telvora::ui
