#include "welcome_picture.h"

#include "sunken_edge.h"
#include "text_area.h"
#include "widgets/layout.h"
#include "widgets/widgets.h"
#include "window_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

namespace telvora::ui {

WelcomePicture::WelcomePicture(
    const Widgets& shown, const MemoBox::Look& look, std::vector<Button> buttons, QWidget* parent)
    : QFrame(parent)
    , shown_(shown)
    , look_(look)
    , buttons_(std::move(buttons))
{
    setObjectName(QStringLiteral("WelcomePicture"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(qString(spokenName(Widget::InfoBox)));
    frameAsMemo(*this, look_.sunken, scale_);
}

void WelcomePicture::rescale(const LayoutScale& scale)
{
    scale_ = scale;
    frameAsMemo(*this, look_.sunken, scale_);
}

void WelcomePicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The edge covers the whole frame, which the style need not draw first.
    if (look_.sunken)
        paintSunkenEdge(painter, rect(), palette(), sunkenEdgeLine(scale_));
    painter.fillRect(contentsRect(), look_.background);
    paintText(painter);
    for (const Button& button : buttons_) {
        if (shown_.isVisible(button.which))
            paintButton(painter, button);
    }
    emit painted();
}

void WelcomePicture::paintText(QPainter& painter) const
{
    // Laid out as the info box lays out its text, in the room its frame
    // leaves.
    const QRect room = contentsRect();
    QTextDocument document;
    document.setDefaultFont(font());
    layOutAsMemo(document, scale_, shown_.isInfoBoxCentred());
    document.setTextWidth(room.width());
    document.setPlainText(unicodeText(shown_.text(Widget::InfoBox)));
    // Shaped once: else each line's glyphs are let go once it is laid out,
    // and shaped anew to be drawn.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, look_.textColour);
    context.clip = QRectF(QPointF(0, 0), room.size());
    painter.save();
    painter.translate(room.topLeft());
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void WelcomePicture::paintButton(QPainter& painter, const Button& button) const
{
    QFont face = button.font;
    face.setPixelSize(scale_.fontPixels(button.font.pixelSize()));
    // As the button draws itself, neither pressed nor under the mouse, and
    // without the focus, which it takes once made.
    QStyleOptionButton option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= QStyle::State_Raised;
    option.rect = scale_.rect(
        qRect(layout::place(button.which).rect), qRect(layout::place(Widget::InfoBox).rect).topLeft());
    option.fontMetrics = QFontMetrics(face);
    option.text = button.which == Widget::BoxOKButton ? unicodeText(shown_.caption()) : button.caption;
    if (button.isDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    // Clipped to its place, as a widget's own painting is.
    painter.save();
    painter.setClipRect(option.rect);
    painter.setFont(face);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    painter.restore();
}

} // namespace telvora::ui
