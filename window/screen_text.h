#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace telvora::ui {

class LcdCells;

/// The terminal's screen as a screen reader reads it: one line, as the core
/// says it (StepAnnouncer::spokenScreen), with both of the screen's lines,
/// the overlay fields included, the abbreviations as words and the blinking
/// cursor left out, so that nobody hears the screen once a second.
///
/// It tells assistive technology when that text changes.
class ScreenText : public QObject {
    Q_OBJECT

public:
    /// The screen as the core says it, in UTF-8.
    using Reading = std::function<std::string()>;

    /// `lines` is the screen's widget, which the text is told as.
    ScreenText(LcdCells& lines, Reading reading);

    /// The reader of `lines`, if they are the screen's lines.
    static const ScreenText* of(const QObject* lines);

    QString text() const;

    /// Reports a changed text to assistive technology.
    void refresh();

private:
    LcdCells& lines_;
    Reading reading_;
    QString reported_;
};

} // namespace telvora::ui
