#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace telvora::ui {

/// Tells a screen reader what a step changed without moving the focus.
///
/// Qt 6.4 has no announcement of its own, and Orca speaks no event of a
/// widget that has not the focus, nor a new description of one that has.
/// It does read the description of a widget as that takes the focus, and
/// it speaks a notification as it shows. So where the step moves the
/// focus, the words go into the description of the widget it moves to, set
/// before it does (the widget told before gets its own description back);
/// where the focus stays, a notification that only a screen reader sees
/// shows them.
class AnnouncementDelivery {
public:
    /// `notices` is the window in which the notification shows.
    explicit AnnouncementDelivery(QWidget& notices);

    /// `focus` is where the focus is once the step has settled it;
    /// `focusMoves`, whether the step moves it there.
    void tell(QWidget* focus, bool focusMoves, const QString& words);

private:
    QWidget* notice_;
    QPointer<QWidget> told_;
    QString ownDescription_;
};

} // namespace telvora::ui
