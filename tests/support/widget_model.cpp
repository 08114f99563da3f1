/*
 * Stands in for a screen by counting and storing what the core asks it to draw. Every output call
 * adds to one total, and texts and keys also have counts of their own. Timers are plain counters
 * here: time moves only when a caller lets it pass, and the caller also fires the tick and
 * restarts the interval.
 */
#include "widget_model.h"

namespace telvora::testing {

KeySet enabledKeys(const Widgets& widgets, const IsShown& isShown)
{
    // VERDER as the front end shows it, the keys as the core enabled them.
    return widgets.enabledKeys().without(VerderButton)
        | (isShown(Widget::VerderButton) ? VerderButton : KeySet{});
}

void Recorder::drawText(Widget area, const std::string&)
{
    ++calls_;
    ++textRedraws_.at(static_cast<std::size_t>(area));
}

void Recorder::showWidget(Widget, bool)
{
    ++calls_;
}

void Recorder::drawFontName(Widget, std::string_view)
{
    ++calls_;
}

void Recorder::drawInfoBoxCentred(bool)
{
    ++calls_;
}

void Recorder::drawCaption(const std::string&)
{
    ++calls_;
}

void Recorder::enableKey(KeyCode, bool)
{
    ++calls_;
}

void Recorder::drawKey(KeyCode key, PenMode)
{
    ++calls_;
    ++keyRedraws_.at(static_cast<std::size_t>(key));
}

void Recorder::startTimer(Timer timer, int milliseconds)
{
    ++calls_;
    // Starting a timer that already runs drops the time it had counted.
    clocks_.at(static_cast<std::size_t>(timer)) = {.running = true, .interval = milliseconds, .elapsed = 0};
}

void Recorder::stopTimer(Timer timer)
{
    ++calls_;
    clocks_.at(static_cast<std::size_t>(timer)).running = false;
}

void Recorder::openWarning(const std::string& message)
{
    ++calls_;
    warnings_.push_back(message);
}

void Recorder::closeWindow()
{
    ++calls_;
    closed_ = true;
}

int Recorder::untilTick(Timer timer) const
{
    const Clock& clock = clocks_.at(static_cast<std::size_t>(timer));
    // At 500 of 500 this is 0, due now. Callers must not let time run past that point, since 501
    // of 500 would give -1 and read as stopped.
    return clock.running ? clock.interval - clock.elapsed : -1;
}

void Recorder::letPass(int milliseconds)
{
    for (Clock& clock : clocks_)
        if (clock.running)
            clock.elapsed += milliseconds;
}

void Recorder::restartInterval(Timer timer)
{
    clocks_.at(static_cast<std::size_t>(timer)).elapsed = 0;
}

} // namespace telvora::testing
