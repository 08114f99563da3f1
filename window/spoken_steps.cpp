/*
 * Lends step words to one widget's description at a time.
 */
#include "spoken_steps.h"

#include <QWidget>

namespace telvora::ui {

void SpokenSteps::tell(QWidget* focus, const QString& words)
{
    if (words.isEmpty() || !focus)
        return;
    if (told_ != focus) {
        if (told_)
            told_->setAccessibleDescription(ownDescription_);
        told_ = focus;
        // Saved only when the widget changes, or earlier words would pass for its own.
        ownDescription_ = focus->accessibleDescription();
    }
    focus->setAccessibleDescription(words);
}

} // namespace telvora::ui
