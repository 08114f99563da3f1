#include "memo_box.h"

#include "sunken_edge.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextOption>

namespace telvora::ui {

namespace {

/// In layout pixels.
constexpr int textMargin = 2;

/// A scroll bar as much wider than the style's as the layout is scaled.
class ScaledScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    void setFactor(qreal factor) { factor_ = factor; }

    QSize sizeHint() const override
    {
        // The scroll area gives its bar the width this hint asks for.
        const QSize hint = QScrollBar::sizeHint();
        return orientation() == Qt::Vertical ? QSize(qRound(hint.width() * factor_), hint.height())
                                             : QSize(hint.width(), qRound(hint.height() * factor_));
    }

private:
    qreal factor_ = 1.0;
};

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
    setVerticalScrollBar(new ScaledScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(look.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A sunken pane keeps the frame's width for its layout, but draws the
    // edge itself: the style's lines stay one device pixel thin at high
    // ratios and let what lies beneath show through.
    sunken_ = look.sunken;
    setFrameStyle(sunken_ ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(sunkenEdgeWidth);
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
        paintSunkenEdge(painter, rect(), palette(), edgeLine_);
    }
    return handled;
}

void MemoBox::rescale(const LayoutScale& scale)
{
    static_cast<ScaledScrollBar*>(verticalScrollBar())->setFactor(scale.factor());
    edgeLine_ = sunkenEdgeLine(scale);
    setLineWidth(2 * edgeLine_);
    document()->setDocumentMargin(scale.pixels(textMargin));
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
