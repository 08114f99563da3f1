#pragma once

#include "widgets.h"

#include <string>

namespace telvora::web {

/// The core's widget operations carried out by the page. Every operation is
/// forwarded to the page's JavaScript, which holds the widgets' state as the
/// Qt widgets hold theirs in the desktop window; what the core reads back it
/// reads from there. Texts cross as Windows-1252 bytes, unchanged.
class PageWidgets final : public Widgets {
public:
    std::string text(Widget area) const override;
    void setVisible(Widget widget, bool visible) override;
    void setFontName(Widget area, const std::string& name) override;
    void centreInfoBox() override;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setKeyEnabled(KeyCode key, bool enabled) override;
    bool isKeyEnabled(KeyCode key) const override;
    PenMode penMode(KeyCode key) const override;
    bool isTimerEnabled(Timer timer) const override;
    /// Opens the page's modal warning and returns at once: a page cannot
    /// wait for a dialog. The core shows it as the last thing a tick does,
    /// so nothing depends on the difference.
    void showWarning(const std::string& message) override;
    /// Shows the page's closing screen: a page cannot close its own tab.
    void close() override;

protected:
    void replaceText(Widget area, const std::string& text) override;
    void changePenMode(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer) override;
    void stopTimer(Timer timer) override;
    int interval(Timer timer) const override;
    void changeInterval(Timer timer, int milliseconds) override;
};

} // namespace telvora::web
