#pragma once

// One run of the program in a front end, and everything a front end does
// with it. The session holds the widgets' state, the one way the terminal is
// used now (the tutorial's script or practice, each handling its own
// presses, clicks and ticks), what a screen reader has been told and where
// the keyboard focus rests. A front end draws what the widgets tell it
// (WidgetOutput), hands each input here with where the focus is, and does
// what the answer says: nothing more is decided outside the core.

#include "face/mode.h"
#include "face/terminal_face.h"
#include "practice/practice_mode.h"
#include "practice/practice_opening.h"
#include "practice/practice_shelf.h"
#include "round_controls.h"
#include "speech/step_announcer.h"
#include "tutorial/event.h"
#include "tutorial/kept_round.h"
#include "tutorial/round_progress.h"
#include "widgets/layout.h"
#include "widgets/surroundings.h"
#include "widgets/widgets.h"

#include <memory>
#include <optional>
#include <string>

namespace telvora {

/// Where the keyboard focus is as the front end hands over an input.
struct FocusNow {
    /// The stop that has the focus, or had it until a step just hid or
    /// disabled it; none when the focus is elsewhere or nowhere.
    std::optional<layout::FocusStop> stop{};
    /// The focus is on something of the front end's own outside the Tab
    /// order (the page's links and buttons around the window): it stays.
    bool elsewhere = false;
    /// Whether the front end may move the focus now: a page inside another
    /// site's page leaves that page's focus alone until the user acts on it.
    bool mayMove = true;
    /// The input is replayed out of sight (a kept round brought back): the
    /// focus stays and nothing is told, so the next input tells all that
    /// changed meanwhile.
    bool unseen = false;
};

/// What a front end does after an input, in this order: when `changed`,
/// redraw what follows the widgets (the screen's text for a screen reader,
/// the progress, VERDER's countdown); give `words` to the screen reader,
/// through the stop the focus goes to when it moves, else without moving
/// it; then move the focus to `focus`.
struct AfterInput {
    /// The input reached the core: a press on a disabled key or a click on a
    /// hidden button does not, and changes nothing.
    bool taken = false;
    /// The input changed more than a key's flash or the cursor's blink:
    /// what shows, what can be pressed, or a text.
    bool changed = false;
    /// Where the focus must be now; none: it stays where it is.
    std::optional<layout::FocusStop> focus{};
    /// What a screen reader is to hear of the step, or "". When the screen
    /// takes the focus, it is read with it and not told here again.
    std::string words{};
    /// When the focus leaves the terminal for a button beside it: the
    /// button's name and what it does, for a front end whose screen reader
    /// says nothing as the focus leaves an application; else "".
    std::string focusLeavingTerminal{};
};

class Session {
public:
    /// The widgets as the window creates them, drawn on `output` only once
    /// `start` is called.
    explicit Session(WidgetOutput& output, Surroundings surroundings = {});
    /// The same with a tutorial of `script` instead of the round, for tests
    /// of the tutorial's engine on small scripts of their own.
    Session(WidgetOutput& output, Surroundings surroundings, Script script);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Draws every widget as created, then shows the welcome.
    AfterInput start(const FocusNow& focus);
    /// Starts practice at `place`, wherever the tutorial is.
    AfterInput startPractice(const PracticePlace& place, const FocusNow& focus);
    /// Starts as a front end opens, with the practice it kept from before
    /// (as `keptPractice` gave it) and what the user asks (see
    /// `practiceOpening`): practice where that says, else the tutorial's
    /// welcome. The practice in progress is also where "Zelf oefenen" goes
    /// on later. `practising()` tells which started; `openingQuestion`
    /// whether the user is to be asked first about another series.
    AfterInput open(std::optional<std::string_view> askedSeries, std::string_view keptPractice,
        bool practising, const FocusNow& focus);
    /// The question to ask as the session has opened, when the user asked
    /// for another series than the one in progress, which shows meanwhile;
    /// nothing when there is none to ask.
    std::optional<RoundQuestion> openingQuestion() const;
    /// The answer to `openingQuestion`: yes opens the series asked, where
    /// it was kept or at its start; no goes on with the one in progress.
    /// Not taken when nothing was asked.
    AfterInput answerOpening(bool yes, const FocusNow& focus);
    /// Starts the tutorial afresh and replays the round `kept` (as
    /// `tutorialPlace` gave it) out of sight: nothing is told until the next
    /// input or settle. False, at the welcome, when it is no such round or
    /// does not replay to the step it names.
    bool resumeTutorial(std::string_view kept);
    /// Starts again from the start: the tutorial from its welcome, a
    /// practice from the first board of the round it is in, same series.
    AfterInput restart(const FocusNow& focus);
    /// A press on a key region or the key's shortcut: taken while it is
    /// enabled.
    AfterInput press(KeyCode key, const FocusNow& focus);
    /// A click on a push button: taken while it shows.
    AfterInput click(Widget button, const FocusNow& focus);
    /// A character typed on the computer's keyboard outside a control that
    /// takes it itself: Enter ('\r') answers the info box, `HintShortcut`
    /// asks "Welke toets?", a key's shortcut (either case) presses that
    /// key; each taken only while it can be.
    AfterInput type(char character, const FocusNow& focus);
    /// The user answered yes to the question before `choice`.
    AfterInput choose(RoundChoice choice, const FocusNow& focus);
    /// Where "Terug naar de uitleg" goes on: the tutorial's round as
    /// `tutorialPlace` gave it, kept by a front end from before.
    void keepTutorial(std::string_view kept) { keptTutorial_ = kept; }
    /// Every series' practice as `keptPractice` gave it, kept by a front
    /// end from before, for a session not opened with it: "Zelf oefenen"
    /// goes on with the latest, and none is lost.
    void keepPractice(std::string_view kept) { shelf_ = PracticeShelf::fromKept(kept); }
    /// The round's controls as they stand now.
    RoundControls roundControls() const;
    /// The question to ask before `choice`, saying what is kept now.
    RoundQuestion questionBefore(RoundChoice choice) const;
    /// A tick of a running timer.
    AfterInput tick(Timer timer, const FocusNow& focus);
    /// Where the focus goes and what is to be told now, without an input:
    /// the user's surroundings changed, the page's focus came back from
    /// another page, or a tick is about to open a modal warning and what
    /// it showed so far must be told first.
    AfterInput settle(const FocusNow& focus);

