#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>

namespace telvora::ui {

class LcdCells;

/// The terminal's screen as a screen reader reads it: one text of the two
/// lines as the core reads them, overlay fields included and the blinking
/// cursor left out, so that nobody hears the screen once a second.
///
/// It tells assistive technology when that text changes.
class ScreenText : public QObject {
    Q_OBJECT

public:
    /// The screen's two lines as the core reads them, in UTF-8.
    using Reading = std::function<std::array<std::string, 2>()>;

    /// `lines` is the screen's widget, which the text is told as.
    ScreenText(LcdCells& lines, Reading reading);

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

    /// Reports a changed text to assistive technology.
    void refresh();

private:
    LcdCells& lines_;
    Reading reading_;
    QString reported_;
};

} // namespace telvora::ui
