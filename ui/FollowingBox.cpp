#include "ui/FollowingBox.h"

#include <QEvent>

FollowingBox::FollowingBox(QMessageBox::Icon icon, std::function<QString()> text, QWidget* parent)
    : QMessageBox(icon, "Korvane", text(), QMessageBox::Ok, parent), text_(std::move(text))
{
}

void FollowingBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) setText(text_());
    QMessageBox::changeEvent(event);
}
