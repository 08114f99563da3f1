#include "termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace telvora::ui {

#ifdef Q_OS_UNIX

namespace {

// A signal handler may only make async-signal-safe calls, so it writes a
// byte here and the event loop, woken by it, does the closing.
int signalPipe[2] = {-1, -1};

void wakeEventLoop(int /*signal*/)
{
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void closeWindowsOnTerminationSignals()
{
    // Without the pipe the signals keep their default action.
    if (::pipe(signalPipe) != 0)
        return;
    for (int end : signalPipe)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    // A full pipe already holds a pending close; the handler must not block.
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);

    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        QApplication::closeAllWindows();
    });

    struct sigaction action = {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

#else

// Windows ends a windowed program with a message to its window, which Qt
// already turns into a close.
void closeWindowsOnTerminationSignals()
{
}

#endif

} // namespace telvora::ui
