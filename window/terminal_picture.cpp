/*
 * Draws the terminal as one image and turns mouse positions on it into key presses and hints. The
 * regions are its children, placed anew at each scale, and both the press and the hint search run
 * over that placed geometry. Presses leave as keyPressed, whether they come from the mouse or from
 * press().
 */
#include "terminal_picture.h"

#include "key_region.h"
#include "window_layout.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace telvora::ui {

TerminalPicture::TerminalPicture(QWidget* parent)
    : ImageBox(
        QStringLiteral("TelvoraPicture"), resource(layout::pictureFile), qSize(layout::pictureImage), parent)
{
    setCursor(Qt::ArrowCursor);
    for (const layout::KeyRegionPlace& place : layout::keyRegions)
        regions_.at(static_cast<std::size_t>(place.key)) = new KeyRegion(place.key, this);
    // Only after the loop: rescaling reaches through every region's pointer.
    rescale(LayoutScale());
}

void TerminalPicture::rescale(const LayoutScale& scale)
{
    ImageBox::rescale(scale);
    for (const layout::KeyRegionPlace& place : layout::keyRegions) {
        KeyRegion* placed = region(place.key);
        // A child's geometry counts from its parent's corner, so the picture's own corner goes
        // along.
        placed->setGeometry(scale.rect(qRect(place.rect), qRect(layout::picture).topLeft()));
        placed->rescale(scale);
    }
}

KeyRegion* TerminalPicture::region(KeyCode key) const
{
    return regions_.at(static_cast<std::size_t>(key));
}

template<typename Accept> KeyRegion* TerminalPicture::topmostAt(QPoint pos, Accept accept) const
{
    // The layout's rule over the regions as placed at this scale: later
    // regions lie on top of earlier ones where they overlap.
    for (auto place = layout::keyRegions.rbegin(); place != layout::keyRegions.rend(); ++place) {
        KeyRegion* candidate = region(place->key);
        if (candidate->geometry().contains(pos) && accept(candidate))
            return candidate;
    }
    return nullptr;
}

KeyRegion* TerminalPicture::pressTarget(QPoint pos) const
{
    // A disabled region lets the press through: where it overlaps an enabled one beneath, the
    // lower key is pressed.
    return topmostAt(pos, [](const KeyRegion* candidate) { return candidate->isEnabled(); });
}

KeyRegion* TerminalPicture::hintTarget(QPoint pos) const
{
    return topmostAt(pos, [](const KeyRegion*) { return true; });
}

void TerminalPicture::press(KeyCode key)
{
    const KeyRegion* target = region(key);
    // isVisible() is also false while a parent is hidden, so nothing is pressed then.
    if (target->isEnabled() && target->isVisible())
        emit keyPressed(key);
}

bool TerminalPicture::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return ImageBox::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const KeyRegion* target = hintTarget(help->pos())) {
        // The rectangle makes Qt hide the hint once the mouse leaves this key.
        QToolTip::showText(help->globalPos(), target->toolTip(), this, target->geometry());
    } else {
        QToolTip::hideText();
        // Ignored, the event goes on to the parent widget.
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
    // Qt sends this in place of the second press, so two quick clicks on a key count as two.
    mousePressEvent(event);
}

} // namespace telvora::ui
