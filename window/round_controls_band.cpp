/*
 * Shows the round's progress as text and a bar with the offered buttons, and divides the window's
 * room between itself and the terminal. `draw` keeps the controls in `shown_` and updates content
 * and visibility but moves nothing; `arrange` sets the text size, measures a row against a column,
 * and places the parts of the one it picks. Measuring and placing share one method per shape, so
 * the sizes compared are the sizes used. These lengths derive from `pixels_`, which therefore has
 * to be current before anything is measured. The bar gets an accessible interface of its own from
 * a factory that knows it by its object name.
 */
#include "round_controls_band.h"

#include "fonts.h"
#include "layout_scale.h"
#include "window_layout.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace telvora::ui {

namespace {

/// The band's lengths, in proportion to its text.
struct Spacing {
    // Whole pixels, multiplied before dividing so that less is rounded away: text of 16 pixels
    // gives margins and gaps of 6, 4 under the text and a bar 8 high.
    explicit Spacing(int pixels)
        : sideMargin(pixels * 3 / 8)
        , endMargin(pixels * 3 / 8)
        , gap(pixels * 3 / 8)
        , underText(pixels / 4)
        , barHeight(std::max(6, pixels / 2))
    {
    }

    int sideMargin; ///< left and right of its parts
    int endMargin;  ///< above and below them
    int gap;        ///< between two parts
    int underText;  ///< between the progress text and its bar
    int barHeight;
};

/// The progress beside the buttons needs room for a few words at least;
/// with less, it has a line of its own above them.
constexpr int progressEms = 8;
/// A column is never narrower than this, so that the progress text wraps
/// in few lines.
constexpr int columnEms = 9;

/// The bar as a screen reader meets it: its value said in the progress's
/// own words ("Spel 2 van 4, stap 18 van 70"), not as a bare number.
class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    // The cast matters: the result is a bare `void*`, and the value interface is the second base,
    // so its address differs from that of the object's first base. Other interfaces are left to
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // `draw` stores the progress text as the bar's format, which is handed out here as it stands;
    // other kinds of text come from QAccessibleWidget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return bar()->format();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    // Only the round moves it.
    void setCurrentValue(const QVariant& /*value*/) override { }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QProgressBar* bar() const { return static_cast<QProgressBar*>(widget()); }
};

const QString progressName = QStringLiteral("RoundProgress");

// Qt offers an object to the installed factories by class name. A null answer passes it on, so any
// other progress bar keeps its usual interface.
QAccessibleInterface* progressInterface(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<QProgressBar*>(object);
    if (className == QLatin1String("QProgressBar") && bar && bar->objectName() == progressName)
        return new ProgressAccessible(bar);
    return nullptr;
}

} // namespace

QString buttonName(RoundChoice choice)
{
    switch (choice) {
    case RoundChoice::Restart: return QStringLiteral("RestartButton");
    case RoundChoice::Practise: return QStringLiteral("PracticeStart");
    case RoundChoice::BackToTutorial: return QStringLiteral("TutorialReturn");
    }
    // Reached by a value that no case names; the name is then empty.
    return {};
}

QString questionName(RoundChoice choice)
{
    switch (choice) {
    case RoundChoice::Restart: return QStringLiteral("RestartConfirm");
    case RoundChoice::Practise: return QStringLiteral("PracticeConfirm");
    case RoundChoice::BackToTutorial: return QStringLiteral("TutorialConfirm");
    }
    return {};
}

RoundControlsBand::RoundControlsBand(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("RoundControls"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("RoundProgressText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    QPalette navy = text_->palette();
    navy.setColor(QPalette::WindowText, qColour(layout::Colour::Navy, navy));
    text_->setPalette(navy);

    // The static's initialiser runs once per process, so a second band does not install the
    // factory again. It runs before the bar exists, so the bar cannot get the standard interface
    // first.
    static const bool installed = [] {
        QAccessible::installFactory(progressInterface);
        return true;
    }();
    static_cast<void>(installed);
    bar_ = new QProgressBar(this);
    // Named before its accessible properties are set, because `progressInterface` recognises the
    // bar by this name.
    bar_->setObjectName(progressName);
    bar_->setAccessibleName(QStringLiteral("Voortgang"));
    // The text above it says the same for the eye.
    bar_->setTextVisible(false);

    for (RoundChoice choice : AllRoundChoices) {
        auto* button = new QPushButton(qString(captionOf(choice)), this);
        button->setObjectName(buttonName(choice));
        button->setAccessibleName(button->text());
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, choice] { emit chosen(choice); });
        // The choice's enum value is its index, here and in `button`; `at` throws if a value lies
        // beyond the array.
        buttons_.at(static_cast<std::size_t>(choice)) = button;
    }
    // `pixels_` starts at 0, so this call gets past the equality check and gives the band its
    // first font.
    setTextPixels(smallestTextPixels);
    hide();
}

