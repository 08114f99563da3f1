#pragma once

// The widgets of the window that the core names, its timers and its faces:
// the words the core, the layout and every front end share.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace telvora {

/// The widgets that the tutorial names, apart from the key regions.
enum class Widget : std::uint8_t {
    LCDText,         ///< the terminal's two screen lines
    ContractNr,      ///< overlay: contract level
    ContractSymbol,  ///< overlay: suit sign or "SA"
    DoubletBox,      ///< overlay: ":" or "::"
    Resultaat,       ///< overlay: mark, tricks and cursor
    InstructionBox,  ///< red pane: what happens
    InstructionBox2, ///< blue pane: which key to press
    InfoBox,         ///< full-window message
    BoxOKButton,     ///< the info box's push button
    VerderButton,    ///< the VERDER push button beside the panes
    PracticeButton,  ///< "Zelf oefenen", beside the info box's button
    HintButton,      ///< "Welke toets?", in VERDER's place while practising
};

inline constexpr std::size_t WidgetCount = 12;

/// The widget's name, also its objectName in the window and its id in the page.
constexpr std::string_view widgetName(Widget widget)
{
    switch (widget) {
    case Widget::LCDText: return "LCDText";
    case Widget::ContractNr: return "ContractNr";
    case Widget::ContractSymbol: return "ContractSymbol";
    case Widget::DoubletBox: return "DoubletBox";
    case Widget::Resultaat: return "Resultaat";
    case Widget::InstructionBox: return "InstructionBox";
    case Widget::InstructionBox2: return "InstructionBox2";
    case Widget::InfoBox: return "InfoBox";
    case Widget::BoxOKButton: return "BoxOKButton";
    case Widget::VerderButton: return "VerderButton";
    case Widget::PracticeButton: return "PracticeButton";
    case Widget::HintButton: return "HintButton";
    }
    return {};
}

/// The widget's Dutch name for a screen reader, where it has one of its own:
/// the screen, the three text panes and VERDER, whose caption ends in a
/// blank. The other buttons are named by their captions and the keys by
/// `KeyInfo::spoken`.
constexpr std::string_view spokenName(Widget widget)
{
    switch (widget) {
    case Widget::LCDText: return "Scherm";
    case Widget::InstructionBox: return "Uitleg";
    case Widget::InstructionBox2: return "Opdracht";
    case Widget::InfoBox: return "Mededeling";
    case Widget::VerderButton: return "Verder";
    case Widget::ContractNr:
    case Widget::ContractSymbol:
    case Widget::DoubletBox:
    case Widget::Resultaat:
    case Widget::BoxOKButton:
    case Widget::PracticeButton:
    case Widget::HintButton: break;
    }
    return {};
}

/// The terminal and its keypad as a screen reader names them, where a front
/// end makes a group of each.
inline constexpr std::string_view TerminalSpokenName = "Telvora";
inline constexpr std::string_view KeypadSpokenName = "Toetsen";

/// What VERDER does, for a screen reader.
inline constexpr std::string_view VerderDescription = "Naar de volgende stap";
/// What the practice's buttons do, for a screen reader.
inline constexpr std::string_view PracticeDescription = "Zelf spellen invoeren, zonder aanwijzingen";
inline constexpr std::string_view HintDescription = "Laat de volgende goede toets knipperen";
/// The character on a computer's keyboard that asks "Welke toets?", from
/// anywhere in the window: no key of the terminal has it.
inline constexpr char HintShortcut = '?';
/// Shown in VERDER's place while a message keeps it back, so that nobody
/// takes the wait for a halt; the number is the seconds left.
inline constexpr std::string_view VerderComingBefore = "Verder over ";
inline constexpr std::string_view VerderComingAfter = " s";

enum class Timer : std::uint8_t { FlashTimer, CursorTimer, LCDTimer, AutoPoweroffTimer };

inline constexpr std::array AllTimers{
    Timer::FlashTimer, Timer::CursorTimer, Timer::LCDTimer, Timer::AutoPoweroffTimer};

/// The timer's name, also its objectName in the window.
constexpr std::string_view timerName(Timer timer)
{
    switch (timer) {
    case Timer::FlashTimer: return "FlashTimer";
    case Timer::CursorTimer: return "CursorTimer";
    case Timer::LCDTimer: return "LCDTimer";
    case Timer::AutoPoweroffTimer: return "AutoPoweroffTimer";
    }
    return {};
}

/// Whether a tick of `timer` only lights or darkens: a key's flash, the
/// cursor's blink. A front end may draw these itself at the timer's pace,
/// from what flashes and where the cursor is, instead of at its ticks.
constexpr bool onlyBlinks(Timer timer)
{
    return timer == Timer::FlashTimer || timer == Timer::CursorTimer;
}

/// A timer's interval when the window is created, and the pace at which the
/// keys flash and the cursor blinks.
inline constexpr int DefaultInterval = 1000;

/// Timers count in milliseconds; steps and messages give their times in
/// seconds.
inline constexpr int MillisecondsPerSecond = 1000;

/// The faces the tutorial names. The screen switches `ContractSymbol` between
/// the first two; the panes, the info box and the buttons use the third.
inline constexpr std::string_view DisplayFont = "Courier New";
inline constexpr std::string_view SuitFont = "Symbol";
inline constexpr std::string_view PaneFont = "Arial";

/// The title of the power-off warning's box.
inline constexpr std::string_view WarningTitle = "Waarschuwing";

} // namespace telvora
