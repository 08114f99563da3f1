#pragma once

#include "layout_scale.h"
#include "text_area.h"
#include "widgets/layout.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

namespace telvora::ui {

/// A field of the terminal's screen: black characters on the display's
/// green, each drawn in its own fixed cell 10 x 20 layout pixels (scaled
/// with the window), so that the screen text and the overlay fields on it
/// keep their columns whatever the font's own advance.
///
/// While the font name is "Symbol", codes 167 to 170 show as the suit signs
/// (that face's encoding); every other name shows Windows-1252.
class LcdCells : public QWidget, public TextArea, public LayoutScaled {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText)
    Q_PROPERTY(QString fontName READ fontName)

public:
    static constexpr int cellWidth = layout::cellWidth;
    static constexpr int lineHeight = layout::lineHeight;

    /// `layoutPlace` is where the field lies in the layout, `firstCell` the
    /// top-left corner of its first cell inside it, both in layout pixels.
    LcdCells(const QString& name, const QRect& layoutPlace, QPoint firstCell, QWidget* parent);

    void replaceText(const std::string& text) override;

    /// The text as shown, lines separated by "\n".
    QString plainText() const;

    /// Switches between "Courier New" and "Symbol"; size and weight stay.
    void setFontName(const QString& name);
    QString fontName() const { return fontName_; }

    /// Draws the cells and characters at `scale`.
    void rescale(const LayoutScale& scale) override;

    /// Where the character at (line, column), both counted from 0, is drawn.
    QRect cellRect(int line, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int columnsPerLine() const;
    int baseline();
    QFont face(const QString& name) const;

    std::string text_;
    QString fontName_;
    QRect layoutPlace_;
    QPoint firstCell_;
    LayoutScale scale_;
    std::optional<int> baseline_;
};

} // namespace telvora::ui
