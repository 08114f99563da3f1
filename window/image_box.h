#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace telvora::ui {

/// A picture drawn at its own size at the area's top-left corner, neither
/// stretched nor centred; the rest of the area shows the window behind it.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    ImageBox(const QString& name, const QString& resource, QSize imageSize, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSize imageSize_;
};

} // namespace telvora::ui
