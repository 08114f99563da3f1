#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace telvora::ui {

class LcdCells;

/// The terminal's screen as a screen reader reads it: one text, the two
/// lines as shown with every shown overlay field written into the columns
/// it covers.
///
/// It tells assistive technology when that text changes, except for the
/// blinking cursor: nobody wants to hear the screen once a second.
class ScreenText : public QObject {
    Q_OBJECT

public:
    /// The overlays lie over `lines` in the same cell grid.
    ScreenText(LcdCells& lines, std::vector<const LcdCells*> overlays);

    /// The reader of `lines`, if they are the screen's lines.
    static const ScreenText* of(const QObject* lines);

    /// What the screen shows now, lines separated by "\n".
    QString text() const;
    /// A character cell of the screen, line and column counted from 0.
    struct Cell {
        int line = 0;
        int column = 0;
    };
    /// The cell of the character at `offset` in the text.
    Cell cellOf(int offset) const;
    /// The offset of the character in `cell`, or -1 outside the text.
    int offsetOf(Cell cell) const;

    /// Reports a changed text to assistive technology, or only notes it when
    /// the change is the cursor's blink.
    enum class Change { Step, Blink };
    void refresh(Change change);

private:
    LcdCells& lines_;
    std::vector<const LcdCells*> overlays_;
    QString reported_;
};

} // namespace telvora::ui
