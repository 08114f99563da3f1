#include "key_region.h"

#include "window_layout.h"

#include <QPainter>

namespace telvora::ui {

KeyRegion::KeyRegion(KeyCode key, const QRect& geometry, QWidget* picture)
    : QWidget(picture)
    , key_(key)
{
    const KeyInfo& info = keyInfo(key);
    setObjectName(QString::fromUtf8(info.name));
    setToolTip(QString::fromUtf8(info.hint));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyRegion::setPenMode(PenMode mode)
{
    penMode_ = mode;
    update();
}

QRect KeyRegion::square() const
{
    return qRect(layout::square({0, 0, width(), height()}));
}

void KeyRegion::paintEvent(QPaintEvent* /*event*/)
{
    if (penMode_ != PenMode::Xor)
        return;
    // Qt repaints the picture beneath before this, so the exclusive-or is
    // always taken with the plain key and never accumulates.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(square(), qColour(layout::flashColour, palette()));
}

} // namespace telvora::ui
