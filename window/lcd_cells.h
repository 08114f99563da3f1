#pragma once

#include "widgets/layout.h"
#include "text_area.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

namespace telvora::ui {

/// A field of the terminal's screen: black characters on the display's
/// green, each drawn in its own fixed cell 10 px wide and 20 px high, so
/// that the screen text and the overlay fields on it keep their columns
/// whatever the font's own advance.
///
/// While the font name is "Symbol", codes 167 to 170 show as the suit signs
/// (that face's encoding); every other name shows Windows-1252.
class LcdCells : public QWidget, public TextArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText)
    Q_PROPERTY(QString fontName READ fontName)

public:
    static constexpr int cellWidth = layout::cellWidth;
    static constexpr int lineHeight = layout::lineHeight;

    /// `firstCell` is the top-left corner of the first cell in the widget.
    LcdCells(const QString& name, QPoint firstCell, QWidget* parent);

    void replaceText(const std::string& text) override;

    /// The text as shown, lines separated by "\n".
    QString plainText() const;

    /// Switches between "Courier New" and "Symbol"; size and weight stay.
    void setFontName(const QString& name);
    QString fontName() const { return fontName_; }

    /// Where the character at (line, column), both counted from 0, is drawn.
    QRect cellRect(int line, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int columnsPerLine() const;
    int baseline();

    std::string text_;
    QString fontName_;
    QPoint firstCell_;
    std::optional<int> baseline_;
};

} // namespace telvora::ui
