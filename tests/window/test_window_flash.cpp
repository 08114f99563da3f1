// The flash of a highlighted key: an exclusive-or of red over the picture in
// the region's centred square, which covers the key at every size of the
// window, pixel for pixel at the screen's resolution, never accumulating,
// and redrawing nothing but that region.

#include "key_region.h"
#include "window_driver.h"

#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <map>

using namespace telvora;
using namespace telvora::ui;
using namespace telvora::ui::test;

namespace {

constexpr QRgb red = 0xFF0000;

/// Records the paint events of every widget it watches.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    std::map<QObject*, QRegion> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

/// The square the region draws: the side is the smaller of its width and
/// height, centred with the offset rounded down.
QRect drawnSquare(const QRect& region)
{
    const int side = std::min(region.width(), region.height());
    return {region.x() + (region.width() - side) / 2, region.y() + (region.height() - side) / 2, side, side};
}

QRect toDevice(const QRect& logical, qreal ratio)
{
    return {(QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize()};
}

bool near(QColor colour, QColor expected, int tolerance)
{
    return std::abs(colour.red() - expected.red()) <= tolerance
        && std::abs(colour.green() - expected.green()) <= tolerance
        && std::abs(colour.blue() - expected.blue()) <= tolerance;
}

} // namespace

class TestKeyFlash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        // Every case at each of these window sizes.
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("layout size") << QSize(610, 424);
        QTest::newRow("1.37") << QSize(836, 581);
        QTest::newRow("maximised on a laptop") << QSize(1366, 705);
    }

    void cleanup() { driver_.reset(); }

    void xorSquare_data() { regionRows(); }

    void xorSquare()
    {
        QFETCH(QString, name);
        QVERIFY(startHighlighting(name));
        const QImage plain = driver_->screenImage();
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        QVERIFY(driver_->find(name)->property("lit").toBool());
        const QImage lit = driver_->screenImage();
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        const QImage plainAgain = driver_->screenImage();
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        const QImage litAgain = driver_->screenImage();

        const qreal ratio = plain.devicePixelRatio();
        const QRect region = regionRect(name);
        const QRect square = toDevice(drawnSquare(region), ratio);
        const QRect around = toDevice(region.adjusted(-3, -3, 3, 3), ratio);
        int tinted = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb before = plain.pixel(x, y) & 0xFFFFFF;
                const QRgb expected = square.contains(x, y) ? before ^ red : before;
                const QString where = QStringLiteral("device pixel %1,%2").arg(x).arg(y);
                QVERIFY2((lit.pixel(x, y) & 0xFFFFFF) == expected, qPrintable(where));
                QVERIFY2(
                    plainAgain.pixel(x, y) == plain.pixel(x, y), qPrintable(where + QLatin1String(" after")));
                QVERIFY2(
                    litAgain.pixel(x, y) == lit.pixel(x, y), qPrintable(where + QLatin1String(" again")));
                tinted += square.contains(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(tinted, square.width() * square.height());
    }

    void keyFaceTurnsCyanGrey_data() { regionRows(); }

    void keyFaceTurnsCyanGrey()
    {
        // The grey key face, about (160, 156, 159), shows as about
        // (95, 156, 159) while the key is lit.
        QFETCH(QString, name);
        QVERIFY(startHighlighting(name));
        const QImage plain = driver_->screenImage();
        QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
        const QImage lit = driver_->screenImage();

        const QRect square = toDevice(drawnSquare(regionRect(name)), plain.devicePixelRatio());
        int face = 0;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                if (!near(plain.pixelColor(x, y), QColor(160, 156, 159), 12))
                    continue;
                ++face;
                const QColor tinted = lit.pixelColor(x, y);
                QVERIFY2(near(tinted, QColor(95, 156, 159), 12), qPrintable(tinted.name()));
            }
        }
        // Most of the square is key face; the rest is label, outline and rim.
        QVERIFY2(face * 4 > square.width() * square.height(), qPrintable(QString::number(face)));
        // The square covers the key: what the region holds of its face
        // beyond the square is no more than a pixel's edge.
        const QRect region = toDevice(regionRect(name), plain.devicePixelRatio());
        const QRect covered = square.adjusted(-1, -1, 1, 1);
        int uncovered = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const bool keyFace = near(plain.pixelColor(x, y), QColor(160, 156, 159), 12);
                uncovered += keyFace && !covered.contains(x, y) ? 1 : 0;
            }
        }
        QCOMPARE(uncovered, 0);
    }

    void redrawsOnlyTheRegion_data() { regionRows(); }

    void redrawsOnlyTheRegion()
    {
        QFETCH(QString, name);
        QVERIFY(startHighlighting(name));
        driver_->screenImage();
        QWidget* region = driver_->find(name);
        const QRect changed = regionRect(name);

        // Only the region is drawn again, over what lies beneath it there.
        for (const char* step : {"light", "put out"}) {
            PaintLog log(driver_->window());
            QVERIFY(driver_->clock().fire(QStringLiteral("FlashTimer")));
            driver_->screenImage();
            QVERIFY2(log.painted.count(region) == 1, step);
            for (const auto& [watched, area] : log.painted) {
                const auto* widget = static_cast<QWidget*>(watched);
                const QRect inWindow
                    = area.boundingRect().translated(widget->mapTo(&driver_->window(), QPoint(0, 0)));
                QVERIFY2(
                    changed.contains(inWindow), qPrintable(widget->objectName() + QLatin1Char(' ') + step));
            }
        }
    }

    void aKeyThatLooksTheSameIsNotRedrawn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("enabled") << QStringLiteral("enabled");
        QTest::newRow("disabled again") << QStringLiteral("disabled");
        QTest::newRow("its pen mode set again") << QStringLiteral("pen mode again");
    }

    void aKeyThatLooksTheSameIsNotRedrawn()
    {
        // Neither lit nor focused, a region draws nothing, enabled or not.
        // The step enables the highlighted key only.
        QFETCH(QString, change);
        QVERIFY(startHighlighting(QStringLiteral("ClubButton")));
        auto* region = qobject_cast<KeyRegion*>(driver_->find(QStringLiteral("TwoButton")));
        QVERIFY(region);
        QVERIFY(!region->isLit() && !region->hasFocus());
        // No step takes a key away without drawing more: the window is told
        // alone, as the core tells it.
        WidgetOutput& drawing = driver_->window().drawing();
        if (change == QLatin1String("disabled"))
            drawing.enableKey(KeyCode::TwoButton, true);
        QCOMPARE(region->isEnabled(), change == QLatin1String("disabled"));
        driver_->screenImage();

        PaintLog log(driver_->window());
        if (change == QLatin1String("pen mode again"))
            region->setPenMode(region->penMode());
        else
            drawing.enableKey(KeyCode::TwoButton, change == QLatin1String("enabled"));
        QCOMPARE(region->isEnabled(), change == QLatin1String("enabled"));
        driver_->screenImage();
        QStringList painted;
        for (const auto& [watched, area] : log.painted)
            painted << watched->objectName();
        QCOMPARE(painted, QStringList());
    }

private:
    void regionRows()
    {
        QTest::addColumn<QString>("name");
        // Square, taller, wider, and the tallest regions.
        for (const char* name :
            {"ClubButton", "DiamondButton", "MinusButton", "EightButton", "NZButton", "FourButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    QRect regionRect(const QString& name) const
    {
        const QWidget* region = driver_->find(name);
        return {region->mapTo(&driver_->window(), QPoint(0, 0)), region->size()};
    }

    /// Starts a tutorial whose one step highlights the named key.
    bool startHighlighting(const QString& name)
    {
        KeySet keys;
        for (int code = FirstKey; code <= LastKey; ++code) {
            if (name == QString::fromUtf8(keyInfo(keyAt(code)).name))
                keys = KeySet(keyAt(code));
        }
        driver_ = std::make_unique<WindowDriver>(scriptOf({{StepKind::Wait, "", "", keys, 0}}));
        QFETCH_GLOBAL(QSize, windowSize);
        return !keys.empty() && driver_->act(QStringLiteral("OK")) && driver_->resizeTo(windowSize);
    }

    std::unique_ptr<WindowDriver> driver_;
};

QTEST_MAIN(TestKeyFlash)
#include "test_window_flash.moc"
