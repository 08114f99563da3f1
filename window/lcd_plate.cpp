#include "lcd_plate.h"

#include "sunken_edge.h"

#include <QPainter>
#include <QPalette>

namespace telvora::ui {

LcdPlate::LcdPlate(const QString& name, const QColor& green, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    // Laid out as a sunken pane, so that the screen's fields sit inside its
    // edge at every scale.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(sunkenEdgeWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, green);
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    // It paints every pixel of its own.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LcdPlate::rescale(const LayoutScale& scale)
{
    edgeLine_ = sunkenEdgeLine(scale);
    setLineWidth(2 * edgeLine_);
}

void LcdPlate::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
    paintSunkenEdge(painter, rect(), palette(), edgeLine_);
}

} // namespace telvora::ui
