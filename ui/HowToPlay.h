#pragma once
// The page of how to play (Help > 遊び方): the keys, the mouse, the hint,
// the live distance, the record, copy and paste, and the options. A
// non-modal window of its own that goes away when closed.

#include <QWidget>

extern const char* const kHowToPlayTitle;
extern const char* const kHowToPlayText;

class HowToPlay : public QWidget {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget* owner);
    // Shown beside the owner, fitted into the screen.
    void show_now();
};
