/*
 * Builds a real window, stops its timers and then plays a user's part on it: actions become mouse
 * clicks or single timer events, and queries read back widgets by object name or the pixels drawn.
 * Most methods go through find(), and the geometry ones build on terminalRoom(), which is worked
 * out afresh from the window at each call. Sizes and clicks are in logical window coordinates;
 * only the screen image and the ink search deal in device pixels.
 */
#include "window_driver.h"

#include "widgets/layout.h"

#include "key_region.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QCoreApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

namespace telvora::ui::test {

// The size is passed along with the data, so the conversion doesn't depend on a terminating zero.
const QStringList timerNames = [] {
    QStringList names;
    for (Timer which : AllTimers)
        names << QString::fromUtf8(timerName(which).data(), static_cast<qsizetype>(timerName(which).size()));
    return names;
}();

namespace {

const QStringList overlayNames{QStringLiteral("ContractNr"), QStringLiteral("ContractSymbol"),
    QStringLiteral("DoubletBox"), QStringLiteral("Resultaat")};

} // namespace

// Becomes a child of the owner, which therefore deletes it. The named timers must already exist
// below the owner, as they are looked up once, here.
FrozenClock::FrozenClock(QObject& owner)
    : QObject(&owner)
    , owner_(owner)
{
    for (const QString& name : timerNames) {
        auto* timer = owner.findChild<QTimer*>(name);
        QVERIFY2(timer, qPrintable(name));
        timer->installEventFilter(this);
    }
}

// Returning true swallows the event before the timer sees it, so a real tick has no effect while
// the timer still counts as active.
bool FrozenClock::eventFilter(QObject* /*watched*/, QEvent* event)
{
    return event->type() == QEvent::Timer && !firing_;
}

bool FrozenClock::fire(const QString& name)
{
    auto* timer = owner_.findChild<QTimer*>(name);
    if (!timer || !timer->isActive()) {
        QTest::qFail(qPrintable(name + QStringLiteral(" is not running")), __FILE__, __LINE__);
        return false;
    }
    // QTimer acts only on an event carrying its own id, so the id is read from the running timer.
    QTimerEvent event(timer->timerId());
    // sendEvent runs the filter and the timer's slots before it returns, so the flag is up just
    // for this delivery.
    firing_ = true;
    QCoreApplication::sendEvent(timer, &event);
    firing_ = false;
    return true;
}

WindowDriver::WindowDriver()
    : WindowDriver(std::make_unique<TelvoraWindow>())
{
}

WindowDriver::WindowDriver(Script script)
    : WindowDriver(std::make_unique<TelvoraWindow>(std::move(script)))
{
}

// The filters go in before the wait below runs the event loop; the other way round, a timer could
// tick during it. clock_ is a plain pointer because the window owns the clock.
WindowDriver::WindowDriver(std::unique_ptr<TelvoraWindow> window)
    : window_(std::move(window))
{
    clock_ = new FrozenClock(*window_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get(), patienceMs));
}

WindowDriver::~WindowDriver() = default;

QWindow* WindowDriver::handle()
{
    return window_->windowHandle();
}

bool WindowDriver::resizeTo(QSize size)
{
    window_->resize(size);
    // The window lays itself out as it learns its new size: the layout then
    // spans the room beside the round's controls one way and is centred the
    // other.
    const QWidget* canvas = find(QStringLiteral("Canvas"));
    // Polled while events are processed, so room and canvas are read anew each time. With a room
    // of 800x600 at the origin, a canvas of 800x450 passes only at y = 300 - 225 = 75.
    const auto laidOut = [&] {
        const QRect placed = canvas->geometry();
        const QRect room = terminalRoom();
        return window_->size() == size
            && placed == QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, placed.size(), room)
            && (placed.width() == room.width() || placed.height() == room.height());
    };
    const bool resized = QTest::qWaitFor(laidOut, patienceMs);
    if (!resized) {
        QTest::qFail(
            qPrintable(QStringLiteral("the window stays %1x%2").arg(window_->width()).arg(window_->height())),
            __FILE__, __LINE__);
    }
    return resized;
}

// QRect's bottom() and right() name the last pixel inside, hence the + 1: in an 800x600 window a
// band 40 high has bottom 39, and the room starts at y 40 with a height of 560.
QRect WindowDriver::terminalRoom() const
{
    const QRect whole = window_->rect();
    const QWidget* controls = find(QStringLiteral("RoundControls"));
    if (!controls || controls->isHidden())
        return whole;
    const QRect band = controls->geometry();
    // A band across the top, or a column at the left.
    if (band.width() == whole.width())
        return whole.adjusted(0, band.bottom() + 1, 0, 0);
    return whole.adjusted(band.right() + 1, 0, 0, 0);
}

// Adds the difference between layout and room to the window's size. If an 800x600 window leaves a
// room of 800x560 and the layout were 640x480, it asks for 640x520. The room is measured again
// afterwards, since a band that changed height with the new width would leave another size.
bool WindowDriver::fitLayoutAtScaleOne()
{
    const QSize layoutSize(layout::clientSize.width, layout::clientSize.height);
    // The band keeps its height as the window grows by as much as it takes.
    return resizeTo(window_->size() + layoutSize - terminalRoom().size())
        && terminalRoom().size() == layoutSize;
}

