#include "core/HeadlessWindow.h"

#include <cstdio>

class HeadlessWindow::Button : public TileButton {
public:
    Button(HeadlessWindow& w, int tag) : TileButton(tag), w_(w) {}
    void set_top(int) override
    {
        if (w_.record_slides) w_.slid.push_back(Tag);
    }
    void set_left(int) override {}
    void update() override {}

private:
    HeadlessWindow& w_;
};

HeadlessWindow::HeadlessWindow()
{
    for (int k = 1; k <= 15; ++k) buttons_.push_back(std::make_unique<Button>(*this, k));
}

HeadlessWindow::~HeadlessWindow() = default;

TileButton* HeadlessWindow::tile_button(int k)
{
    return (k >= 1 && k <= 15) ? buttons_[k - 1].get() : nullptr;
}

void HeadlessWindow::show_message(const std::string& text)
{
    if (!print_messages) return;
    std::fflush(stdout);  // keep the two streams in order on a terminal
    if (where.empty())
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", where.c_str(), text.c_str());
}

int HeadlessWindow::message_box(const std::string&, const std::string&, unsigned flags)
{
    return (flags & MB_YESNO) ? IDNO : IDOK;
}
