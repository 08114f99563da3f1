#pragma once

// How large the window was when the user last left it, kept in the user's
// settings, so that it opens the same again.

#include <QSize>

#include <optional>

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

/// Keeps `size` for next time, now.
void keepWindowSize(const KeptWindowSize& size);

/// Shows `window` centred on its screen as it was last left, its size made
/// to fit the screen it opens on now, else at its opening size; and from
/// now on keeps its size as it changes: once a resize has settled, at once
/// when it is maximised or no longer, and at its closing what was not kept
/// yet.
void showAsLastClosed(QWidget& window);

} // namespace telvora::ui
