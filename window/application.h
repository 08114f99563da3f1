#pragma once

#include "kept_window_size.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QWidget;

namespace telvora::ui {

class TelvoraWindow;

/// Names the running program and makes Dutch its locale; Qt's own texts
/// follow once its window is whole (see speakDutchOnceWhole).
void setUpApplication();

/// Gives every window the red-heart icon once `window` is whole: the first
/// paint does not wait for the icon's drawing, which a title bar takes a
/// moment later.
void giveIconOnceWhole(TelvoraWindow& window);

/// Loads Qt's Dutch texts (context menus, dialog buttons) once `window` is
/// whole, once for the program: only what the whole window opens shows
/// them, and the first paint does not wait for their file.
void speakDutchOnceWhole(TelvoraWindow& window);

/// Opens `window` as the program does with its command line `arguments`:
/// at the practice or the welcome (see TelvoraWindow::open), at the size
/// the user left it (see showAsLastClosed), the icon and Qt's Dutch texts
/// given once it is whole.
void openAsProgram(TelvoraWindow& window, const QStringList& arguments);

/// Loads Qt's Dutch translations from `folder` (by default Qt's own),
/// whatever the machine's locale: the program speaks Dutch only. Without
/// them, Qt's few texts stay English and nothing is said; false then.
bool loadDutchQtTexts(const QString& folder = {});

/// The red heart, sharp at every size the desktop asks for.
QIcon applicationIcon();

/// The series to practise when the command line asks for practice
/// (`--oefenen`, `--oefenen REEKS` or `--oefenen=REEKS`; "" for a new
/// series), or nothing to start with the welcome.
std::optional<std::string> practiceSeries(const QStringList& arguments);

/// Shows `window` centred on its screen, as `kept` from the last run (its
/// size as far as the screen has room for it, maximised or not), else at its
/// opening size for that screen (see openingSize).
void showCentred(QWidget& window, const std::optional<KeptWindowSize>& kept = std::nullopt);

} // namespace telvora::ui