QPushButton* RoundControlsBand::button(RoundChoice choice) const
{
    return buttons_.at(static_cast<std::size_t>(choice));
}

void RoundControlsBand::draw(const RoundControls& controls)
{
    if (controls == shown_)
        return;
    shown_ = controls;
    const QString text = QString::fromStdString(controls.progressText);
    text_->setText(text);
    // A bar of no steps would be Qt's busy indicator, which moves.
    bar_->setRange(0, std::max(controls.steps, 1));
    // A step outside the range is cut to it: step 80 of 70 shows as 70, and a negative step as 0.
    bar_->setValue(std::clamp(controls.step, 0, std::max(controls.steps, 1)));
    // Said as the bar's value and its description.
    bar_->setFormat(text);
    bar_->setAccessibleDescription(text);
    for (RoundChoice choice : AllRoundChoices) {
        const bool offered = std::ranges::find(controls.choices, choice) != controls.choices.end();
        button(choice)->setVisible(offered);
    }
    // Comes last, so the band appears with its new content. Its parts keep their old places until
    // `arrange` runs, which a changed text or set of buttons calls for.
    setVisible(controls.shown);
}

std::vector<QPushButton*> RoundControlsBand::shownButtons() const
{
    std::vector<QPushButton*> shown;
    // Taken from the controls, not from the widgets' visibility: a button in a hidden band is not
    // visible, yet has to be measured.
    for (RoundChoice choice : shown_.choices)
        shown.push_back(button(choice));
    return shown;
}

int RoundControlsBand::textPixels(QSize room)
{
    return std::max(smallestTextPixels, LayoutScale::fitting(room).fontPixels(layoutTextPixels));
}

void RoundControlsBand::setTextPixels(int pixels)
{
    if (pixels == pixels_)
        return;
    pixels_ = pixels;
    // The buttons and the text take it from the band.
    setFont(namedFont(qString(PaneFont), pixels, true));
}

QRect RoundControlsBand::arrange(const QRect& room)
{
    // Has to come first: the spacing, the label's wrapping and the buttons' size hints below all
    // depend on the font.
    setTextPixels(textPixels(room.size()));
    const QRect belowRow = room.adjusted(0, rowHeight(room.width(), false), 0, 0);
    const int column = columnWidth();
    const QRect besideColumn = room.adjusted(column, 0, 0, 0);
    // The column has to fit the room's height and leave the terminal a strictly larger factor. At
    // equal factors the row wins.
    const bool beside = columnHeight(room.height(), false) <= room.height()
        && LayoutScale::fitting(besideColumn.size()).factor()
            > LayoutScale::fitting(belowRow.size()).factor();
    if (beside) {
        setGeometry(room.left(), room.top(), column, room.height());
        columnHeight(room.height(), true);
        return besideColumn;
    }
    // The row is as high as measured above. The parts are then placed in the band's own
    // coordinates, so the room's offset plays no part in them.
    setGeometry(room.left(), room.top(), room.width(), belowRow.top() - room.top());
    rowHeight(room.width(), true);
    return belowRow;
}

