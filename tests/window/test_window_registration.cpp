// The widgets stay registered with the terminal picture at every scale, the
// window's own as it is resized and the screen's, and the picture and icons
// are drawn at the screen's own resolution.

#include "svg_images.h"
#include "window_driver.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

bool isKeyFace(QColor colour)
{
    // About (160, 156, 159); the drawing shades its keys a little.
    return std::abs(colour.red() - 160) <= 14 && std::abs(colour.green() - 156) <= 14
        && std::abs(colour.blue() - 159) <= 14;
}

/// The part of `image` (device pixels) under a rectangle of logical pixels.
QRect deviceRect(const QRectF& logical, qreal ratio)
{
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

/// The bounding box of the dark pixels connected to `seed`.
QRect darkAreaAround(const QImage& image, QPoint seed)
{
    const auto dark = [&image](QPoint p) {
        const QColor colour = image.pixelColor(p);
        return colour.alpha() == 255 && std::max({colour.red(), colour.green(), colour.blue()}) < 90;
    };
    QRect area;
    if (!dark(seed))
        return area;
    QVector<bool> seen(image.width() * image.height());
    QVector<QPoint> pending{seed};
    seen[seed.y() * image.width() + seed.x()] = true;
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        area |= QRect(p, QSize(1, 1));
        for (const QPoint next : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            if (!image.rect().contains(next) || seen[next.y() * image.width() + next.x()] || !dark(next))
                continue;
            seen[next.y() * image.width() + next.x()] = true;
            pending.append(next);
        }
    }
    return area;
}

} // namespace

