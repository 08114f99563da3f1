#pragma once

#include "image_box.h"
#include "terminal/key_set.h"

#include <QPoint>

#include <array>

namespace telvora::ui {

class KeyRegion;

/// The picture of the terminal with a key region over each of its 25 keys.
///
/// It routes the mouse for its regions: a press goes to the topmost enabled
/// region under the pointer (a disabled one lets it through to the one
/// beneath) and a hint shows for the topmost region of any state, by the
/// regions' places at the window's scale. Qt would
/// give a press on a disabled child to its parent instead, and a child that
/// lets presses through gets no tooltip either, hence the routing here.
class TerminalPicture : public ImageBox {
    Q_OBJECT

public:
    explicit TerminalPicture(QWidget* parent);

    KeyRegion* region(KeyCode key) const;

    /// Renders the picture and places the key regions at `scale`.
    void rescale(const LayoutScale& scale) override;

    /// The region that takes a press at `pos`, or none.
    KeyRegion* pressTarget(QPoint pos) const;
    /// The region whose hint shows at `pos`, or none.
    KeyRegion* hintTarget(QPoint pos) const;

    /// Presses `key` as a mouse press on it would, if its region is enabled
    /// and shown: the keyboard and assistive technology press keys here.
    void press(KeyCode key);

signals:
    /// A press, with any button, on an enabled region.
    void keyPressed(telvora::KeyCode key);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// Qt delivers the second press of a double click only as this event.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template<typename Accept> KeyRegion* topmostAt(QPoint pos, Accept accept) const;

    std::array<KeyRegion*, LastKey + 1> regions_{};
};

} // namespace telvora::ui
