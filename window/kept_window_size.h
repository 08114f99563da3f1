#pragma once

// How large the window was when the user last left it, kept in the user's
// settings, so that it opens the same again.

#include <QSize>

#include <optional>

class QSettings;
class QWidget;

namespace telvora::ui {

struct KeptWindowSize {
    /// The size without maximising.
    QSize size;
    bool maximised = false;
    bool operator==(const KeptWindowSize&) const = default;
};

/// The size kept last time, if any.
std::optional<KeptWindowSize> keptWindowSize();
/// The same, as `settings` hold it.
std::optional<KeptWindowSize> keptWindowSize(const QSettings& settings);

/// Keeps `size` for next time, now.
void keepWindowSize(const KeptWindowSize& size);

/// Shows `window` centred on its screen as it was last left, its size made
/// to fit the screen it opens on now, else at its opening size; and from
/// now on keeps its size as it changes: once a resize has settled, at once
/// when it is maximised or no longer, and at its closing what was not kept
/// yet.
void showAsLastClosed(QWidget& window);
/// The same, with the size `kept` as read from the settings.
void showAsLastClosed(QWidget& window, const std::optional<KeptWindowSize>& kept);

} // namespace telvora::ui
