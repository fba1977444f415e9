#include "ui/FollowingBox.h"

#include <QEvent>

FollowingBox::FollowingBox(QMessageBox::Icon icon, std::function<QString()> text, QWidget* parent)
    : QMessageBox(icon, "Korvane", text(), QMessageBox::Ok, parent), text_(std::move(text))
{
}

void FollowingBox::set_text(std::function<QString()> text)
{
    text_ = std::move(text);
    setText(text_());
}

void FollowingBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) setText(text_());
    QMessageBox::changeEvent(event);
}
