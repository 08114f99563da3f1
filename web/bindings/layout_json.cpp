/*
 * Turns the core's layout tables and a few of its structs into JSON text for the page. A small
 * builder appends to one string and returns itself, so that calls chain; it knows nothing of
 * nesting, so its callers balance the braces and place the commas. layoutJson opens the object and
 * hands one builder to the append helpers in turn. appendPlaces has to come first, for it starts
 * without a comma and the later helpers start with one. The other public functions each fill a
 * builder of their own from their argument.
 */
#include "layout_json.h"

#include "focus_codes.h"
#include "widgets/layout.h"
#include "widgets/windows1252.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace telvora::web {

namespace {

/// Two hexadecimal digits; printf would bring its whole machinery into the
/// module for this.
void appendHex(std::string& text, unsigned value)
{
    constexpr std::string_view digits = "0123456789abcdef";
    // The high digit goes first, and bits above the lowest eight are dropped: 0x1f gives "1f", 10
    // gives "0a".
    text += digits[(value >> 4U) & 0xFU];
    text += digits[value & 0xFU];
}

/// Builds JSON text; the caller writes the commas.
class Json {
public:
    Json& raw(std::string_view text)
    {
        text_ += text;
        return *this;
    }

    Json& number(int value)
    {
        text_ += std::to_string(value);
        return *this;
    }

    // Writes the quotes too. Bytes from 0x80 up pass unchanged, so the value must already be UTF-8
    // for the result to be valid JSON.
    Json& string(std::string_view value)
    {
        text_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                text_ += "\\u00";
                appendHex(text_, static_cast<unsigned char>(c));
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }

    // The name is escaped like any other string, so a font's name can serve as a key.
    Json& key(std::string_view name) { return string(name).raw(":"); }

    Json& rect(const layout::Rect& r)
    {
        return raw("[")
            .number(r.left)
            .raw(",")
            .number(r.top)
            .raw(",")
            .number(r.width)
            .raw(",")
            .number(r.height)
            .raw("]");
    }

    Json& size(const layout::Size& s) { return raw("[").number(s.width).raw(",").number(s.height).raw("]"); }

    Json& colour(layout::Colour c)
    {
        // Each channel takes two digits, leading zero included, so the text has seven characters:
        // 255, 128 and 0 become "#ff8000".
        const layout::Rgb rgb = layout::rgb(c);
        std::string hex = "#";
        for (const unsigned channel : {rgb.red, rgb.green, rgb.blue})
            appendHex(hex, channel);
        return string(hex);
    }

    /// The families that stand in for a face, best first.
    Json& families(std::string_view face)
    {
        raw("[");
        bool first = true;
        for (const std::string_view family : layout::families(face)) {
            // Passed over before any comma is written. `first` therefore falls only once a family
            // has gone in, and an empty entry at the front leaves no stray comma behind.
            if (family.empty())
                continue;
            raw(first ? "" : ",").string(family);
            first = false;
        }
        return raw("]");
    }

    Json& font(const layout::Font& f)
    {
        raw("{").key("name").string(f.name).raw(",").key("families").families(f.name);
        return raw(",")
            .key("pixelSize")
            .number(f.pixelSize)
            .raw(",")
            .key("bold")
            .raw(f.bold ? "true" : "false")
            .raw("}");
    }

