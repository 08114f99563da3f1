#pragma once

// How large the window was when the program last closed, kept in the
// user's settings, so that it opens the same again.

#include <QSize>

#include <optional>

class QWidget;

namespace telvora::ui {

struct KeptWindowSize {
    /// The size without maximising.
    QSize size;
    bool maximised = false;
};

/// The size kept last time, if any.
std::optional<KeptWindowSize> keptWindowSize();

/// Keeps `size` for next time.
void keepWindowSize(const KeptWindowSize& size);

/// Shows `window` centred on its screen as it was when it last closed, its
/// size made to fit the screen it opens on now, else at its opening size;
/// and from now on keeps its size whenever it closes.
void showAsLastClosed(QWidget& window);

} // namespace telvora::ui
