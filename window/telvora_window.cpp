#include "telvora_window.h"

#include "accessibility.h"
#include "fonts.h"
#include "image_box.h"
#include "kept_practice.h"
#include "key_region.h"
#include "keyboard_keys.h"
#include "lcd_cells.h"
#include "lcd_plate.h"
#include "memo_box.h"
#include "question_box.h"
#include "round_controls_band.h"
#include "scaled_canvas.h"
#include "screen_text.h"
#include "settings_writer.h"
#include "terminal_picture.h"
#include "welcome_picture.h"
#include "widgets/windows1252.h"
#include "window_layout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace telvora::ui {

namespace {

QFont fontOf(const layout::Font& font)
{
    return namedFont(qString(font.name), font.pixelSize, font.bold);
}

/// The caption a push button is made with; the core may give the info
/// box's button another.
std::string_view captionOf(Widget button)
{
    switch (button) {
    case Widget::VerderButton: return layout::verderCaption;
    case Widget::BoxOKButton: return layout::boxOKCaption;
    case Widget::PracticeButton: return layout::practiceCaption;
    case Widget::HintButton: return layout::hintCaption;
    default: return {};
    }
}

/// The push buttons that lie over the info box, bottom to top.
constexpr std::array buttonsOverInfoBox{Widget::BoxOKButton, Widget::PracticeButton, Widget::HintButton};

/// The objectName of the question asked as the window opens on another
/// series than the one in progress.
const QString openingQuestionName = QStringLiteral("SeriesConfirm");

/// The one drawn as the default button.
constexpr Widget defaultButton = Widget::BoxOKButton;

QPushButton* createButton(Widget which, ScaledCanvas* canvas)
{
    const layout::WidgetPlace& place = layout::place(which);
    auto* button = new QPushButton(qString(captionOf(which)), canvas);
    button->setObjectName(qString(widgetName(which)));
    canvas->place(button, qRect(place.rect), fontOf(place.font));
    return button;
}

/// How a pane or the info box looks: word-wrapping text in its own colours.
MemoBox::Look lookOf(Widget pane, const QPalette& palette)
{
    const layout::WidgetPlace& place = layout::place(pane);
    return {.background = qColour(place.background, palette),
        .textColour = qColour(place.textColour, palette),
        .font = fontOf(place.font),
        .sunken = place.sunken,
        .verticalScrollBar = place.verticalScrollBar};
}

MemoBox* createMemo(Widget which, const QPalette& palette, ScaledCanvas* canvas)
{
    const layout::WidgetPlace& place = layout::place(which);
    auto* memo = new MemoBox(qString(widgetName(which)), lookOf(which, palette), canvas);
    canvas->place(memo, qRect(place.rect), fontOf(place.font));
    return memo;
}

/// A field of the screen. An overlay's characters start at its left edge
/// and stand on the baseline of the screen's first line.
LcdCells* createCells(Widget which, ScaledCanvas* canvas)
{
    const QRect geometry = qRect(layout::place(which).rect);
    const int firstLineTop = layout::place(Widget::LCDText).rect.top + layout::firstCellTop;
    const QPoint firstCell = which == Widget::LCDText ? QPoint(layout::firstCellLeft, layout::firstCellTop)
                                                      : QPoint(0, firstLineTop - geometry.top());
    auto* cells = new LcdCells(qString(widgetName(which)), geometry, firstCell, canvas);
    // Its face changes with the text it shows, so it scales its font itself.
    canvas->place(cells, geometry);
    return cells;
}

/// An icon beside the panes.
void createIcon(std::string_view name, std::string_view file, const layout::Rect& place, ScaledCanvas* canvas)
{
    auto* icon = new ImageBox(qString(name), resource(file), qSize(layout::iconImage), canvas);
    canvas->place(icon, qRect(place));
}

} // namespace

TelvoraWindow::TelvoraWindow(Opening opening, QWidget* parent)
    : TelvoraWindow(opening, std::nullopt, parent)
{
}

TelvoraWindow::TelvoraWindow(Script script, QWidget* parent)
    : TelvoraWindow(Opening::Whole, std::move(script), parent)
{
}