int RoundControlsBand::rowHeight(int width, bool place)
{
    const Spacing spacing(pixels_);
    const std::vector<QPushButton*> buttons = shownButtons();
    int buttonsWidth = 0;
    int buttonHeight = 0;
    for (const QPushButton* button : buttons) {
        // The gap is added from the second button on: two of 100 with a gap of 6 take 206.
        buttonsWidth += buttonSize(button).width() + (buttonsWidth > 0 ? spacing.gap : 0);
        buttonHeight = std::max(buttonHeight, buttonSize(button).height());
    }
    const int inner = std::max(1, width - 2 * spacing.sideMargin);
    const int besideButtons = inner - buttonsWidth - (buttons.empty() ? 0 : spacing.gap);
    // With text of 16 pixels the progress needs 128. A width of 400 has 388 inside the margins;
    // buttons taking 206 and a gap of 6 leave 176, so one line does. A width of 340 leaves 116,
    // and the buttons go beneath.
    const bool oneLine = besideButtons >= progressEms * pixels_;
    const int progressWidth = oneLine ? besideButtons : inner;
    const int textHeight = text_->heightForWidth(progressWidth);
    const int progressHeight = textHeight + spacing.underText + spacing.barHeight;

    // The buttons after the progress, or on lines of their own beneath it
    // when it has the whole width: as many on a line as fit.
    int height = 0;
    std::vector<QRect> placed;
    if (oneLine) {
        height = std::max(progressHeight, buttonHeight);
        int x = spacing.sideMargin + progressWidth + spacing.gap;
        for (const QPushButton* button : buttons) {
            placed.emplace_back(
                x, spacing.endMargin + (height - buttonHeight) / 2, buttonSize(button).width(), buttonHeight);
            x += buttonSize(button).width() + spacing.gap;
        }
    } else {
        int x = spacing.sideMargin;
        int y = spacing.endMargin + progressHeight + spacing.gap;
        for (const QPushButton* button : buttons) {
            const int buttonWidth = std::min(buttonSize(button).width(), inner);
            // The first button of a line never wraps, so one as wide as the line leaves no empty
            // line above it. With margin 6 and 200 inside, a second button of 100 would span 112
            // to 212, past 206, and moves down.
            if (x > spacing.sideMargin && x + buttonWidth > spacing.sideMargin + inner) {
                x = spacing.sideMargin;
                y += buttonHeight + spacing.gap;
            }
            placed.emplace_back(x, y, buttonWidth, buttonHeight);
            x += buttonWidth + spacing.gap;
        }
        // `bottom()` is the last row inside the rectangle, hence the 1. The top margin comes off
        // because the return adds both margins. The buttons share one height, so the last one is
        // the lowest.
        height = (placed.empty() ? progressHeight : placed.back().bottom() + 1 - spacing.endMargin);
    }
    if (place) {
        // On one line the lower of progress and buttons is centred against the higher; otherwise
        // the progress starts at the top margin.
        const int progressTop = spacing.endMargin + (oneLine ? (height - progressHeight) / 2 : 0);
        text_->setGeometry(spacing.sideMargin, progressTop, progressWidth, textHeight);
        bar_->setGeometry(spacing.sideMargin, progressTop + textHeight + spacing.underText, progressWidth,
            spacing.barHeight);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setGeometry(placed.at(i));
    }
    return height + 2 * spacing.endMargin;
}

QSize RoundControlsBand::buttonSize(const QPushButton* button) const
{
    // Roomier than the style's: a caption clear of its edge, as large as it is.
    return button->sizeHint() + QSize(pixels_ / 2, pixels_ / 4);
}

int RoundControlsBand::columnWidth() const
{
    const Spacing spacing(pixels_);
    // At 16 pixels the column is at least 144 wide, plus 6 on either side: 156. A wider button
    // widens it.
    int widest = columnEms * pixels_;
    for (const QPushButton* button : shownButtons())
        widest = std::max(widest, buttonSize(button).width());
    return widest + 2 * spacing.sideMargin;
}

// Without `place`, `height` is ignored and the result is the least height the column needs. With
// it, `height` serves to centre the parts.
int RoundControlsBand::columnHeight(int height, bool place)
{
    const Spacing spacing(pixels_);
    const int inner = columnWidth() - 2 * spacing.sideMargin;
    const int textHeight = text_->heightForWidth(inner);
    int content = textHeight + spacing.underText + spacing.barHeight;
    // The gap goes before each button, just as in the placing loop below; the two have to stay in
    // step.
    for (const QPushButton* button : shownButtons())
        content += spacing.gap + buttonSize(button).height();
    const int whole = content + 2 * spacing.endMargin;
    if (!place)
        return whole;
    // In the middle of the window's height, as the terminal is.
    int y = std::max(spacing.endMargin, (height - content) / 2);
    text_->setGeometry(spacing.sideMargin, y, inner, textHeight);
    y += textHeight + spacing.underText;
    bar_->setGeometry(spacing.sideMargin, y, inner, spacing.barHeight);
    y += spacing.barHeight;
    // Every button is stretched to the column's inner width, so their edges line up whatever their
    // captions.
    for (QPushButton* button : shownButtons()) {
        y += spacing.gap;
        button->setGeometry(spacing.sideMargin, y, inner, buttonSize(button).height());
        y += buttonSize(button).height();
    }
    return whole;
}

} // namespace telvora::ui
