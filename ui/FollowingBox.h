#pragma once
// A box beside the game (OK only, titled Korvane) whose text follows the
// language: made by a function when the box is made, and made again
// whenever the language changes while it is open. Qt's box follows with
// its own buttons.

#include <QMessageBox>
#include <functional>

class FollowingBox : public QMessageBox {
public:
    FollowingBox(QMessageBox::Icon icon, std::function<QString()> text, QWidget* parent);
    // Other words, made now and again on each change of language.
    void set_text(std::function<QString()> text);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::function<QString()> text_;
};