TelvoraWindow::TelvoraWindow(Opening opening, std::optional<Script> script, QWidget* parent)
    : QWidget(parent)
    , session_(script ? Session(*this, {}, std::move(*script)) : Session(*this))
{
    setObjectName(QStringLiteral("TelvoraDemoForm"));
    setWindowTitle(qString(layout::windowTitle));
    // The key regions' hints show whatever the window's state.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // The room around the scaled layout shows the layout's own background.
    setBackgroundRole(QPalette::Button);
    createCanvas();
    // Opens at the layout's size, unless told otherwise before it is shown;
    // below half of it nothing could be read.
    resize(qSize(layout::clientSize));
    setMinimumSize(qSize(layout::clientSize) / 2);
    installAccessibleInterfaces();
    createTimers();

    if (opening == Opening::WelcomeFirst)
        createWelcomePicture();
    else
        makeWhole();
    follow(session_.start(focusNow()));
}

void TelvoraWindow::makeWhole()
{
    if (whole_)
        return;
    whole_ = true;
    createWidgets();
    setUpAssistiveTechnology();

    connect(picture_, &TerminalPicture::keyPressed, this,
        [this](KeyCode key) { follow(session_.press(key, focusNow())); });
    for (const auto& [button, which] :
        {std::pair{verderButton_, Widget::VerderButton}, std::pair{boxOKButton_, Widget::BoxOKButton},
            std::pair{practiceButton_, Widget::PracticeButton}, std::pair{hintButton_, Widget::HintButton}}) {
        connect(button, &QPushButton::clicked, this,
            [this, which] { follow(session_.click(which, focusNow())); });
    }
    if (welcomePicture_)
        replaceWelcomePicture();
    emit madeWhole();
}

void TelvoraWindow::replaceWelcomePicture()
{
    delete std::exchange(welcomePicture_, nullptr);
    // Made on a canvas already shown, they show only when told; those the
    // core shows or hides are told next.
    for (QWidget* part : canvas_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!part->testAttribute(Qt::WA_WState_ExplicitShowHide))
            part->show();
    }
    session_.redrawAll();
    for (const AfterInput& after : std::exchange(unfollowed_, {}))
        follow(after);
}

TelvoraWindow::~TelvoraWindow() = default;

void TelvoraWindow::startPractice(const std::string& series)
{
    follow(session_.startPractice({.series = series}, focusNow()));
}

void TelvoraWindow::open(const std::optional<std::string>& askedSeries)
{
    const QSettings settings;
    open(askedSeries, keptPracticeShelf(settings), keptPractising(settings));
}

void TelvoraWindow::open(
    const std::optional<std::string>& askedSeries, const std::string& kept, bool practising)
{
    keptPractice_ = kept;
    keptPractising_ = practising;
    practiceKept_ = std::make_unique<SettingsWriter>();
    follow(session_.open(askedSeries, keptPractice_, practising, focusNow()));
    // Asked once the program's event loop runs, over the window shown.
    if (session_.openingQuestion())
        QMetaObject::invokeMethod(this, &TelvoraWindow::askAtOpening, Qt::QueuedConnection);
}

void TelvoraWindow::createCanvas()
{
    canvas_ = new ScaledCanvas(this);
    canvas_->setBackgroundRole(QPalette::Button);
    canvas_->setAutoFillBackground(true);
    // The welcome's face, which the panes start from as they are made: no
    // other face is loaded before the welcome is shown.
    canvas_->setFont(fontOf(layout::place(Widget::InfoBox).font));
}

