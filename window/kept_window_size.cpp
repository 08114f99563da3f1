/*
 * Stores a window's unmaximised size and its maximised flag under two settings keys, and reads
 * them back for the next start. showAsLastClosed passes what was kept to showCentred and then
 * attaches a SizeKeeper, which writes both values at each Close event the window receives.
 */
#include "kept_window_size.h"

#include "application.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace telvora::ui {

namespace {

const QString sizeKey = QStringLiteral("venster/grootte");
const QString maximisedKey = QStringLiteral("venster/gemaximaliseerd");

/// Keeps the window's size as it closes, whichever way it is closed.
class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Close)
            keepWindowSize({.size = window_.normalGeometry().size(), .maximised = window_.isMaximized()});
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

std::optional<KeptWindowSize> keptWindowSize()
{
    const QSettings settings;
    const QSize size = settings.value(sizeKey).toSize();
    // A missing value converts to an invalid QSize, and a zero width or height counts as empty;
    // both read as nothing kept.
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return KeptWindowSize{.size = size, .maximised = settings.value(maximisedKey).toBool()};
}

void keepWindowSize(const KeptWindowSize& size)
{
    QSettings settings;
    settings.setValue(sizeKey, size.size);
    settings.setValue(maximisedKey, size.maximised);
}

void showAsLastClosed(QWidget& window)
{
    showCentred(window, keptWindowSize());
    // The window is the filter's QObject parent and deletes it.
    new SizeKeeper(window);
}

} // namespace telvora::ui
