#pragma once

#include "layout_scale.h"
#include "memo_box.h"
#include "widgets/widget.h"

#include <QFont>
#include <QFrame>
#include <QString>

#include <vector>

namespace telvora {
class Widgets;
}

namespace telvora::ui {

/// The info box and the push buttons over it, drawn as the window first
/// shows them, before the window's widgets are made: the first paint does
/// not wait for them, and the window is made whole right after it.
///
/// It draws what the core has set on the widgets, at each paint, exactly as
/// the made widgets draw it. It takes no input and no focus.
class WelcomePicture : public QFrame, public LayoutScaled {
    Q_OBJECT

public:
    /// A push button over the box, with its face in layout pixels. The info
    /// box's own button takes the caption the core has set.
    struct Button {
        Widget which;
        QString caption;
        QFont font;
        bool isDefault = false;
    };

    /// The info box drawn in `look`, whose face the canvas gives it.
    WelcomePicture(
        const Widgets& shown, const MemoBox::Look& look, std::vector<Button> buttons, QWidget* parent);

    void rescale(const LayoutScale& scale) override;

signals:
    /// The picture is on the screen.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintText(QPainter& painter) const;
    void paintButton(QPainter& painter, const Button& button) const;

    const Widgets& shown_;
    MemoBox::Look look_;
    std::vector<Button> buttons_;
    LayoutScale scale_;
};

} // namespace telvora::ui
