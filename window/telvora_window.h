#pragma once

#include "announcement_delivery.h"
#include "session.h"
#include "widgets/widgets.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPushButton;

namespace telvora::ui {

class KeyboardKeys;
class LcdCells;
class LcdPlate;
class MemoBox;
class RoundControlsBand;
class ScaledCanvas;
class ScreenText;
class SettingsWriter;
class TerminalPicture;
class TextArea;
class WelcomePicture;

/// The tutorial's one window. It lays out the picture of the terminal, its
/// key regions, the simulated screen, the panes, the info box and the
/// push buttons, scaled as one to the window's size, with the round's
/// controls in room of their own beside them; draws what the core tells it
/// has changed; and passes presses, clicks, typed characters, the user's
/// choices and timer ticks on to the core, which decides everything and
/// keeps what every widget shows.
///
/// The core's tutorial is prepared when the window is created, before it is
/// first shown.
class TelvoraWindow : public QWidget, private WidgetOutput {
    Q_OBJECT

public:
    /// How the window is made.
    enum class Opening {
        /// Whole as it is created, for tests and tools.
        Whole,
        /// As the program opens: while the welcome shows, a picture of it
        /// is painted first, and the window is made whole right after that
        /// first paint, before any input is taken. Anything else shows once
        /// the window is whole.
        WelcomeFirst,
    };

    explicit TelvoraWindow(Opening opening = Opening::Whole, QWidget* parent = nullptr);
    /// Whole, with a tutorial of `script` instead of the round, for tests
    /// of the window on small scripts of their own.
    explicit TelvoraWindow(Script script, QWidget* parent = nullptr);
    ~TelvoraWindow() override;

    /// The core that runs in this window, for tests and tools.
    const Session& session() const { return session_; }
    /// What the core has set on the widgets, for tests and tools.
    const Widgets& widgets() const { return session_.widgets(); }
    /// What the core draws on, for tests of the drawing itself: widgets of
    /// their own over it set texts and states that no step shows.
    WidgetOutput& drawing() { return *this; }
    /// Practice starts at once, with the boards of `series` (a new series
    /// when it names none).
    void startPractice(const std::string& series);
    /// Starts as the program does, with the practice of every series kept
    /// from its last run: practice when `askedSeries` asks for it (where
    /// that series was left) or when the user left it practising, else the
    /// welcome, whose "Zelf oefenen" goes on with the practice in progress.
    /// A series asked other than the one in progress is asked about first
    /// (`SeriesConfirm`), over the one in progress. From then on every
    /// series' practice, and whether the user practises, are kept for the
    /// next run.
    void open(const std::optional<std::string>& askedSeries);
    /// The same, with every series' practice `kept` (as the core gave it)
    /// and whether the user was `practising`, as read from the settings.
    void open(
        const std::optional<std::string>& askedSeries, const std::string& kept, bool practising = false);

    /// Whether the window's widgets are made: at once, or after its first
    /// paint when it opens with the welcome first.
    bool isWhole() const { return whole_; }

signals:
    /// The widgets are made: once the window is created, or after its first
    /// paint.
    void madeWhole();

protected:
    /// Enter presses the push button that has the focus, but for the info
    /// box's; any other character typed is the core's (Enter answers the
    /// info box, a key's character presses the key).
    void keyPressEvent(QKeyEvent* event) override;
    /// The round's controls take their room, and the layout scales to the
    /// largest that fits the rest, centred.
    void resizeEvent(QResizeEvent* event) override;
    /// A window that opens with anything but the welcome is made whole
    /// before it shows.
    void showEvent(QShowEvent* event) override;
    /// A closed window ticks no more: no display time ends and no warning
    /// comes up after the user has closed it.
    void closeEvent(QCloseEvent* event) override;

private:
    TelvoraWindow(Opening opening, std::optional<Script> script, QWidget* parent);

    // What the core draws.
    void drawText(Widget area, const std::string& text) override;
    void showWidget(Widget widget, bool shown) override;
    void drawFontName(Widget area, std::string_view name) override;
    void drawInfoBoxCentred(bool centred) override;
    void drawCaption(const std::string& caption) override;
    void enableKey(KeyCode key, bool enabled) override;
    void drawKey(KeyCode key, PenMode mode) override;
    void startTimer(Timer timer, int milliseconds) override;
    void stopTimer(Timer timer) override;
    void openWarning(const std::string& message) override;
    /// Closes the window; the program ends when its event loop next runs.
    void closeWindow() override;

    void createCanvas();
    /// What the first paint shows of the welcome, before the widgets exist.
    void createWelcomePicture();
    /// Makes the widgets. Does nothing once the window is whole.
    void makeWhole();
    /// The made widgets take the picture's place and show what the core
    /// has set so far.
    void replaceWelcomePicture();
    void createWidgets();
    void createTimers();
    void setUpAssistiveTechnology();
    /// Until the window is whole, the welcome's picture is drawn anew
    /// instead: the widgets take the core's state once they are made.
    bool drawsLater();
    FocusNow focusNow() const;
    /// Does what the core says after an input: keeps what practice is to
    /// go on with, redraws the round's controls, tells assistive technology
    /// what changed and puts the keyboard focus where it goes.
    void follow(const AfterInput& after);
    /// Keeps every series' practice and whether the user practises, as
    /// they change.
    void keepPractice();

    /// Shows the round's controls as the core has them, and lays the window
    /// out anew when they change. Returns whether the focus was on a button
    /// that they no longer show: it is then nowhere.
    bool showRoundControls();
    /// The round's controls take their room; the terminal scales to the rest.
    void layOut();
    /// Asks the question before `choice`, and carries it out on yes.
    void ask(RoundChoice choice);
    /// The face of the questions and the warning: a step larger than the
    /// round's controls, to read at once.
    QFont dialogFont() const;
    void carryOut(RoundChoice choice);
    /// Asks the core's question at opening, if it has one, and hands it
    /// the answer.
    void askAtOpening();

    TextArea& textArea(Widget area) const;
    QWidget* widget(Widget which) const;
    QWidget* widget(const layout::FocusStop& stop) const;
    QTimer* timer(Timer which) const;

    bool whole_ = false;
    /// What the core said before the window was whole, done once it is.
    std::vector<AfterInput> unfollowed_;
    WelcomePicture* welcomePicture_ = nullptr;
    ScaledCanvas* canvas_ = nullptr;
    TerminalPicture* picture_ = nullptr;
    LcdPlate* lcdPlate_ = nullptr;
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
    QPushButton* practiceButton_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    std::array<QTimer*, AllTimers.size()> timers_{};
    ScreenText* screenText_ = nullptr;
    KeyboardKeys* keyboard_ = nullptr;
    RoundControlsBand* roundControls_ = nullptr;
    AnnouncementDelivery announcements_{*this};
    /// Where every series' practice is kept for the next run, if it is,
    /// and as what.
    std::unique_ptr<SettingsWriter> practiceKept_;
    std::string keptPractice_;
    bool keptPractising_ = false;

    Session session_;
};

} // namespace telvora::ui
