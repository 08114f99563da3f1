#include "terminal_picture.h"

#include "key_region.h"
#include "window_layout.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace telvora::ui {

TerminalPicture::TerminalPicture(QWidget* parent)
    : ImageBox(QStringLiteral("TelvoraPicture"), resource(layout::pictureFile), qSize(layout::pictureImage),
        parent)
{
    setGeometry(qRect(layout::picture));
    setCursor(Qt::ArrowCursor);
    for (const layout::KeyRegionPlace& place : layout::keyRegions) {
        regions_.at(static_cast<std::size_t>(place.key))
            = new KeyRegion(place.key, qRect(place.rect).translated(-geometry().topLeft()), this);
    }
}

KeyRegion* TerminalPicture::region(KeyCode key) const
{
    return regions_.at(static_cast<std::size_t>(key));
}

template<typename Accept> KeyRegion* TerminalPicture::topmostAt(QPoint pos, Accept accept) const
{
    // The shared rule, in window coordinates: later regions lie on top of
    // earlier ones where they overlap.
    const QPoint at = pos + geometry().topLeft();
    const layout::KeyRegionPlace* found
        = layout::pressTarget(at.x(), at.y(), [&](KeyCode key) { return accept(region(key)); });
    return found == nullptr ? nullptr : region(found->key);
}

KeyRegion* TerminalPicture::pressTarget(QPoint pos) const
{
    return topmostAt(pos, [](const KeyRegion* candidate) { return candidate->isEnabled(); });
}

KeyRegion* TerminalPicture::hintTarget(QPoint pos) const
{
    return topmostAt(pos, [](const KeyRegion*) { return true; });
}

void TerminalPicture::press(KeyCode key)
{
    const KeyRegion* target = region(key);
    if (target->isEnabled() && target->isVisible())
        emit keyPressed(key);
}

bool TerminalPicture::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return ImageBox::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const KeyRegion* target = hintTarget(help->pos())) {
        QToolTip::showText(help->globalPos(), target->toolTip(), this, target->geometry());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void TerminalPicture::mousePressEvent(QMouseEvent* event)
{
    if (const KeyRegion* target = pressTarget(event->position().toPoint()))
        emit keyPressed(target->key());
}

void TerminalPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

} // namespace telvora::ui
