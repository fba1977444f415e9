#pragma once
// Widget tests: answers the message boxes of the form under test.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

// Answers every message box that opens while it lives, and keeps what it saw.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer)
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == last_) return;
            if (answer_when && !answer_when(box)) return;
            last_ = box;
            titles << box->windowTitle();
            texts << box->text();
            buttons << box->standardButtons();
            icons << box->icon();
            QAbstractButton* b = box->button(answer_);
            if (!b) b = box->buttons().value(0);
            b->click();
        });
        poll_.start(5);
    }
    // When set, a box is answered only once this holds for it.
    std::function<bool(QMessageBox*)> answer_when;
    QStringList titles, texts;
    QList<QMessageBox::StandardButtons> buttons;
    QList<QMessageBox::Icon> icons;

private:
    QMessageBox::StandardButton answer_;
    QTimer poll_;
    QPointer<QMessageBox> last_;
};
