#include "question_box.h"

#include "fonts.h"
#include "round_controls_band.h"
#include "window_layout.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace telvora::ui {

void openQuestionBox(
    QWidget& window, const RoundQuestion& question, const QString& name, std::function<void(bool)> answered)
{
    std::vector<std::string> text = question.text;
    // What is kept, after the paragraph that says it is.
    if (!question.where.empty())
        text.insert(text.begin() + (text.empty() ? 0 : 1), question.where);
    QString paragraphs;
    for (const std::string& paragraph : text)
        paragraphs += QStringLiteral("<p>%1</p>").arg(QString::fromStdString(paragraph).toHtmlEscaped());
    // The title again over the text: a desktop may draw a modal box without
    // a title bar.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(question.title),
        QString::fromStdString(question.title), QMessageBox::NoButton, &window);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(paragraphs);
    // A step larger than the round's controls: a question to read at once.
    const int pixels = RoundControlsBand::textPixels(window.size());
    box->setFont(namedFont(qString(PaneFont), pixels + pixels / 8, true));
    QPushButton* yes = box->addButton(QString::fromStdString(question.yes), QMessageBox::AcceptRole);
    QPushButton* no = box->addButton(QString::fromStdString(question.no), QMessageBox::RejectRole);
    // The safe answer has the focus; Escape and closing the box say it too.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    QObject::connect(box, &QMessageBox::finished, &window,
        [box, yes, answered = std::move(answered)] { answered(box->clickedButton() == yes); });
    // Modal for the window, without an event loop of its own: the answer
    // comes back through `finished`.
    box->open();
}

} // namespace telvora::ui
