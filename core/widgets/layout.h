#pragma once

// Where everything sits in the window's 610 x 424 client area, in logical
// pixels, with the colours and fonts of each widget. Every front end reads
// this one table: the display areas and key regions must stay registered
// with the terminal picture, so nothing here is derived from fonts or styles.

#include "terminal/key_set.h"
#include "widgets/widget.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

namespace telvora::layout {

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }  ///< one past the last column
    constexpr int bottom() const { return top + height; } ///< one past the last row
    constexpr bool contains(int x, int y) const
    {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

/// A widget's colour: a fixed one, or one of the desktop's own.
enum class Colour : std::uint8_t { Green, Red, White, Maroon, Navy, Blue, WindowText, ButtonFace };

/// The RGB of a fixed colour; the desktop's colours have the default
/// scheme's values here, which a front end without a desktop uses. The web
/// build reads these lines for the page's own files
/// (web/tools/core_layout.cmake): one `case` and its value per line.
constexpr Rgb rgb(Colour colour)
{
    switch (colour) {
    case Colour::Green: return {0, 128, 0};
    case Colour::Red: return {255, 0, 0};
    case Colour::White: return {255, 255, 255};
    case Colour::Maroon: return {128, 0, 0};
    case Colour::Navy: return {0, 0, 128};
    case Colour::Blue: return {0, 0, 255};
    case Colour::WindowText: return {0, 0, 0};
    case Colour::ButtonFace: return {240, 240, 240};
    }
    return {};
}

/// The families that stand in for a face the tutorial names, best first:
/// its metric twin, which the web page ships and Linux desktops have, so
/// that the text looks the same everywhere; else the face itself, as
/// Windows and Apple systems have it; else a face most desktops have.
/// "Symbol" maps to a face with the Unicode suit signs, for the usual
/// stand-in for it draws them as nothing. Empty names end a shorter list.
constexpr std::array<std::string_view, 3> families(std::string_view name)
{
    if (name == DisplayFont)
        return {"Liberation Mono", "Courier New", "DejaVu Sans Mono"};
    if (name == SuitFont)
        return {"DejaVu Sans", "", ""};
    if (name == PaneFont)
        return {"Liberation Sans", "Arial", "DejaVu Sans"};
    return {name, "", ""};
}

/// A font as the tutorial names it; sizes are em heights in pixels.
struct Font {
    std::string_view name; ///< DisplayFont, SuitFont or PaneFont
    int pixelSize = 0;
    bool bold = false;
};

inline constexpr Size clientSize{610, 424};

inline constexpr Rect picture{352, 16, 249, 407};
inline constexpr Size pictureImage{245, 405};
inline constexpr Rect infoIcon{14, 6, 39, 36};
inline constexpr Rect handIcon{14, 341, 41, 38};
inline constexpr Size iconImage{32, 32};
/// The pictures' files, among the program's resources and beside the page.
inline constexpr std::string_view pictureFile = "telvora.svg";
inline constexpr std::string_view infoIconFile = "info.svg";
inline constexpr std::string_view handIconFile = "hand.svg";
/// The icons' names, as the window's objectName and the page's id.
inline constexpr std::string_view infoIconName = "picInfo";
inline constexpr std::string_view handIconName = "Image1";

/// The screen's character cells: fixed, so the overlays keep their columns
/// whatever the font's own advance.
inline constexpr int cellWidth = 10;
inline constexpr int lineHeight = 20;
/// The screen's first character cell inside `LCDText`: the overlays' left
/// edges then fall in the cells of columns 8, 9, 11 and 12.
inline constexpr int firstCellLeft = 1;
inline constexpr int firstCellTop = 0;

/// The display's green plate with its sunken frame. The core never touches
/// it, so it is not one of its widgets.
struct Plate {
    std::string_view name;
    Rect rect;
    Colour background;
    Font font;
};
inline constexpr Plate lcdPlate{"LCDBG", {386, 50, 179, 57}, Colour::Green, {SuitFont, 15, false}};

/// What a widget is, and so how a front end makes it.
enum class WidgetKind : std::uint8_t {
    ScreenField, ///< characters in the screen's fixed cells
    Pane,        ///< read-only, word-wrapping text
    PushButton,
};

/// A text area or push button.
struct WidgetPlace {
    Widget widget;
    WidgetKind kind;
    Rect rect;
    Colour background;
    Colour textColour;
    Font font;
    bool sunken = false; ///< a sunken 3D frame
    bool verticalScrollBar = false;
};

/// The widgets in creation order above the picture and the key regions;
/// each later one lies over the earlier ones.
inline constexpr std::array<WidgetPlace, 12> widgets{{
    {Widget::LCDText, WidgetKind::ScreenField, {389, 55, 171, 46}, Colour::Green, Colour::WindowText,
        {DisplayFont, 17, true}},
    {Widget::InstructionBox, WidgetKind::Pane, {13, 45, 324, 288}, Colour::White, Colour::Maroon,
        {PaneFont, 13, true}, true, true},
    {Widget::InstructionBox2, WidgetKind::Pane, {66, 341, 188, 72}, Colour::ButtonFace, Colour::Navy,
        {PaneFont, 15, true}},
    {Widget::ContractNr, WidgetKind::ScreenField, {461, 55, 16, 20}, Colour::Green, Colour::WindowText,
        {DisplayFont, 17, true}},
    {Widget::ContractSymbol, WidgetKind::ScreenField, {471, 53, 17, 20}, Colour::Green, Colour::WindowText,
        {DisplayFont, 17, true}},
    {Widget::DoubletBox, WidgetKind::ScreenField, {490, 55, 14, 22}, Colour::Green, Colour::WindowText,
        {DisplayFont, 17, true}},
    {Widget::Resultaat, WidgetKind::ScreenField, {505, 55, 40, 20}, Colour::Green, Colour::WindowText,
        {DisplayFont, 17, true}},
    {Widget::VerderButton, WidgetKind::PushButton, {266, 339, 70, 26}, Colour::ButtonFace, Colour::WindowText,
        {PaneFont, 13, true}},
    {Widget::InfoBox, WidgetKind::Pane, {9, 5, 601, 419}, Colour::Green, Colour::WindowText,
        {PaneFont, 17, true}, true},
    {Widget::BoxOKButton, WidgetKind::PushButton, {511, 389, 94, 28}, Colour::ButtonFace, Colour::WindowText,
        {PaneFont, 13, true}},
    {Widget::PracticeButton, WidgetKind::PushButton, {393, 389, 110, 28}, Colour::ButtonFace,
        Colour::WindowText, {PaneFont, 13, true}},
    {Widget::HintButton, WidgetKind::PushButton, {258, 339, 84, 26}, Colour::ButtonFace, Colour::WindowText,
        {PaneFont, 13, true}},
}};

/// The place and look of `widget`.
constexpr const WidgetPlace& place(Widget widget)
{
    for (const WidgetPlace& p : widgets) {
        if (p.widget == widget)
            return p;
    }
    return widgets[0]; // unreachable: every widget has a place
}

/// Whether a widget shows when the window is created: the info box and the
/// push buttons wait until the tutorial shows them.
constexpr bool shownAtCreation(Widget widget)
{
    return widget != Widget::InfoBox && place(widget).kind != WidgetKind::PushButton;
}

/// The screen's overlay fields, in stacking order.
inline constexpr std::array overlays{
    Widget::ContractNr, Widget::ContractSymbol, Widget::DoubletBox, Widget::Resultaat};

/// The column of the screen's first line (0-based) in which an overlay's
/// first character stands: the cell under its left edge.
constexpr std::size_t overlayColumn(Widget overlay)
{
    const int fromFirstCell = place(overlay).rect.left - place(Widget::LCDText).rect.left - firstCellLeft;
    return static_cast<std::size_t>(fromFirstCell / cellWidth);
}

/// The window's title, also the page's (web/tools/core_layout.cmake reads it
/// from this line).
inline constexpr std::string_view windowTitle = "Probeer de Virtuele Telvora !";

/// The push buttons' captions when the window is created.
inline constexpr std::string_view verderCaption = "Verder ";
inline constexpr std::string_view boxOKCaption = "OK";
inline constexpr std::string_view practiceCaption = "Zelf oefenen";
inline constexpr std::string_view hintCaption = "Welke toets?";

/// The colour of a key region's square, combined with the picture by
/// exclusive-or while the key is lit.
inline constexpr Colour flashColour = Colour::Red;
/// The ring round the focused key while the keyboard is in use. Blue stands
/// apart from the grey keys at rest, and the flash turns it magenta, so the
/// ring shows in both phases.
inline constexpr Colour focusRingColour = Colour::Blue;

struct KeyRegionPlace {
    KeyCode key;
    Rect rect; ///< in window coordinates
};

/// The key regions in creation order, which is also their stacking order:
/// where two overlap, the later one lies on top.
inline constexpr std::array<KeyRegionPlace, LastKey> keyRegions{{
    {KeyCode::ClubButton, {384, 197, 37, 37}},
    {KeyCode::DiamondButton, {421, 197, 35, 38}},
    {KeyCode::HeartButton, {456, 197, 37, 37}},
    {KeyCode::SpadeButton, {493, 197, 34, 37}},
    {KeyCode::SansButton, {527, 197, 36, 37}},
    {KeyCode::OneButton, {387, 233, 34, 36}},
    {KeyCode::TwoButton, {421, 232, 34, 35}},
    {KeyCode::ThreeButton, {458, 232, 35, 35}},
    {KeyCode::PlusButton, {493, 233, 34, 36}},
    {KeyCode::MinusButton, {528, 234, 37, 35}},
    {KeyCode::FourButton, {386, 269, 35, 34}},
    {KeyCode::FiveButton, {423, 267, 35, 38}},
    {KeyCode::SixButton, {457, 269, 36, 35}},
    {KeyCode::PassButton, {494, 269, 35, 37}},
    {KeyCode::ContractButton, {529, 267, 34, 38}},
    {KeyCode::SevenButton, {387, 303, 34, 35}},
    {KeyCode::EightButton, {422, 302, 35, 39}},
    {KeyCode::NineButton, {457, 304, 36, 35}},
    {KeyCode::RedoubletButton, {493, 304, 36, 34}},
    {KeyCode::DoubletButton, {528, 303, 37, 38}},
    {KeyCode::NZButton, {386, 338, 37, 40}},
    {KeyCode::ZeroButton, {422, 338, 36, 40}},
    {KeyCode::OWButton, {457, 339, 36, 40}},
    {KeyCode::CancelButton, {493, 339, 34, 39}},
    {KeyCode::ConfirmButton, {528, 337, 37, 40}},
}};

/// The drawn square of a key region, in window coordinates: the side is the
/// smaller of width and height, centred with the offset rounded down.
constexpr Rect square(const Rect& region)
{
    const int side = region.width < region.height ? region.width : region.height;
    return {region.left + (region.width - side) / 2, region.top + (region.height - side) / 2, side, side};
}

/// The region that takes a press at window point (x, y): the topmost one
/// that `takes` it. For presses that is the topmost enabled one, for a
/// disabled region lets the press through to the one beneath.
template<typename Takes> const KeyRegionPlace* pressTarget(int x, int y, Takes takes)
{
    for (auto place = keyRegions.rbegin(); place != keyRegions.rend(); ++place) {
        if (place->rect.contains(x, y) && takes(place->key))
            return &*place;
    }
    return nullptr;
}

/// What can hold the keyboard focus: a widget or a key region.
using FocusStop = std::variant<Widget, KeyCode>;

namespace detail {
template<std::size_t... Key> constexpr auto tabOrder(std::index_sequence<Key...>)
{
    // The regions are made row by row, so their order is the keypad's.
    return std::array<FocusStop, 8 + sizeof...(Key)>{Widget::InfoBox, Widget::BoxOKButton,
        Widget::PracticeButton, Widget::InstructionBox, Widget::InstructionBox2, Widget::VerderButton,
        Widget::HintButton, Widget::LCDText, FocusStop(keyRegions[Key].key)...};
}
} // namespace detail

/// The keyboard's Tab order over the whole window: the info box and its
/// buttons come first; then the panes on the left and the button beneath
/// them; then the
/// terminal as one reads it, the screen and the keys row by row.
inline constexpr auto tabOrder = detail::tabOrder(std::make_index_sequence<keyRegions.size()>());

} // namespace telvora::layout