QPoint WindowDriver::fromLayout(QPoint point) const
{
    const QWidget* canvas = find(QStringLiteral("Canvas"));
    const QSize layoutSize(layout::clientSize.width, layout::clientSize.height);
    // The smaller ratio is the one at which the whole layout fits the canvas. On a canvas at (0,
    // 40) drawn at scale 2, layout point (10, 20) lands on (20, 80).
    const qreal scale = std::min(
        qreal(canvas->width()) / layoutSize.width(), qreal(canvas->height()) / layoutSize.height());
    return canvas->geometry().topLeft() + (QPointF(point) * scale).toPoint();
}

QWidget* WindowDriver::find(const QString& name) const
{
    return window_->findChild<QWidget*>(name);
}

// An unknown name gives (0, 0), which is also a valid point of the window.
QPoint WindowDriver::centreOf(const QString& name) const
{
    const QWidget* widget = find(name);
    if (!widget)
        return {};
    return widget->mapTo(window_.get(), widget->rect().center());
}

// Sent to the window, not to a widget, so Qt picks the receiver: whatever lies on top at that
// point gets the press.
void WindowDriver::clickAt(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(handle(), button, {}, point);
}

void WindowDriver::doubleClickAt(QPoint point, Qt::MouseButton button)
{
    QTest::mouseDClick(handle(), button, {}, point);
}

// Names are tried in a fixed order: the timer, VERDER, the info box's caption, then key labels, so
// a visible box button wins over a key with the same label. Comparison is case-sensitive, which
// keeps "VERDER" apart from the caption "Verder". True means that the click was sent, not that it
// had an effect.
bool WindowDriver::act(const QString& action)
{
    const auto failed = [&action](const char* why) {
        QTest::qFail(qPrintable(action + QLatin1String(": ") + QLatin1String(why)), __FILE__, __LINE__);
        return false;
    };
    if (action == QLatin1String("time"))
        return clock_->fire(QStringLiteral("LCDTimer"));
    const auto* boxButton = static_cast<QAbstractButton*>(find(QStringLiteral("BoxOKButton")));
    QString target;
    if (action == QLatin1String("VERDER")) {
        target = QStringLiteral("VerderButton");
        if (!find(target)->isVisible())
            return failed("the button is not shown");
    } else if (boxButton->isVisible() && boxButton->text() == action) {
        target = boxButton->objectName();
    } else {
        target = regionForLabel(action);
        if (target.isEmpty())
            return failed("no such key or button");
        if (!find(target)->isEnabled())
            return failed("the key is not enabled");
    }
    clickAt(centreOf(target));
    return true;
}

QString WindowDriver::plainText(const QString& name) const
{
    return find(name)->property("plainText").toString();
}

QStringList WindowDriver::screenLines() const
{
    QStringList lines = plainText(QStringLiteral("LCDText")).split(QLatin1Char('\n'));
    // Splitting an empty text still gives one empty line, so this pads to two; further lines are
    // kept.
    while (lines.size() < 2)
        lines.append(QString());
    return lines;
}

QString WindowDriver::overlays() const
{
    QStringList shown;
    for (const QString& name : overlayNames) {
        const QString text = plainText(name);
        if (find(name)->isVisible() && !text.isEmpty())
            shown.append(name + QLatin1Char(' ') + text);
    }
    return shown.isEmpty() ? QStringLiteral("-") : shown.join(QStringLiteral("; "));
}

QString WindowDriver::enabled() const
{
    QStringList labels;
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyInfo& info = keyInfo(keyAt(code));
        if (find(QString::fromUtf8(info.name))->isEnabled())
            labels.append(QString::fromUtf8(info.label));
    }
    // VERDER has no place in the key loop, so it comes last.
    if (find(QStringLiteral("VerderButton"))->isVisible())
        labels.append(QStringLiteral("VERDER"));
    return labels.join(QLatin1Char(' '));
}

QImage WindowDriver::screenImage()
{
    // The changes wait for posted events (a widget just shown) and the
    // window's next update request; delivering them now draws exactly what is
    // pending, as the screen would get it.
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_.get(), &request);
    const QPaintDevice* device = window_->backingStore()->paintDevice();
    // The cast below holds only for a raster backing store; another kind of device gives a null
    // image.
    if (device->devType() != QInternal::Image)
        return {};
    // A deep copy, so later drawing in the backing store leaves the returned image as it was.
    return static_cast<const QImage*>(device)->copy();
}

// The match is exact, and the lowest key code wins if labels repeat.
QString regionForLabel(const QString& label)
{
    for (int code = FirstKey; code <= LastKey; ++code) {
        const KeyInfo& info = keyInfo(keyAt(code));
        if (label == QString::fromUtf8(info.label))
            return QString::fromUtf8(info.name);
    }
    return {};
}

Script scriptOf(std::initializer_list<event> steps)
{
    return Script(steps);
}

namespace {

// The brightest channel decides, so (59, 59, 59) is ink while a pure dark blue of (0, 0, 60) is
// not.
bool isInk(QColor colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) < 60;
}

} // namespace

// `logical` must lie within the screen, as each of its pixels is read. Without ink the result is
// an empty rectangle at (0, 0).
QRectF inkIn(const QImage& screen, const QRect& logical)
{
    const qreal ratio = screen.devicePixelRatio();
    // Rounds outwards so that partly covered pixels count: at ratio 1.5, a 3x3 rectangle at (1, 1)
    // spans 1.5 to 6 and scans device pixels 1 to 5. The ink found may thus begin slightly outside
    // `logical`.
    const QRect device
        = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
    // Starts null, which uniting ignores, so the first dark pixel alone sets the bounds.
    QRect ink;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (isInk(screen.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio);
}

} // namespace telvora::ui::test
