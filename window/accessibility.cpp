#include "accessibility.h"

#include "key_region.h"
#include "lcd_cells.h"
#include "screen_text.h"
#include "telvora_window.h"
#include "window_layout.h"

#include <QAccessibleWidget>

namespace telvora::ui {

namespace {

/// A key region as the push button it stands for.
class KeyRegionAccessible : public QAccessibleWidget {
public:
    explicit KeyRegionAccessible(KeyRegion* region)
        : QAccessibleWidget(region, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const KeyInfo& info = keyInfo(region()->key());
        switch (t) {
        case QAccessible::Name: return QString::fromUtf8(info.spoken);
        // The hint, unless a step has something to tell (AnnouncementDelivery).
        case QAccessible::Description:
            return region()->accessibleDescription().isEmpty() ? QString::fromUtf8(info.hint)
                                                               : region()->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        // A disabled key takes no press, as it takes no click.
        QStringList names;
        if (region()->isEnabled())
            names.append(pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            region()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName != pressAction())
            return QAccessibleWidget::keyBindingsForAction(actionName);
        return {QString(QLatin1Char(keyInfo(region()->key()).shortcut))};
    }

private:
    KeyRegion* region() const { return static_cast<KeyRegion*>(widget()); }
};

/// A field of the screen. The screen's lines are read as the whole screen,
/// overlays included; an overlay, drawn over them and read as part of them,
/// is passed over. Which one a field is, is asked at each call: the
/// interface may be made before the window has set up its screen.
class LcdCellsAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LcdCellsAccessible(LcdCells* cells)
        : QAccessibleWidget(cells)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && screen())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        return screen() ? QAccessible::EditableText : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (screen()) {
            state.readOnly = true;
        } else {
            state.invisible = true;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && screen())
            return qString(spokenName(Widget::LCDText));
        return QAccessibleWidget::text(t);
    }

    // Nothing on the screen can be selected, and its cursor is the
    // terminal's, drawn in the text: no caret but at the start.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override { }
    void removeSelection(int /*selectionIndex*/) override { }
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override { }

    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    // The text is said in words, not as the screen's cells show it: each
    // character lies somewhere on the screen as a whole.
    QRect characterRect(int offset) const override
    {
        if (!screen() || offset < 0 || offset >= characterCount())
            return {};
        return {cells()->mapToGlobal(QPoint(0, 0)), cells()->size()};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        if (!screen() || !cells()->rect().contains(cells()->mapFromGlobal(point)) || characterCount() == 0)
            return -1;
        return 0;
    }

    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override { }

    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    LcdCells* cells() const { return static_cast<LcdCells*>(widget()); }
    const ScreenText* screen() const { return ScreenText::of(widget()); }
    QString shown() const { return screen() ? screen()->text() : QString(); }
};

QAccessibleInterface* telvoraInterface(const QString& className, QObject* object)
{
    // A plain widget as a window would be a mere pane to a screen reader,
    // which then would not announce the window as it comes up.
    if (className == QLatin1String(TelvoraWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(KeyRegion::staticMetaObject.className()))
        return new KeyRegionAccessible(static_cast<KeyRegion*>(object));
    if (className == QLatin1String(LcdCells::staticMetaObject.className()))
        return new LcdCellsAccessible(static_cast<LcdCells*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(telvoraInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace telvora::ui
