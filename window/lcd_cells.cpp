#include "lcd_cells.h"

#include "fonts.h"
#include "window_layout.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace telvora::ui {

namespace {

const int pixelSize = layout::place(Widget::LCDText).font.pixelSize;
const QString displayFace = qString(DisplayFont);
const QString suitFace = qString(SuitFont);

} // namespace

/// Every face sits on the display font's baseline, so a suit sign lines up
/// with the screen's letters. Measured at the first paint of a screen's
/// character, not at the start: the welcome covers the screen, and its
/// face need not be loaded before the welcome is shown.
int LcdCells::baseline()
{
    if (!baseline_)
        baseline_ = QFontMetrics(face(displayFace)).ascent();
    return *baseline_;
}

QFont LcdCells::face(const QString& name) const
{
    return namedFont(name, scale_.fontPixels(pixelSize), true);
}

LcdCells::LcdCells(const QString& name, const QRect& layoutPlace, QPoint firstCell, QWidget* parent)
    : QWidget(parent)
    , fontName_(displayFace)
    , layoutPlace_(layoutPlace)
    , firstCell_(firstCell)
{
    setObjectName(name);
    setFont(face(displayFace));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void LcdCells::replaceText(const std::string& text)
{
    text_ = text;
    update();
}

QString LcdCells::plainText() const
{
    return unicodeText(text_, fontName_ == suitFace);
}

void LcdCells::setFontName(const QString& name)
{
    if (name == fontName_)
        return;
    fontName_ = name;
    setFont(face(name));
    update();
}

void LcdCells::rescale(const LayoutScale& scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setFont(face(fontName_));
    baseline_.reset();
    update();
}

QRect LcdCells::cellRect(int line, int column) const
{
    // Scaled in the layout's coordinates, as the overlays are: a field's
    // cell stays in its column of the screen's line at every scale.
    const QPoint origin = layoutPlace_.topLeft();
    const QPoint layoutCell = origin + firstCell_ + QPoint(column * cellWidth, line * lineHeight);
    return scale_.rect(QRect(layoutCell, QSize(cellWidth, lineHeight)), origin);
}

int LcdCells::columnsPerLine() const
{
    // The layout's count, whatever the rounding at this scale.
    return std::max(1, (layoutPlace_.width() - firstCell_.x()) / cellWidth);
}

void LcdCells::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), qColour(layout::place(Widget::LCDText).background, palette()));
    painter.setPen(palette().color(QPalette::WindowText));
    const QString shown = plainText();
    int line = 0;
    int column = 0;
    const int columns = columnsPerLine();
    for (QChar c : shown) {
        if (c == QLatin1Char('\n')) {
            ++line;
            column = 0;
            continue;
        }
        if (column == columns) {
            ++line;
            column = 0;
        }
        const QRect cell = cellRect(line, column);
        if (c != QLatin1Char(' '))
            painter.drawText(QPoint(cell.left(), cell.top() + baseline()), QString(c));
        ++column;
    }
}

} // namespace telvora::ui