    // A reference into the builder. The functions below return std::string by value, so the text
    // is copied before their local builder is gone.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string_view kindName(layout::WidgetKind kind)
{
    switch (kind) {
    case layout::WidgetKind::ScreenField: return "ScreenField";
    case layout::WidgetKind::Pane: return "Pane";
    case layout::WidgetKind::PushButton: return "PushButton";
    }
    // Reached only by a value that the switch does not name, which then gets an empty name. With
    // no default label, a compiler that warns of unhandled enumerators can point here when a kind
    // is added.
    return {};
}

/// The window's size, the picture's and the icons' places, and the
/// screen's cells.
void appendPlaces(Json& json)
{
    json.key("client").size(layout::clientSize);
    json.raw(",").key("picture").rect(layout::picture);
    json.raw(",").key("pictureFile").string(layout::pictureFile);
    json.raw(",").key("infoIcon").rect(layout::infoIcon);
    json.raw(",").key("handIcon").rect(layout::handIcon);
    json.raw(",").key("iconImage").size(layout::iconImage);
    json.raw(",").key("cellWidth").number(layout::cellWidth);
    json.raw(",").key("lineHeight").number(layout::lineHeight);
    json.raw(",")
        .key("firstCell")
        .raw("[")
        .number(layout::firstCellLeft)
        .raw(",")
        .number(layout::firstCellTop)
        .raw("]");
    // The same rectangles as under infoIcon and handIcon above, here joined with each icon's name
    // and file. The first entry's closing text carries the comma between the two.
    json.raw(",").key("icons").raw("[");
    json.raw("{").key("name").string(layout::infoIconName).raw(",").key("file").string(layout::infoIconFile);
    json.raw(",").key("rect").rect(layout::infoIcon).raw("},");
    json.raw("{").key("name").string(layout::handIconName).raw(",").key("file").string(layout::handIconFile);
    json.raw(",").key("rect").rect(layout::handIcon).raw("}]");
}

/// The screen's faces and the families that stand in for them, the suit
/// signs, and the pen modes in which a key is drawn.
void appendFaces(Json& json)
{
    json.raw(",")
        .key("fonts")
        .raw("{")
        .key("display")
        .string(DisplayFont)
        .raw(",")
        .key("suit")
        .string(SuitFont);
    json.raw(",").key("pane").string(PaneFont).raw("}");
    // The families that stand in for each face, best first.
    json.raw(",").key("families").raw("{");
    // The faces' names become the keys, so the three must differ. The comma hangs on the
    // comparison with DisplayFont, which therefore has to stay first in the list; another face of
    // the same name would also go without its comma.
    for (const std::string_view face : {DisplayFont, SuitFont, PaneFont})
        json.raw(face == DisplayFont ? "" : ",").key(face).families(face);
    json.raw("}");
    // The characters that codes 167 to 170 show in the suit face.
    json.raw(",").key("suitSigns").raw("{");
    // Each code becomes a text of one byte, which toUtf8 converts, and is stored under its decimal
    // number, such as "167". The cast keeps the byte 0xA7 even where char is signed and it reads
    // as -89.
    for (unsigned code = 167; code <= 170; ++code) {
        const char byte = static_cast<char>(code);
        json.raw(code == 167 ? "" : ",")
            .key(std::to_string(code))
            .string(toUtf8(std::string_view(&byte, 1), true));
    }
    json.raw("}");
    json.raw(",").key("penModes").raw("{").key("Nop").number(static_cast<int>(PenMode::Nop));
    json.raw(",").key("Xor").number(static_cast<int>(PenMode::Xor)).raw("}");
}

/// The screen's plate, and the colours of a lit key and of the focus ring.
void appendPlateAndColours(Json& json)
{
    json.raw(",").key("plate").raw("{").key("name").string(layout::lcdPlate.name);
    json.raw(",").key("rect").rect(layout::lcdPlate.rect);
    json.raw(",").key("background").colour(layout::lcdPlate.background);
    json.raw(",").key("font").font(layout::lcdPlate.font).raw("}");
    json.raw(",").key("flashColour").colour(layout::flashColour);
    json.raw(",").key("focusRingColour").colour(layout::focusRingColour);
}

/// The buttons' captions and descriptions, the window's title, and what a
/// screen reader calls the terminal and its keypad.
void appendWords(Json& json)
{
    json.raw(",").key("verderCaption").string(layout::verderCaption);
    json.raw(",").key("verderDescription").string(VerderDescription);
    json.raw(",")
        .key("verderComing")
        .raw("[")
        .string(VerderComingBefore)
        .raw(",")
        .string(VerderComingAfter)
        .raw("]");
    json.raw(",").key("boxOKCaption").string(layout::boxOKCaption);
    json.raw(",").key("windowTitle").string(layout::windowTitle);
    json.raw(",").key("terminalSpoken").string(TerminalSpokenName);
    json.raw(",").key("keypadSpoken").string(KeypadSpokenName);
    json.raw(",").key("practiceCaption").string(layout::practiceCaption);
    json.raw(",").key("practiceDescription").string(PracticeDescription);
    json.raw(",").key("hintCaption").string(layout::hintCaption);
    json.raw(",").key("hintDescription").string(HintDescription);
    // A single char has no terminating zero, so the view is given its length. The character must
    // be ASCII, since a lone byte from 0x80 up is not UTF-8.
    json.raw(",").key("hintShortcut").string(std::string_view(&HintShortcut, 1));
}

/// Every widget: its number, names, place, colours and face.
void appendWidgets(Json& json)
{
    json.raw(",").key("widgets").raw("[");
    bool first = true;
    for (const layout::WidgetPlace& place : layout::widgets) {
        // From the second entry on, the comma goes in together with the opening brace; an empty
        // table would leave just the two brackets.
        json.raw(first ? "{" : ",{");
        first = false;
        // The enumerator's own number. Changes reach the page as such numbers (PageOutput), so the
        // page needs them here to tell which widget is meant.
        json.key("id").number(static_cast<int>(place.widget));
        json.raw(",").key("name").string(widgetName(place.widget));
        json.raw(",").key("kind").string(kindName(place.kind));
        json.raw(",").key("spoken").string(spokenName(place.widget));
        json.raw(",").key("rect").rect(place.rect);
        json.raw(",").key("background").colour(place.background);
        json.raw(",").key("textColour").colour(place.textColour);
        json.raw(",").key("font").font(place.font);
        json.raw(",").key("sunken").raw(place.sunken ? "true" : "false");
        json.raw(",").key("verticalScrollBar").raw(place.verticalScrollBar ? "true" : "false").raw("}");
    }
    json.raw("]");
}

/// Every key region: its code, names, hint, keyboard character, place and
/// the square that lights.
void appendKeys(Json& json)
{
    json.raw(",").key("keys").raw("[");
    bool first = true;
    for (const layout::KeyRegionPlace& place : layout::keyRegions) {
        // Two tables meet here: the region gives the place, and keyInfo gives the words for the
        // key in it.
        const KeyInfo& info = keyInfo(place.key);
        json.raw(first ? "{" : ",{");
        first = false;
        json.key("code").number(static_cast<int>(place.key));
        json.raw(",").key("name").string(info.name);
        json.raw(",").key("spoken").string(info.spoken);
        json.raw(",").key("hint").string(info.hint);
        json.raw(",").key("shortcut").string(std::string_view(&info.shortcut, 1));
        json.raw(",").key("rect").rect(place.rect);
        json.raw(",").key("square").rect(layout::square(place.rect)).raw("}");
    }
    json.raw("]");
}

/// The Tab order as the stops' ids in the page.
void appendTabOrder(Json& json)
{
    json.raw(",").key("tabOrder").raw("[");
    bool first = true;
    for (const layout::FocusStop& stop : layout::tabOrder) {
        json.raw(first ? "" : ",");
        first = false;
        // A stop holds a key or a widget, and get_if gives null when it is no key. Either way the
        // text is the same as under "name" in the keys or widgets above, so the page can match
        // them. An entry's index, from 0 up, is its place in the order.
        if (const auto* key = std::get_if<KeyCode>(&stop))
            json.string(keyInfo(*key).name);
        else
            json.string(widgetName(std::get<Widget>(stop)));
    }
    json.raw("]");
}

/// Every timer, with whether it only lights and darkens.
void appendTimers(Json& json)
{
    json.raw(",").key("timers").raw("[");
    bool first = true;
    for (const Timer timer : AllTimers) {
        json.raw(first ? "{" : ",{");
        first = false;
        json.key("id").number(static_cast<int>(timer)).raw(",").key("name").string(timerName(timer));
        json.raw(",").key("onlyBlinks").raw(onlyBlinks(timer) ? "true" : "false").raw("}");
    }
    json.raw("]");
}

/// The focus codes that stand beside the places of the Tab order.
void appendFocusCodes(Json& json)
{
    json.raw(",").key("focusCodes").raw("{");
    // These run from -1 down to -4, so none can be taken for an index into tabOrder.
    json.key("nowhere").number(static_cast<int>(FocusCode::Nowhere));
    json.raw(",").key("elsewhere").number(static_cast<int>(FocusCode::Elsewhere));
    json.raw(",").key("notToMove").number(static_cast<int>(FocusCode::NotToMove));
    json.raw(",").key("unseen").number(static_cast<int>(FocusCode::Unseen));
    json.raw("}");
}

} // namespace

std::string layoutJson()
{
    Json json;
    json.raw("{");
    appendPlaces(json);
    appendFaces(json);
    // Written here directly, so it brings its own comma as the helpers do.
    json.raw(",").key("warningTitle").string(WarningTitle);
    appendPlateAndColours(json);
    appendWords(json);
    appendWidgets(json);
    appendKeys(json);
    appendTabOrder(json);
    appendTimers(json);
    appendFocusCodes(json);
    json.raw("}");
    return json.text();
}

std::string practiceBoardJson(const AskedBoard& asked)
{
    // The names bind to the members of AskedBoard by position, so they must follow the order in
    // which it declares them.
    const auto& [round, table, eastsCheck] = asked;
    // A passed-out board is entered by either pair: North-South's, say.
    const int pair = table.passedOut ? round.northSouthPair : table.pair;
    // Goes with the pair chosen above: for a passed-out board both say North-South, whatever the
    // table itself holds.
    const bool northSouth = table.passedOut || table.northSouth;
    // Both lists are indexed by an enumerator's number, so their order must follow the enums. A
    // number past the end makes `at` throw std::out_of_range.
    constexpr std::array<std::string_view, 5> strains{"K", "R", "H", "S", "SA"};
    constexpr std::array<std::string_view, 3> doublets{"", "X", "XX"};
    const Contract& contract = table.contract;
    // The order of the tests matters: a passed-out board gives "PAS" even when its result is 0,
    // which would otherwise read "C". Any other result goes through withSign, so 2 becomes "+2"
    // and -1 becomes "-1".
    std::string result = table.passedOut ? "PAS" : table.result == 0 ? "C" : withSign(table.result);
    Json json;
    json.raw("{").key("task").string(eastsCheck ? "controleren" : "invoeren");
    json.raw(",").key("board").number(table.board);
    json.raw(",").key("pair").number(pair);
    json.raw(",").key("direction").string(northSouth ? "NZ" : "OW");
    // A passed-out board has no contract to show: level 0 here and an empty strain below, without
    // a lookup of the strain.
    json.raw(",").key("level").number(table.passedOut ? 0 : contract.level);
    json.raw(",").key("strain").string(
        table.passedOut ? "" : strains.at(static_cast<std::size_t>(contract.strain)));
    // Looked up for a passed-out board as well, so the doubling must be a valid index even then.
    json.raw(",").key("doublet").string(doublets.at(static_cast<std::size_t>(contract.doubling)));
    json.raw(",").key("result").string(result).raw("}");
    return json.text();
}

std::string roundControlsJson(const RoundControls& controls)
{
    Json json;
    // The other members are written even when this is false, so the object has the same shape
    // either way.
    json.raw("{").key("shown").raw(controls.shown ? "true" : "false");
    json.raw(",").key("text").string(controls.progressText);
    json.raw(",").key("step").number(controls.step);
    json.raw(",").key("steps").number(controls.steps);
    json.raw(",").key("choices").raw("[");
    // The choices keep their order and cross as the enum's numbers; with none the list is [].
    for (std::size_t i = 0; i < controls.choices.size(); ++i)
        json.raw(i == 0 ? "" : ",").number(static_cast<int>(controls.choices[i]));
    json.raw("]}");
    return json.text();
}

std::string roundQuestionJson(const RoundQuestion& question)
{
    Json json;
    json.raw("{").key("title").string(question.title);
    json.raw(",").key("text").raw("[");
    // Each piece of the text stays an element of its own, so no separator has to be agreed with
    // the page.
    for (std::size_t i = 0; i < question.text.size(); ++i)
        json.raw(i == 0 ? "" : ",").string(question.text[i]);
    json.raw("]");
    json.raw(",").key("where").string(question.where);
    json.raw(",").key("yes").string(question.yes);
    json.raw(",").key("no").string(question.no).raw("}");
    return json.text();
}

} // namespace telvora::web
