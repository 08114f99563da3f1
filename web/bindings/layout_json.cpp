#include "layout_json.h"

#include "layout.h"

#include <initializer_list>
#include <string_view>

namespace telvora::web {

namespace {

/// Two hexadecimal digits; printf would bring its whole machinery into the
/// module for this.
void appendHex(std::string& text, unsigned value)
{
    constexpr std::string_view digits = "0123456789abcdef";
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

    Json& key(std::string_view name) { return string(name).raw(":"); }

    Json& rect(const layout::Rect& r)
    {
        return raw("[").number(r.left).raw(",").number(r.top).raw(",").number(r.width).raw(",").number(
            r.height).raw("]");
    }

    Json& size(const layout::Size& s) { return raw("[").number(s.width).raw(",").number(s.height).raw("]"); }

    Json& colour(layout::Colour c)
    {
        const layout::Rgb rgb = layout::rgb(c);
        std::string hex = "#";
        for (const unsigned channel : {rgb.red, rgb.green, rgb.blue})
            appendHex(hex, channel);
        return string(hex);
    }

    Json& font(const layout::Font& f)
    {
        return raw("{").key("name").string(f.name).raw(",").key("pixelSize").number(f.pixelSize).raw(",").key(
            "bold").raw(f.bold ? "true" : "false").raw("}");
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace

std::string layoutJson()
{
    Json json;
    json.raw("{").key("client").size(layout::clientSize);
    json.raw(",").key("picture").rect(layout::picture);
    json.raw(",").key("pictureImage").size(layout::pictureImage);
    json.raw(",").key("infoIcon").rect(layout::infoIcon);
    json.raw(",").key("handIcon").rect(layout::handIcon);
    json.raw(",").key("iconImage").size(layout::iconImage);
    json.raw(",").key("cellWidth").number(layout::cellWidth);
    json.raw(",").key("lineHeight").number(layout::lineHeight);
    json.raw(",").key("firstCell").raw("[").number(layout::firstCellLeft).raw(",").number(layout::firstCellTop).raw(
        "]");
    json.raw(",").key("fonts").raw("{").key("display").string(DisplayFont).raw(",").key("suit").string(SuitFont);
    json.raw(",").key("pane").string(PaneFont).raw("}");
    json.raw(",").key("plate").raw("{").key("name").string(layout::lcdPlate.name);
    json.raw(",").key("rect").rect(layout::lcdPlate.rect);
    json.raw(",").key("background").colour(layout::lcdPlate.background);
    json.raw(",").key("font").font(layout::lcdPlate.font).raw("}");
    json.raw(",").key("flashColour").colour(layout::flashColour);
    json.raw(",").key("verderCaption").string(layout::verderCaption);
    json.raw(",").key("boxOKCaption").string(layout::boxOKCaption);

    json.raw(",").key("widgets").raw("[");
    bool first = true;
    for (const layout::WidgetPlace& place : layout::widgets) {
        json.raw(first ? "{" : ",{");
        first = false;
        json.key("id").number(static_cast<int>(place.widget));
        json.raw(",").key("name").string(widgetName(place.widget));
        json.raw(",").key("spoken").string(spokenName(place.widget));
        json.raw(",").key("rect").rect(place.rect);
        json.raw(",").key("background").colour(place.background);
        json.raw(",").key("textColour").colour(place.textColour);
        json.raw(",").key("font").font(place.font);
        json.raw(",").key("sunken").raw(place.sunken ? "true" : "false");
        json.raw(",").key("verticalScrollBar").raw(place.verticalScrollBar ? "true" : "false").raw("}");
    }
    json.raw("]");

    json.raw(",").key("keys").raw("[");
    first = true;
    for (const layout::KeyRegionPlace& place : layout::keyRegions) {
        const KeyInfo& info = keyInfo(place.key);
        json.raw(first ? "{" : ",{");
        first = false;
        json.key("code").number(static_cast<int>(place.key));
        json.raw(",").key("name").string(info.name);
        json.raw(",").key("label").string(info.label);
        json.raw(",").key("spoken").string(info.spoken);
        json.raw(",").key("hint").string(info.hint);
        json.raw(",").key("shortcut").string(std::string_view(&info.shortcut, 1));
        json.raw(",").key("rect").rect(place.rect);
        json.raw(",").key("square").rect(layout::square(place.rect)).raw("}");
    }
    json.raw("]");

    json.raw(",").key("timers").raw("[");
    first = true;
    for (const Timer timer : AllTimers) {
        json.raw(first ? "{" : ",{");
        first = false;
        json.key("id").number(static_cast<int>(timer)).raw(",").key("name").string(timerName(timer)).raw("}");
    }
    json.raw("]}");
    return json.text();
}

} // namespace telvora::web
