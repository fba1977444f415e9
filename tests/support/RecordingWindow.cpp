#include "support/RecordingWindow.h"

#include <chrono>

class RecordingWindow::Button : public TileButton {
public:
    Button(RecordingWindow& w, int tag) : TileButton(tag), w_(w) {}
    void set_top(int top) override
    {
        std::lock_guard<std::recursive_mutex> hold(w_.lock_);
        w_.tops[Tag] = top;
        w_.record(name() + ".Top=" + std::to_string(top));
    }
    void set_left(int left) override
    {
        std::lock_guard<std::recursive_mutex> hold(w_.lock_);
        w_.lefts[Tag] = left;
        w_.record(name() + ".Left=" + std::to_string(left));
    }
    void update() override { w_.record(name() + ".Update"); }

private:
    std::string name() const { return "SB" + std::to_string(Tag); }
    RecordingWindow& w_;
};

RecordingWindow::RecordingWindow()
{
    for (int k = 1; k < kMaxBoardSize * kMaxBoardSize; ++k) {
        buttons_.push_back(std::make_unique<Button>(*this, k));
        // Buttons start in the solved layout of the 4×4 board, as the form creates them.
        tops[k] = 48 + 40 * ((k - 1) / 4);
        lefts[k] = 8 + 40 * ((k - 1) % 4);
    }
}

RecordingWindow::~RecordingWindow() = default;

TileButton* RecordingWindow::tile_button(int k)
{
    return (k >= 1 && k < size_ * size_) ? buttons_[k - 1].get() : nullptr;
}

void RecordingWindow::show_size(int size)
{
    size_ = size;
    record("ShowSize=" + std::to_string(size));
}

void RecordingWindow::record(std::string line)
{
    {
        std::lock_guard<std::recursive_mutex> hold(lock_);
        log_.push_back(line);
    }
    if (on_record) on_record(line);
}

void RecordingWindow::set_status_text(int panel, const std::string& text)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    (panel == 0 ? panel0 : panel1) = text;
    record("Panel" + std::to_string(panel) + "=" + text);
}

void RecordingWindow::set_memo(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    memo = text;
    record("Memo=" + text);
}

void RecordingWindow::post_memo(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    memo = text;
    if (record_progress) record("Progress=" + text);
}

void RecordingWindow::set_label(const std::string& caption)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    label = caption;
    record("Label=" + caption);
}

void RecordingWindow::show_message(const std::string& text)
{
    record("ShowMessage=" + text);
}

int RecordingWindow::message_box(const std::string& text, const std::string& caption, unsigned flags)
{
    record("MessageBox[" + caption + "]=" + text);
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    return (flags & MB_YESNO) ? IDNO : IDOK;
}

void RecordingWindow::set_cursor(Cursor c)
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    cursor = c;
    record(c == Cursor::crHourGlass  ? "Cursor=crHourGlass"
           : c == Cursor::crAppStart ? "Cursor=crAppStart"
                                     : "Cursor=crDefault");
}

void RecordingWindow::flash()
{
    record("Flash");
}

void RecordingWindow::show_mode(int mode)
{
    record("ShowMode=" + std::to_string(mode));
}

void RecordingWindow::synchronize(const std::function<void()>& fn)
{
    record("Sync{");
    fn();
    record("}Sync");
}

void RecordingWindow::post(std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> hold(posted_lock_);
        posted_.push_back(std::move(fn));
    }
    posted_cv_.notify_all();
}

int RecordingWindow::run_posted()
{
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> hold(posted_lock_);
        calls.swap(posted_);
    }
    for (auto& fn : calls) fn();
    return static_cast<int>(calls.size());
}

int RecordingWindow::run_posted_within(int timeout_ms)
{
    {
        std::unique_lock<std::mutex> hold(posted_lock_);
        posted_cv_.wait_for(hold, std::chrono::milliseconds(timeout_ms), [this] { return !posted_.empty(); });
    }
    return run_posted();
}

void RecordingWindow::animate(std::function<bool()> next_frame)
{
    if (hold_frames)
        next_frame_ = std::move(next_frame);
    else
        MainWindowOps::animate(std::move(next_frame));
}

bool RecordingWindow::tick()
{
    if (!next_frame_) return false;
    if (!next_frame_()) next_frame_ = nullptr;
    return true;
}

std::vector<std::string> RecordingWindow::log() const
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return log_;
}

std::vector<std::string> RecordingWindow::lines_with_prefix(const std::string& prefix) const
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    std::vector<std::string> out;
    for (const auto& l : log_)
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}

void RecordingWindow::clear()
{
    std::lock_guard<std::recursive_mutex> hold(lock_);
    log_.clear();
}
