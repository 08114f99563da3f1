#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace telvora::ui {

/// Tells a screen reader what a step changed without moving the focus.
///
/// Qt 6.4 has no announcement of its own, and Orca speaks no event of a
/// widget that has not the focus. It does speak a new description of the
/// widget with the focus, and reads the description of a widget as it
/// takes the focus. So the words go into the description of the widget
/// that has the focus after the step, set before the focus moves there;
/// the widget told before gets its own description back.
class SpokenSteps {
public:
    /// `focus` is where the focus is once the step has settled it.
    void tell(QWidget* focus, const QString& words);

private:
    QPointer<QWidget> told_;
    QString ownDescription_;
};

} // namespace telvora::ui
