/*
 * Brings a step's words to a screen reader in one of two ways: through a tiny notice, hidden and
 * shown again, when the focus stays, or through the accessible description of the widget that is
 * to take it.
 */
#include "announcement_delivery.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace telvora::ui {

namespace {

/// A widget that nobody sees and a screen reader hears as it shows.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("StepNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Notice has no Q_OBJECT, so Qt knows it as "QWidget"; the object name tells it from other
    // plain widgets.
    if (className == QLatin1String("QWidget") && widget
        && widget->objectName() == QLatin1String("StepNotice"))
        return new NoticeAccessible(widget);
    return nullptr;
}

} // namespace

AnnouncementDelivery::AnnouncementDelivery(QWidget& notices)
    : notice_(new Notice(&notices))
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    static_cast<void>(installed);
}

void AnnouncementDelivery::tell(QWidget* focus, bool focusMoves, const QString& words)
{
    if (words.isEmpty() || !focus)
        return;
    if (!focusMoves) {
        // Hidden first, for showing a visible widget again does nothing.
        notice_->hide();
        notice_->setAccessibleName(words);
        notice_->show();
        return;
    }
    // Saved only when the widget changes; otherwise a second telling would keep the first words as
    // its own description.
    if (told_ != focus) {
        if (told_)
            told_->setAccessibleDescription(ownDescription_);
        told_ = focus;
        ownDescription_ = focus->accessibleDescription();
    }
    focus->setAccessibleDescription(words);
}

} // namespace telvora::ui
