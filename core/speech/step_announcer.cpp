#include "speech/step_announcer.h"

#include "speech/spoken_screen.h"
#include "speech/voice_text.h"
#include "widgets/windows1252.h"

#include <algorithm>
#include <string_view>

namespace telvora {

namespace {

/// A pane's text in one line, as it is said: its breaks as pauses.
std::string spokenPane(const std::string& windows1252)
{
    std::string text = toUtf8(windows1252);
    std::string joined;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\r\n") == 0) {
            if (!joined.empty() && joined.back() != ' ')
                joined += ' ';
            ++at;
        } else {
            joined += text[at];
        }
    }
    return spokenText(joined);
}

/// What of a pane is news: all of it; where it only adds to what was told
/// (practice's red pane gaining a paragraph on what the terminal objected
/// to), what it adds; where it keeps the sentences told first and changes
/// those after (that paragraph giving way to one on what NEE took back),
/// the sentences from the first that changed; where it only lost its last
/// paragraphs, nothing.
std::string added(const std::string& now, const std::string& before)
{
    if (!now.empty() && before.starts_with(now))
        return {};
    if (before.empty())
        return now;
    if (now.size() > before.size() && now.starts_with(before)) {
        const std::size_t start = now.find_first_not_of(" .", before.size());
        return start == std::string::npos ? std::string() : now.substr(start);
    }
    std::size_t kept = 0;
    for (std::size_t end = now.find(". "); end != std::string::npos; end = now.find(". ", end + 2)) {
        if (before.compare(0, end + 2, now, 0, end + 2) != 0)
            break;
        kept = end + 2;
    }
    return now.substr(kept);
}

} // namespace

StepAnnouncer::Reading StepAnnouncer::readingOf(const TerminalFace& face, const Widgets& widgets)
{
    Reading reading{spokenPane(widgets.text(Widget::InstructionBox)),
        spokenPane(widgets.text(Widget::InstructionBox2)), spokenScreen(face)};
    if (!reading.screen.empty())
        reading.screen.insert(0, "Scherm: ");
    return reading;
}

std::string StepAnnouncer::spokenScreen(const TerminalFace& face)
{
    return telvora::spokenScreen(face.shownScreen());
}

std::string StepAnnouncer::next(const TerminalFace& face, const Widgets& widgets, bool screenHasFocus)
{
    const Reading now = readingOf(face, widgets);
    if (widgets.isVisible(Widget::InfoBox)) {
        told_ = now;
        return {};
    }
    std::string words;
    const auto add = [&words](const std::string& part, const std::string& before) {
        if (part.empty() || part == before)
            return;
        // Each part ends as a sentence, so that a voice pauses after it.
        if (!words.empty()) {
            const std::string_view end
                = std::string_view(words).substr(words.size() - std::min<std::size_t>(2, words.size()));
            const bool ended = end.back() == '.' || end.back() == ':' || end.back() == '!' || end == ".)";
            words += ended ? " " : ". ";
        }
        words += part;
    };
    add(added(now.explanation, told_.explanation), told_.explanation);
    add(now.instruction, told_.instruction);
    if (!screenHasFocus)
        add(now.screen, told_.screen);
    told_ = now;
    return words;
}

} // namespace telvora
