#include "memo_box.h"

#include "sunken_edge.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextDocument>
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

void frameAsMemo(QFrame& frame, bool sunken, const LayoutScale& scale)
{
    // A sunken pane keeps the frame's width for its layout, but draws the
    // edge itself: the style's lines stay one device pixel thin at high
    // ratios and let what lies beneath show through. A panel's frame is as
    // wide as its lines, so the text never covers the edge's inner line.
    frame.setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    frame.setLineWidth(2 * sunkenEdgeLine(scale));
}

void layOutAsMemo(QTextDocument& document, const LayoutScale& scale, bool centred)
{
    document.setDocumentMargin(scale.pixels(textMargin));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    document.setDefaultTextOption(option);
}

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
    setVerticalScrollBar(new ScaledScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(look.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    sunken_ = look.sunken;
    frameAsMemo(*this, sunken_, scale_);
    layOutAsMemo(*document(), scale_, centred_);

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
        paintSunkenEdge(painter, rect(), palette(), sunkenEdgeLine(scale_));
    }
    return handled;
}

void MemoBox::rescale(const LayoutScale& scale)
{
    scale_ = scale;
    static_cast<ScaledScrollBar*>(verticalScrollBar())->setFactor(scale.factor());
    frameAsMemo(*this, sunken_, scale_);
    layOutAsMemo(*document(), scale_, centred_);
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
    centred_ = centred;
    layOutAsMemo(*document(), scale_, centred_);
}

} // namespace telvora::ui
