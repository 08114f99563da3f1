#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace telvora::ui {

/// A text area as the tutorial sees it: it is given the text exactly as set
/// (Windows-1252, CR LF breaks), whatever the widget makes of it on screen.
/// The core keeps the text; nothing asks it back from here.
class TextArea {
public:
    virtual ~TextArea() = default;

    /// Shows a new text from its first line. Callers have already turned
    /// every break into CR LF and skip texts equal to the stored one.
    virtual void replaceText(const std::string& text) = 0;

protected:
    TextArea() = default;
    TextArea(const TextArea&) = default;
    TextArea& operator=(const TextArea&) = default;
};

/// The Unicode form of a Windows-1252 text, with each CR LF as one "\n";
/// in the "Symbol" face codes 167 to 170 are the suit signs.
QString unicodeText(std::string_view windows1252, bool symbolFace = false);

} // namespace telvora::ui
