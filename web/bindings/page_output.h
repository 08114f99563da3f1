#pragma once

#include "widgets/widgets.h"

#include <string>

namespace telvora::web {

/// What the core draws, carried out by the page. Each change crosses to the
/// page's JavaScript once, as the core's numbers of widgets, keys and timers
/// and texts as Windows-1252 bytes; the page holds nothing the core reads
/// back.
class PageOutput final : public WidgetOutput {
public:
    void drawText(Widget area, const std::string& text) override;
    void showWidget(Widget widget, bool shown) override;
    void drawFontName(Widget area, std::string_view name) override;
    void drawInfoBoxCentred(bool centred) override;
    void drawCaption(const std::string& caption) override;
    void enableKey(KeyCode key, bool enabled) override;
    void drawKey(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer, int milliseconds) override;
    void stopTimer(Timer timer) override;
    /// Opens the page's modal warning and returns at once: a page cannot
    /// wait for a dialog.
    void openWarning(const std::string& message) override;
    /// Shows the page's closing screen: a page cannot close its own tab.
    void closeWindow() override;
};

} // namespace telvora::web
