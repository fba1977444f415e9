#pragma once
// The page of how to play (Help > 遊び方): the keys, the mouse, the hint,
// the live distance, the record, copy and paste, and the options. A
// non-modal window of its own that goes away when closed, in the language
// in force and following a change of it at once.

#include <QWidget>

class QPlainTextEdit;

extern const char* const kHowToPlayTitle;
// The page's text in the language in force.
QString how_to_play_text();

class HowToPlay : public QWidget {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* owner);
    // Shown beside the owner, fitted into the screen.
    void show_now();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QPlainTextEdit* text_ = nullptr;
};
