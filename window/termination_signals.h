#pragma once

namespace telvora::ui {

/// From now on SIGTERM (as at logout) and SIGINT (Ctrl+C in a terminal) close
/// the program's windows as their close boxes would, so it ends normally with
/// exit code 0 instead of being killed. Call once, after QApplication exists.
void closeWindowsOnTerminationSignals();

} // namespace telvora::ui