    /// The user now meets the terminal in other surroundings: the texts
    /// shown now are worded for them.
    void setSurroundings(Surroundings surroundings);
    /// The user closed the window from outside: it ticks no more.
    void windowClosed() { widgets_.windowClosed(); }

    /// Whether the user practises on their own, rather than following the
    /// tutorial.
    bool practising() const { return practicePlace().has_value(); }
    /// Where the tutorial's round stands, for a front end to keep across a
    /// restart and hand back to `resumeTutorial`; "" before its first step
    /// and once it is over. While the user practises: the round left for
    /// practice, where "Terug naar de uitleg" goes on.
    std::string tutorialPlace() const;
    /// Where practice stands; nothing outside practice.
    std::optional<PracticePlace> practicePlace() const;
    /// The practice of every series, where each stands now (as
    /// `PracticeShelf::kept` writes it), for a front end to keep across a
    /// restart and hand back to `open`.
    std::string keptPractice() const;
    /// What blinks now, for a front end that draws the flash and the blink
    /// itself (see `onlyBlinks`): the keys that flash, and the character
    /// where the cursor blinks, while their timers run.
    KeySet flashingKeys() const;
    std::optional<Widgets::Place> blinkingCursor() const;
    /// The board practice asks for; nothing outside practice.
    std::optional<AskedBoard> askedBoard() const;
    /// Where the user is: the tutorial's board and step, or practice's
    /// board in its round.
    RoundProgress progress() const;
    /// The same in words: "Spel 2 van 4, stap 18 van 70", or practising,
    /// "Oefenspel 3 van 4: 1 in één keer goed, 1 zelf verbeterd, 0 met hulp".
    std::string progressText() const;
    /// Whether VERDER is held back by a message on the screen and shows
    /// once the message's time is over.
    bool verderComes() const;

    /// The screen as a screen reader says it, the cursor left out; "" when
    /// it is blank.
    std::string screenReading() const { return StepAnnouncer::spokenScreen(face_); }
    /// The panes and the screen as a screen reader says them now.
    StepAnnouncer::Reading reading() const { return StepAnnouncer::readingOf(face_, widgets_); }

    /// What the widgets hold, for what a front end shows beside them.
    const Widgets& widgets() const { return widgets_; }
    /// Draws every widget as it stands, for a front end that makes its
    /// widgets late: that is no change to tell of.
    void redrawAll();

private:
    AfterInput after(bool taken, const FocusNow& focus);
    /// Notes an input of the tutorial that moved its round on.
    void kept(KeptRound::Input::Kind kind, int number = 0);
    /// Where the focus belongs once a step has run.
    std::optional<layout::FocusStop> focusAfterStep(const FocusNow& focus);

    /// Draws the look of the mode that runs now, and carries out what the
    /// input did beyond it.
    void show(const Outcome& outcome = {});

    Widgets widgets_;
    TerminalFace face_{widgets_};
    /// Kept for a tutorial started anew.
    Surroundings surroundings_;
    /// The tutorial's own script, for tests; none: the round.
    std::optional<Script> tutorialScript_;
    std::unique_ptr<Mode> mode_;
    /// Every series practised, where each was left; the latest is where
    /// "Zelf oefenen" goes on.
    PracticeShelf shelf_;
    /// The series asked at opening while another was in progress, until
    /// the user answers whether to go there.
    std::optional<PracticePlace> askedAtOpening_;
    /// Where "Terug naar de uitleg" goes on: the tutorial's round as it was
    /// left for practice.
    std::string keptTutorial_;
    /// The tutorial's inputs that moved its round on, since it started.
    KeptRound round_;
    StepAnnouncer announcer_;
    /// The focus rests on the screen because nothing could be pressed: it
    /// moves on as soon as something can.
    bool parkedOnScreen_ = false;
};

} // namespace telvora
