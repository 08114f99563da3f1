#pragma once

#include "layout_scale.h"
#include "text_area.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextEdit>

class QFrame;
class QTextDocument;

namespace telvora::ui {

/// Frames `frame` as a pane at `scale`: a sunken edge or none.
void frameAsMemo(QFrame& frame, bool sunken, const LayoutScale& scale);
/// Lays out `document` as a pane shows it at `scale`: its margin, its
/// wrapping, every line centred or aligned left.
void layOutAsMemo(QTextDocument& document, const LayoutScale& scale, bool centred);

/// A read-only, word-wrapping text pane: the instruction panes and the info
/// box.
///
/// The widget's document only shows the text; the exact text the tutorial
/// set (CR LF breaks) is kept beside it, because the document would turn it
/// into paragraphs and not give it back as it was.
class MemoBox : public QTextEdit, public TextArea, public LayoutScaled {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText)

public:
    struct Look {
        QColor background;
        QColor textColour;
        QFont font;
        bool sunken = false;
        bool verticalScrollBar = false;
    };

    MemoBox(const QString& name, const Look& look, QWidget* parent);

    void replaceText(const std::string& text) override;

    /// The text as shown, lines separated by "\n".
    QString plainText() const { return unicodeText(text_); }

    /// Centres every line, of this text and of every later one.
    void centreLines(bool centred);

    /// Keeps its margin and edge at `scale`; the canvas scales its font.
    void rescale(const LayoutScale& scale) override;

protected:
    bool event(QEvent* event) override;

private:
    std::string text_;
    bool sunken_ = false;
    bool centred_ = false;
    LayoutScale scale_;
};

} // namespace telvora::ui