void TelvoraWindow::createWelcomePicture()
{
    const layout::WidgetPlace& box = layout::place(Widget::InfoBox);
    std::vector<WelcomePicture::Button> buttons;
    for (Widget which : buttonsOverInfoBox)
        buttons.push_back(
            {which, qString(captionOf(which)), fontOf(layout::place(which).font), which == defaultButton});
    welcomePicture_ = new WelcomePicture(
        session_.widgets(), lookOf(Widget::InfoBox, palette()), std::move(buttons), canvas_);
    canvas_->place(welcomePicture_, qRect(box.rect), fontOf(box.font));
    connect(welcomePicture_, &WelcomePicture::painted, this, &TelvoraWindow::makeWhole,
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void TelvoraWindow::createWidgets()
{
    ScaledCanvas* canvas = canvas_;
    // Created bottom to top: each widget lies over the ones before it.
    picture_ = new TerminalPicture(canvas);
    canvas->place(picture_, qRect(layout::picture));
    createIcon(layout::infoIconName, layout::infoIconFile, layout::infoIcon, canvas);
    createIcon(layout::handIconName, layout::handIconFile, layout::handIcon, canvas);

    lcdPlate_ = new LcdPlate(
        qString(layout::lcdPlate.name), qColour(layout::lcdPlate.background, palette()), canvas);
    canvas->place(lcdPlate_, qRect(layout::lcdPlate.rect));
    lcdText_ = createCells(Widget::LCDText, canvas);
    instructionBox_ = createMemo(Widget::InstructionBox, palette(), canvas);
    promptBox_ = createMemo(Widget::InstructionBox2, palette(), canvas);
    contractNr_ = createCells(Widget::ContractNr, canvas);
    contractSymbol_ = createCells(Widget::ContractSymbol, canvas);
    doubletBox_ = createCells(Widget::DoubletBox, canvas);
    resultaat_ = createCells(Widget::Resultaat, canvas);
    verderButton_ = createButton(Widget::VerderButton, canvas);
    infoBox_ = createMemo(Widget::InfoBox, palette(), canvas);
    // It draws every pixel of its own (edge and green page), so Qt draws
    // nothing beneath it while it is shown: the terminal picture is rendered
    // only once the welcome text is gone, not while the program starts.
    infoBox_->setAttribute(Qt::WA_OpaquePaintEvent);
    boxOKButton_ = createButton(Widget::BoxOKButton, canvas);
    practiceButton_ = createButton(Widget::PracticeButton, canvas);
    hintButton_ = createButton(Widget::HintButton, canvas);
    // Drawn as the default button; Enter reaches it through keyPressEvent,
    // for outside a dialog Qt gives a default button no key of its own.
    qobject_cast<QPushButton*>(widget(defaultButton))->setDefault(true);

    // Beside the canvas, in room of its own: the terminal scales to the rest.
    roundControls_ = new RoundControlsBand(this);
    connect(roundControls_, &RoundControlsBand::chosen, this, &TelvoraWindow::ask);
}

void TelvoraWindow::setUpAssistiveTechnology()
{
    installAccessibleInterfaces();
    for (Widget named :
        {Widget::InstructionBox, Widget::InstructionBox2, Widget::InfoBox, Widget::VerderButton})
        widget(named)->setAccessibleName(qString(spokenName(named)));
    verderButton_->setAccessibleDescription(qString(VerderDescription));
    practiceButton_->setAccessibleDescription(qString(PracticeDescription));
    hintButton_->setAccessibleDescription(
        qString(HintDescription) + QStringLiteral(" (toets %1)").arg(QChar::fromLatin1(HintShortcut)));
    // The plate shows no text, and the overlays are read within the
    // screen's text: none of them is a stop of its own.
    for (QWidget* part :
        std::initializer_list<QWidget*>{lcdPlate_, contractNr_, contractSymbol_, doubletBox_, resultaat_})
        part->setFocusPolicy(Qt::NoFocus);
    screenText_ = new ScreenText(*lcdText_, [this] { return session_.screenReading(); });
    keyboard_
        = new KeyboardKeys(*this, *picture_, [this](const layout::FocusStop& stop) { return widget(stop); });
}

void TelvoraWindow::follow(const AfterInput& after)
{
    keepPractice();
    if (!whole_) {
        unfollowed_.push_back(after);
        return;
    }
    AfterInput followed = after;
    if (after.changed) {
        screenText_->refresh();
        // The info box's text goes with its button, which takes the focus
        // while the box shows: a screen reader reads both together.
        const QString message = infoBox_->isHidden() ? QString() : infoBox_->plainText();
        if (boxOKButton_->accessibleDescription() != message)
            boxOKButton_->setAccessibleDescription(message);
        if (showRoundControls() && !followed.focus) {
            // The core left the focus on a button of the round's controls,
            // which the step has hidden: it goes where the core says now.
            const AfterInput settled = session_.settle(focusNow());
            followed.focus = settled.focus;
            if (!settled.words.empty())
                followed.words += (followed.words.empty() ? "" : " ") + settled.words;
        }
    }
    // What the step changed is told through the widget that has the focus
    // afterwards, before the focus moves there: a widget that takes the
    // focus is read with it.
    QWidget* focus = followed.focus ? widget(*followed.focus) : focusWidget();
    const bool focusMoves = focus != focusWidget();
    announcements_.tell(focus, focusMoves, QString::fromStdString(followed.words));
    keyboard_->stepFollowed();
    if (focus && focusMoves)
        focus->setFocus(Qt::OtherFocusReason);
}

void TelvoraWindow::keepPractice()
{
    if (!practiceKept_)
        return;
    // A board recorded is kept at once, without the press's answer waiting
    // for the disk.
    if (std::string kept = session_.keptPractice(); kept != keptPractice_) {
        keptPractice_ = std::move(kept);
        keepPracticeShelf(keptPractice_, *practiceKept_);
    }
    if (session_.practising() != keptPractising_) {
        keptPractising_ = session_.practising();
        keepPractising(keptPractising_, *practiceKept_);
    }
}

bool TelvoraWindow::showRoundControls()
{
    const RoundControls controls = session_.roundControls();
    if (controls == roundControls_->shown())
        return false;
    const QWidget* focus = focusWidget();
    // Off a button before it hides, as off the terminal's widgets, so that
    // Qt does not pass the focus on by itself.
    for (RoundChoice choice : AllRoundChoices) {
        if (!controls.shown || std::ranges::find(controls.choices, choice) == controls.choices.end())
            keyboard_->release(roundControls_->button(choice));
    }
    roundControls_->draw(controls);
    // Tab goes on from the last key to the buttons, in the order they show.
    QWidget* previous = widget(layout::tabOrder.back());
    for (RoundChoice choice : controls.choices) {
        QWidget::setTabOrder(previous, roundControls_->button(choice));
        previous = roundControls_->button(choice);
    }
    layOut();
    return focus != nullptr && focusWidget() == nullptr;
}

void TelvoraWindow::layOut()
{
    QRect room = rect();
    if (roundControls_ && !roundControls_->isHidden())
        room = roundControls_->arrange(room);
    canvas_->fit(room);
}

void TelvoraWindow::ask(RoundChoice choice)
{
    openQuestionBox(*this, session_.questionBefore(choice), questionName(choice), [this, choice](bool yes) {
        if (yes)
            carryOut(choice);
    });
}

void TelvoraWindow::askAtOpening()
{
    const std::optional<RoundQuestion> question = session_.openingQuestion();
    if (!question || findChild<QMessageBox*>(openingQuestionName))
        return;
    openQuestionBox(*this, *question, openingQuestionName, [this](bool yes) {
        // Yes opens another series: told out of sight, as a choice is.
        static_cast<void>(session_.answerOpening(yes, {.unseen = true}));
        showRoundControls();
        follow(session_.settle(focusNow()));
    });
}

QFont TelvoraWindow::dialogFont() const
{
    const int pixels = RoundControlsBand::textPixels(size());
    return namedFont(qString(PaneFont), pixels + pixels / 8, true);
}

void TelvoraWindow::carryOut(RoundChoice choice)
{
    // The choice may hide the very button that has the focus: the core is
    // told of it out of sight, and says where the focus goes and what to
    // tell once the controls show what follows.
    static_cast<void>(session_.choose(choice, {.unseen = true}));
    showRoundControls();
    follow(session_.settle(focusNow()));
}

void TelvoraWindow::createTimers()
{
    for (Timer which : AllTimers) {
        auto* created = new QTimer(this);
        created->setObjectName(qString(timerName(which)));
        created->setInterval(DefaultInterval);
        timers_.at(static_cast<std::size_t>(which)) = created;
        connect(created, &QTimer::timeout, this, [this, which] { follow(session_.tick(which, focusNow())); });
    }
}

bool TelvoraWindow::drawsLater()
{
    if (whole_)
        return false;
    welcomePicture_->update();
    return true;
}

FocusNow TelvoraWindow::focusNow() const
{
    FocusNow now = keyboard_ ? keyboard_->focusNow() : FocusNow{};
    // The round's controls are the window's own, outside the core's stops:
    // the focus stays on them.
    const QWidget* focus = focusWidget();
    if (!now.stop && focus && roundControls_ && roundControls_->isAncestorOf(focus))
        now.elsewhere = true;
    return now;
}

TextArea& TelvoraWindow::textArea(Widget area) const
{
    switch (area) {
    case Widget::LCDText: return *lcdText_;
    case Widget::ContractNr: return *contractNr_;
    case Widget::ContractSymbol: return *contractSymbol_;
    case Widget::DoubletBox: return *doubletBox_;
    case Widget::Resultaat: return *resultaat_;
    case Widget::InstructionBox: return *instructionBox_;
    case Widget::InstructionBox2: return *promptBox_;
    case Widget::InfoBox: return *infoBox_;
    case Widget::BoxOKButton:
    case Widget::VerderButton:
    case Widget::PracticeButton:
    case Widget::HintButton: break;
    }
    throw std::invalid_argument("not a text area");
}

QWidget* TelvoraWindow::widget(Widget which) const
{
    switch (which) {
    case Widget::LCDText: return lcdText_;
    case Widget::ContractNr: return contractNr_;
    case Widget::ContractSymbol: return contractSymbol_;
    case Widget::DoubletBox: return doubletBox_;
    case Widget::Resultaat: return resultaat_;
    case Widget::InstructionBox: return instructionBox_;
    case Widget::InstructionBox2: return promptBox_;
    case Widget::InfoBox: return infoBox_;
    case Widget::BoxOKButton: return boxOKButton_;
    case Widget::VerderButton: return verderButton_;
    case Widget::PracticeButton: return practiceButton_;
    case Widget::HintButton: return hintButton_;
    }
    return nullptr;
}

QWidget* TelvoraWindow::widget(const layout::FocusStop& stop) const
{
    if (const auto* key = std::get_if<KeyCode>(&stop))
        return picture_->region(*key);
    return widget(std::get<Widget>(stop));
}

QTimer* TelvoraWindow::timer(Timer which) const
{
    return timers_.at(static_cast<std::size_t>(which));
}

void TelvoraWindow::drawText(Widget area, const std::string& text)
{
    if (drawsLater())
        return;
    textArea(area).replaceText(text);
}

void TelvoraWindow::showWidget(Widget which, bool shown)
{
    if (drawsLater())
        return;
    if (!shown)
        keyboard_->release(widget(which));
    widget(which)->setVisible(shown);
}

void TelvoraWindow::drawFontName(Widget area, std::string_view name)
{
    if (drawsLater())
        return;
    if (auto* cells = qobject_cast<LcdCells*>(widget(area)))
        cells->setFontName(qString(name));
}

void TelvoraWindow::drawInfoBoxCentred(bool centred)
{
    if (drawsLater())
        return;
    infoBox_->centreLines(centred);
}

void TelvoraWindow::drawCaption(const std::string& caption)
{
    if (drawsLater())
        return;
    boxOKButton_->setText(unicodeText(caption));
}

void TelvoraWindow::enableKey(KeyCode key, bool enabled)
{
    if (drawsLater())
        return;
    if (!enabled)
        keyboard_->release(picture_->region(key));
    picture_->region(key)->setEnabled(enabled);
}

void TelvoraWindow::drawKey(KeyCode key, PenMode mode)
{
    if (drawsLater())
        return;
    picture_->region(key)->setPenMode(mode);
}

void TelvoraWindow::startTimer(Timer which, int milliseconds)
{
    timer(which)->start(milliseconds);
}

void TelvoraWindow::stopTimer(Timer which)
{
    timer(which)->stop();
}

void TelvoraWindow::openWarning(const std::string& message)
{
    makeWhole();
    // What the step has shown so far is told before the box takes over.
    follow(session_.settle(focusNow()));
    // Modal for the whole program: no press reaches the window until it is
    // closed, while the timers go on ticking in its event loop.
    QMessageBox box(QMessageBox::Warning, qString(WarningTitle), unicodeText(message), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("WarningBox"));
    box.setFont(dialogFont());
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void TelvoraWindow::closeWindow()
{
    QWidget::close();
}

void TelvoraWindow::keyPressEvent(QKeyEvent* event)
{
    // A key before the first paint is taken by the whole window.
    makeWhole();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Outside a dialog Qt's push buttons take Space only.
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    if (enter && focusedButton != nullptr && focusedButton != boxOKButton_) {
        if (!event->isAutoRepeat())
            focusedButton->click();
        return;
    }
    // Combinations with Ctrl, Alt or Meta are the desktop's and the screen
    // reader's; a held key types once, as a held mouse button presses once.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString typed = enter ? QStringLiteral("\r") : event->text();
    if (typed.size() != 1 || typed.at(0).unicode() > 0x7F || (event->modifiers() & chords)
        || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // What it does is the core's to say, wherever the focus is.
    const AfterInput after = session_.type(typed.at(0).toLatin1(), focusNow());
    follow(after);
    if (!after.taken)
        QWidget::keyPressEvent(event);
}

void TelvoraWindow::resizeEvent(QResizeEvent* event)
{
    layOut();
    QWidget::resizeEvent(event);
}

void TelvoraWindow::showEvent(QShowEvent* event)
{
    if (!whole_) {
        if (!session_.widgets().isVisible(Widget::InfoBox))
            makeWhole();
        else
            // A window shown but not painted (minimised, or on another
            // desktop) is made whole all the same.
            QTimer::singleShot(std::chrono::milliseconds(100), this, &TelvoraWindow::makeWhole);
    }
    QWidget::showEvent(event);
}

void TelvoraWindow::closeEvent(QCloseEvent* event)
{
    session_.windowClosed();
    QWidget::closeEvent(event);
}

} // namespace telvora::ui
