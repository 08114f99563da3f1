// Virtuele Telvora: learn to enter bridge scores on the Telvora terminal.

#include "application.h"
#include "telvora_window.h"
#include "termination_signals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    telvora::ui::setUpApplication();
    telvora::ui::TelvoraWindow window(telvora::ui::TelvoraWindow::Opening::WelcomeFirst);
    telvora::ui::openAsProgram(window, QApplication::arguments());
    telvora::ui::closeWindowsOnTerminationSignals();
    return QApplication::exec();
}
