#pragma once

#include <QString>
#include <QTimer>

namespace telvora::ui {

/// A timer that behaves as the tutorial expects of one: it has an enabled
/// state of its own, and an interval of 0 keeps it silent even when enabled.
/// Enabling starts a full interval; a new interval restarts an enabled timer.
/// It starts disabled, at 1000 ms.
class TickTimer : public QTimer {
    Q_OBJECT

public:
    TickTimer(const QString& name, QObject* parent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void changeInterval(int milliseconds);

private:
    void restart();

    bool enabled_ = false;
};

} // namespace telvora::ui
