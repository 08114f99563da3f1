#include "key_region.h"

#include "terminal_picture.h"
#include "window_layout.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace telvora::ui {

KeyRegion::KeyRegion(KeyCode key, QWidget* picture)
    : QWidget(picture)
    , key_(key)
{
    const KeyInfo& info = keyInfo(key);
    setObjectName(QString::fromUtf8(info.name));
    setToolTip(QString::fromUtf8(info.hint));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by Tab only: a click goes through to the picture, and Qt
    // passes over a disabled region.
    setFocusPolicy(Qt::TabFocus);
}

void KeyRegion::setPenMode(PenMode mode)
{
    if (mode == penMode_)
        return;
    penMode_ = mode;
    update();
}

QRect KeyRegion::square() const
{
    return qRect(layout::square({0, 0, width(), height()}));
}

void KeyRegion::rescale(const LayoutScale& scale)
{
    ringPixels_ = std::max(1, scale.pixels(ringWidth));
}

void KeyRegion::press()
{
    if (auto* picture = qobject_cast<TerminalPicture*>(parentWidget()))
        picture->press(key_);
}

void KeyRegion::setFocusRingAllowed(bool allowed)
{
    if (allowed == ringAllowed_)
        return;
    ringAllowed_ = allowed;
    if (hasFocus())
        update();
}

void KeyRegion::paintEvent(QPaintEvent* /*event*/)
{
    if (!isFocusRingShown() && penMode_ != PenMode::Xor)
        return;
    QPainter painter(this);
    // The ring lies beneath the flash, which stays an exact exclusive-or of
    // whatever is under its square.
    if (isFocusRingShown()) {
        const QRect ring = square();
        const QColor colour = qColour(layout::focusRingColour, palette());
        painter.fillRect(ring.adjusted(0, 0, 0, ringPixels_ - ring.height()), colour);
        painter.fillRect(ring.adjusted(0, ring.height() - ringPixels_, 0, 0), colour);
        painter.fillRect(ring.adjusted(0, 0, ringPixels_ - ring.width(), 0), colour);
        painter.fillRect(ring.adjusted(ring.width() - ringPixels_, 0, 0, 0), colour);
    }
    if (penMode_ != PenMode::Xor)
        return;
    // Qt repaints the picture beneath before this, so the exclusive-or is
    // always taken with the plain key and never accumulates.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(square(), qColour(layout::flashColour, palette()));
}

void KeyRegion::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange) {
        QWidget::changeEvent(event);
        return;
    }
    // What Qt's own handling does but the repaint: assistive technology
    // learns that the key can be pressed, or no longer.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent told(this, changed);
    QAccessible::updateAccessibility(&told);
}

void KeyRegion::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once, as a held mouse button does.
        if (!event->isAutoRepeat())
            press();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void KeyRegion::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void KeyRegion::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace telvora::ui
