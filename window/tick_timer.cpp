/*
 * Both setters store their value first, then let restart() alone decide whether the timer runs.
 */
#include "tick_timer.h"

namespace telvora::ui {

namespace {

constexpr int defaultInterval = 1000;

} // namespace

TickTimer::TickTimer(const QString& name, QObject* parent)
    : QTimer(parent)
{
    setObjectName(name);
    setInterval(defaultInterval);
}

void TickTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void TickTimer::changeInterval(int milliseconds)
{
    setInterval(milliseconds);
    restart();
}

void TickTimer::restart()
{
    // A running QTimer at 0 ms would time out on every event loop pass.
    if (enabled_ && interval() > 0)
        start();
    else
        stop();
}

} // namespace telvora::ui
