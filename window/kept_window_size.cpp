#include "kept_window_size.h"

#include "application.h"
#include "settings_writer.h"

#include <QEvent>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace telvora::ui {

namespace {

const QString sizeKey = QStringLiteral("venster/grootte");
const QString maximisedKey = QStringLiteral("venster/gemaximaliseerd");

/// How long a size stays before it is kept: a drag of the window's edge
/// resizes it many times, and is kept once, as it ends.
constexpr std::chrono::milliseconds settling(300);

SettingsWriter::Values valuesOf(const KeptWindowSize& size)
{
    return {{sizeKey, size.size}, {maximisedKey, size.maximised}};
}

/// Keeps the window's size as it changes, each change once, and at the
/// latest as the window closes, whichever way it is closed.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget& window, std::optional<KeptWindowSize> kept)
        : QObject(&window)
        , window_(window)
        , kept_(kept)
    {
        // Named for tests, which hold it back to close before it fires.
        settled_.setObjectName(QStringLiteral("SizeSettling"));
        settled_.setSingleShot(true);
        settled_.setInterval(settling);
        connect(&settled_, &QTimer::timeout, this, &SizeKeeper::keep);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Resize: settled_.start(); break;
        case QEvent::WindowStateChange: keep(); break;
        case QEvent::Close:
            settled_.stop();
            keep();
            break;
        default: break;
        }
        return false;
    }

private:
    /// Keeps the size the window has now, unless it is kept already.
    void keep()
    {
        const KeptWindowSize now{.size = window_.normalGeometry().size(), .maximised = window_.isMaximized()};
        if (now == kept_)
            return;
        kept_ = now;
        writer_.write(valuesOf(now));
    }

    QWidget& window_;
    /// What the settings hold, or are being given.
    std::optional<KeptWindowSize> kept_;
    QTimer settled_{this};
    SettingsWriter writer_;
};

} // namespace

std::optional<KeptWindowSize> keptWindowSize()
{
    return keptWindowSize(QSettings());
}

std::optional<KeptWindowSize> keptWindowSize(const QSettings& settings)
{
    const QSize size = settings.value(sizeKey).toSize();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return KeptWindowSize{.size = size, .maximised = settings.value(maximisedKey).toBool()};
}

void keepWindowSize(const KeptWindowSize& size)
{
    QSettings settings;
    for (const auto& [key, value] : valuesOf(size))
        settings.setValue(key, value);
}

void showAsLastClosed(QWidget& window)
{
    showAsLastClosed(window, keptWindowSize());
}

void showAsLastClosed(QWidget& window, const std::optional<KeptWindowSize>& kept)
{
    showCentred(window, kept);
    new SizeKeeper(window, kept);
}

} // namespace telvora::ui