class TestRegistration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        // Every case at each of these window sizes.
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("layout size") << QSize(610, 424);
        QTest::newRow("1.37") << QSize(836, 581);
        QTest::newRow("1.81") << QSize(1104, 768);
        QTest::newRow("wider than the layout, 1.42") << QSize(1000, 601);
        QTest::newRow("maximised on a laptop") << QSize(1366, 705);
        QTest::newRow("smaller than the layout") << QSize(520, 380);
    }

    void init()
    {
        QFETCH_GLOBAL(QSize, windowSize);
        driver_ = std::make_unique<WindowDriver>();
        // The info box covers the picture until the tutorial starts.
        QVERIFY(driver_->act(QStringLiteral("OK")));
        QVERIFY(driver_->resizeTo(windowSize));
        // The terminal fits the room the round's controls leave it.
        const QSize room = driver_->terminalRoom().size();
        scale_ = std::min(room.width() / 610.0, room.height() / 424.0);
        screen_ = driver_->screenImage();
        ratio_ = screen_.devicePixelRatio();
        QCOMPARE(ratio_, driver_->window().devicePixelRatio());
        QCOMPARE(screen_.size(), (QSizeF(windowSize) * ratio_).toSize());
    }

    void cleanup() { driver_.reset(); }

    void regionOnItsKey_data()
    {
        QTest::addColumn<QString>("name");
        for (int code = FirstKey; code <= LastKey; ++code) {
            const char* name = keyInfo(keyAt(code)).name;
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void regionOnItsKey()
    {
        // Around the region's centre the key's face shows on every side of
        // the label, so the centre lies on the key.
        QFETCH(QString, name);
        const QWidget* region = driver_->find(name);
        const QPointF centre
            = QRectF(region->mapTo(&driver_->window(), QPoint(0, 0)), region->size()).center();
        for (const QPointF direction : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
            int face = 0;
            for (int distance = 6; distance <= 13; ++distance) {
                const QPoint device = ((centre + direction * distance * scale_) * ratio_).toPoint();
                face += isKeyFace(screen_.pixelColor(device)) ? 1 : 0;
            }
            QVERIFY2(face >= 3,
                qPrintable(QStringLiteral("%1,%2: %3").arg(direction.x()).arg(direction.y()).arg(face)));
        }
    }

    void keysInsideTheirRegions_data() { regionOnItsKey_data(); }

    void keysInsideTheirRegions()
    {
        // Walking out from the centre, the key's face ends at its rim before
        // the region does: the region encloses its key, to within a pixel.
        QFETCH(QString, name);
        const QWidget* region = driver_->find(name);
        const QRectF rect(region->mapTo(&driver_->window(), QPoint(0, 0)), region->size());
        const qreal step = 0.5 / ratio_;
        for (const QPointF direction : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
            qreal distance = 8 * scale_;
            bool seenFace = false;
            while (distance < 30 * scale_) {
                const QPointF point = rect.center() + direction * distance;
                const bool face = isKeyFace(screen_.pixelColor((point * ratio_).toPoint()));
                if (seenFace && !face)
                    break;
                seenFace = seenFace || face;
                distance += step;
            }
            const QPointF rim = rect.center() + direction * distance;
            QVERIFY2(seenFace && rect.adjusted(-1, -1, 1, 1).contains(rim),
                qPrintable(QStringLiteral("rim at %1,%2").arg(rim.x()).arg(rim.y())));
        }
    }

    void plateCoversTheDisplayWindow()
    {
        // The display window is the dark bezel and glass around the middle of
        // the picture's top part; it must lie under the green plate, frame
        // included.
        const QWidget* picture = driver_->find(QStringLiteral("TelvoraPicture"));
        const QImage drawing = svgImage(QStringLiteral(":/telvora.svg"), QSizeF(245, 405) * scale_, ratio_);
        const QRect dark = darkAreaAround(drawing, (QPointF(122, 60) * scale_ * ratio_).toPoint());
        QVERIFY(!dark.isEmpty());
        const QPoint origin = picture->mapTo(&driver_->window(), QPoint(0, 0));
        const QRectF window
            = QRectF(QPointF(dark.topLeft()) / ratio_, QSizeF(dark.size()) / ratio_).translated(origin);
        const QWidget* plate = driver_->find(QStringLiteral("LCDBG"));
        const QRectF covered(plate->mapTo(&driver_->window(), QPoint(0, 0)), plate->size());
        QVERIFY2(covered.contains(window),
            qPrintable(QStringLiteral("display %1,%2 %3x%4")
                           .arg(window.x())
                           .arg(window.y())
                           .arg(window.width())
                           .arg(window.height())));
        // ... and the plate is no larger than the display with its casing
        // rim: it does not hide the name plate below.
        QVERIFY(covered.bottom() < origin.y() + 110 * scale_);
    }

    void plateHidesThePicture()
    {
        // Nothing of the picture shows through the plate or its frame: the
        // plate looks the same with the picture taken away.
        const QWidget* plate = driver_->find(QStringLiteral("LCDBG"));
        const QRect area
            = deviceRect(QRect(plate->mapTo(&driver_->window(), QPoint(0, 0)), plate->size()), ratio_)
                  .adjusted(1, 1, -1, -1);
        driver_->find(QStringLiteral("TelvoraPicture"))->hide();
        const QImage withoutPicture = driver_->screenImage();
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                differing += screen_.pixel(x, y) == withoutPicture.pixel(x, y) ? 0 : 1;
        }
        QCOMPARE(differing, 0);
    }

    void screenFieldsOnThePlate_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"LCDText", "ContractNr", "ContractSymbol", "DoubletBox", "Resultaat"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void screenFieldsOnThePlate()
    {
        // Inside the plate's frame, at device resolution too.
        QFETCH(QString, name);
        const auto* plate = qobject_cast<const QFrame*>(driver_->find(QStringLiteral("LCDBG")));
        const QWidget* field = driver_->find(name);
        const int edge = plate->frameWidth();
        QVERIFY(edge >= 2);
        const QRect inner = deviceRect(QRect(plate->mapTo(&driver_->window(), QPoint(edge, edge)),
                                           plate->size() - QSize(2 * edge, 2 * edge)),
            ratio_);
        const QRect placed
            = deviceRect(QRect(field->mapTo(&driver_->window(), QPoint(0, 0)), field->size()), ratio_);
        QVERIFY(inner.contains(placed));
    }

    void pictureAtDeviceResolution_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("compared"); // in the image, logical pixels
        // The keypad part: nothing lies over it once the info box is gone.
        QTest::newRow("terminal") << "TelvoraPicture"
                                  << ":/telvora.svg" << QSize(245, 405) << QRect(0, 150, 245, 255);
        QTest::newRow("information icon") << "picInfo"
                                          << ":/info.svg" << QSize(32, 32) << QRect(0, 0, 32, 32);
        QTest::newRow("hand icon") << "Image1"
                                   << ":/hand.svg" << QSize(32, 32) << QRect(0, 0, 32, 32);
    }

    void pictureAtDeviceResolution()
    {
        // What the screen shows is the drawing rendered for this scale and
        // ratio, one device pixel per pixel, over the window's background:
        // not a bitmap blown up.
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(QRect, compared);
        const QSizeF scaled = QSizeF(size) * scale_;
        const QImage drawing = svgImage(resource, scaled, ratio_);
        QCOMPARE(drawing.size(),
            QSize(static_cast<int>(std::ceil(scaled.width() * ratio_)),
                static_cast<int>(std::ceil(scaled.height() * ratio_))));
        QImage expected(drawing.size(), QImage::Format_RGB32);
        expected.fill(QApplication::palette().color(QPalette::Button));
        QImage devicePixels = drawing;
        devicePixels.setDevicePixelRatio(1);
        QPainter(&expected).drawImage(0, 0, devicePixels);

        const QWidget* widget = driver_->find(name);
        const QPoint origin = (QPointF(widget->mapTo(&driver_->window(), QPoint(0, 0))) * ratio_).toPoint();
        const QRect area
            = deviceRect(
                  QRectF(QPointF(compared.topLeft()) * scale_, QSizeF(compared.size()) * scale_), ratio_)
            & expected.rect();
        int differing = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                differing += screen_.pixel(origin + QPoint(x, y)) == expected.pixel(x, y) ? 0 : 1;
        }
        QCOMPARE(differing, 0);
    }

private:
    std::unique_ptr<WindowDriver> driver_;
    QImage screen_;
    qreal ratio_ = 1;
    /// The window's scale of the layout.
    qreal scale_ = 1;
};

QTEST_MAIN(TestRegistration)
#include "test_window_registration.moc"
