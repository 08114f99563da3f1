#pragma once

#include "layout_scale.h"

#include <QColor>
#include <QFrame>
#include <QString>

namespace telvora::ui {

/// The display's green plate under the screen's fields: a sunken edge and
/// the display's green, and no text of its own, so nothing to lay out or to
/// tell a screen reader.
class LcdPlate : public QFrame, public LayoutScaled {
    Q_OBJECT

public:
    LcdPlate(const QString& name, const QColor& green, QWidget* parent);

    void rescale(const LayoutScale& scale) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int edgeLine_ = 1;
};

} // namespace telvora::ui
