#pragma once

#include "telvora_demo_form.h"
#include "widgets.h"

#include <QWidget>

#include <array>
#include <string>

class QPushButton;

namespace telvora::ui {

class KeyboardKeys;
class LcdCells;
class MemoBox;
class ScreenText;
class TerminalPicture;
class TextArea;
class TickTimer;

/// The tutorial's one window. It lays out the picture of the terminal, its
/// key regions, the simulated screen, the panes, the info box and the two
/// push buttons; carries out the core's widget operations; and passes
/// presses, clicks and timer ticks on to the core, which decides everything.
///
/// The core's tutorial is prepared when the window is created, before it is
/// first shown.
class TelvoraWindow : public QWidget, public Widgets {
    Q_OBJECT

public:
    explicit TelvoraWindow(QWidget* parent = nullptr);
    ~TelvoraWindow() override;

    /// The core that runs the tutorial in this window, for tests and tools
    /// that set up a case.
    TTelvoraDemoForm& form() { return form_; }

    // Widget operations of the core.
    std::string text(Widget area) const override;
    using QWidget::setVisible;
    void setVisible(Widget widget, bool visible) override;
    void setFontName(Widget area, const std::string& name) override;
    void centreInfoBox() override;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setKeyEnabled(KeyCode key, bool enabled) override;
    bool isKeyEnabled(KeyCode key) const override;
    PenMode penMode(KeyCode key) const override;
    bool isTimerEnabled(Timer timer) const override;
    void showWarning(const std::string& message) override;
    /// Closes the window; the program ends when its event loop next runs.
    void close() override;

protected:
    void replaceText(Widget area, const std::string& text) override;
    void changePenMode(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer) override;
    void stopTimer(Timer timer) override;
    int interval(Timer timer) const override;
    void changeInterval(Timer timer, int milliseconds) override;

    /// Enter presses the info box's button while it is shown, and VERDER
    /// when it has the focus; a key's character presses that key.
    void keyPressEvent(QKeyEvent* event) override;
    /// A closed window ticks no more: no display time ends and no warning
    /// comes up after the user has closed it.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createCanvas();
    void createTimers();
    void setUpAssistiveTechnology();
    /// After a step of the core: tells assistive technology what changed
    /// and puts the keyboard focus where it should be. A blink of the
    /// screen's cursor changes nothing worth telling.
    void stepTaken(bool cursorBlink = false);

    TextArea& textArea(Widget area) const;
    QWidget* widget(Widget which) const;
    TickTimer* timer(Timer which) const;

    TerminalPicture* picture_ = nullptr;
    MemoBox* lcdPlate_ = nullptr;
    LcdCells* lcdText_ = nullptr;
    MemoBox* instructionBox_ = nullptr;
    MemoBox* promptBox_ = nullptr;
    LcdCells* contractNr_ = nullptr;
    LcdCells* contractSymbol_ = nullptr;
    LcdCells* doubletBox_ = nullptr;
    LcdCells* resultaat_ = nullptr;
    QPushButton* verderButton_ = nullptr;
    MemoBox* infoBox_ = nullptr;
    QPushButton* boxOKButton_ = nullptr;
    std::array<TickTimer*, 4> timers_{};
    ScreenText* screenText_ = nullptr;
    KeyboardKeys* keyboard_ = nullptr;

    TTelvoraDemoForm form_{*this};
};

} // namespace telvora::ui
