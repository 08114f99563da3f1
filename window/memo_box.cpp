#include "memo_box.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextOption>

namespace telvora::ui {

namespace {

constexpr int textMargin = 2;
constexpr int edgeWidth = 2;

/// The two-line sunken edge of a text pane: darker above and left, lighter
/// below and right, each line one logical pixel wide at any ratio.
void paintSunkenEdge(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    const auto line = [&](int inset, QPalette::ColorRole upperLeft, QPalette::ColorRole lowerRight) {
        const QRect r = rect.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), palette.color(upperLeft));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), palette.color(upperLeft));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), palette.color(lowerRight));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), palette.color(lowerRight));
    };
    line(0, QPalette::Dark, QPalette::Light);
    line(1, QPalette::Shadow, QPalette::Midlight);
}

} // namespace

MemoBox::MemoBox(const QString& name, const Look& look, QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setFont(look.font);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(look.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A sunken pane keeps the frame's width for its layout, but draws the
    // edge itself: the style's lines stay one device pixel thin at high
    // ratios and let what lies beneath show through.
    sunken_ = look.sunken;
    setFrameStyle(sunken_ ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(edgeWidth);
    document()->setDocumentMargin(textMargin);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, look.background);
    colours.setColor(QPalette::Text, look.textColour);
    setPalette(colours);
}

bool MemoBox::event(QEvent* event)
{
    const bool handled = QTextEdit::event(event);
    if (event->type() == QEvent::Paint && sunken_) {
        QPainter painter(this);
        paintSunkenEdge(painter, rect(), palette());
    }
    return handled;
}

void MemoBox::replaceText(const std::string& text)
{
    text_ = text;
    // The document's default alignment, centred or not, applies to the new
    // text as well.
    setPlainText(unicodeText(text_));
    verticalScrollBar()->setValue(0);
}

void MemoBox::centreLines(bool centred)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

} // namespace telvora::ui
