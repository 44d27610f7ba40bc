/*
 * Draws a one-line progress bar on stderr, on its own thread, from a counter that the workers
 * advance. The constructor starts the drawer only when stderr is a terminal and total is not zero.
 * run stays silent for kQuietStart and then redraws every kRefresh, until the destructor sets
 * stopping under the mutex and wakes it. line builds the text and is static, so it needs no
 * terminal. draw writes that text over the last line and records drawn, so the destructor knows
 * whether there is a line to erase.
 */
#include "ProgressBar.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace
{
constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRefresh = std::chrono::milliseconds(100);
constexpr int32_t kNarrowestBar = 10, kWidestBar = 60;
constexpr int32_t kUnknownColumns = 80;

int32_t terminalColumns()
{
    winsize size{};
    // Falls back to 80 columns when the query fails or reports a width of 0.
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? int32_t(size.ws_col) : kUnknownColumns;
}
} // namespace

ProgressBar::ProgressBar(const std::atomic<int64_t>& done_, std::optional<int64_t> total_) : done(done_), total(total_)
{
    // A nullopt total compares unequal to 0, so an unknown total still draws; a total of 0 means
    // there is nothing to wait for.
    if (total != 0 && isatty(STDERR_FILENO))
        drawer = std::thread([this] { run(); });
}

ProgressBar::~ProgressBar()
{
    if (!drawer.joinable())
        return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    drawer.join();
    // drawn is read only after join, when the drawer no longer writes it.
    if (drawn)
        std::fputs("\r\x1b[K", stderr);
}

void ProgressBar::run()
{
    std::unique_lock lock(mutex);
    // True when stopped within the quiet start, so a short run draws nothing at all.
    if (wake.wait_for(lock, kQuietStart, [this] { return stopping; }))
        return;
    // A relaxed load is enough: the value is only shown.
    while (!wake.wait_for(lock, kRefresh, [this] { return stopping; }))
        draw(done.load(std::memory_order_relaxed));
}

std::string ProgressBar::line(int64_t doneNow, std::optional<int64_t> total, int32_t columns)
{
    const int32_t room = columns - 1;
    std::string text;
    if (!total)
        text = "analysing, " + std::to_string(doneNow) + " frames read";
    else
    {
        // A count at or past the total shows 100%, so an overshoot never draws more than a full
        // bar.
        const double fraction = doneNow >= *total ? 1.0 : double(doneNow) / double(*total);
        // For example, 80 columns give room 79 and a bar clamped to 60; 30 columns give a bar of
        // 12; 25 columns give 7, below kNarrowestBar, so only "analysing 42%" is drawn.
        const int32_t barWidth = std::clamp(room - 17, 0, kWidestBar); // "analysing [" + "] 100%"
        const std::string percent = std::to_string(int(fraction * 100)) + "%";
        if (barWidth < kNarrowestBar)
            text = "analysing " + percent;
        else
        {
            // For example, a fraction of 0.5 and a bar of 12 give six '#' and six '.'.
            const auto filled = size_t(fraction * barWidth);
            text = "analysing [" + std::string(filled, '#') + std::string(size_t(barWidth) - filled, '.') + "] " +
                   std::string(4 - percent.size(), ' ') + percent;
        }
    }
    // One column short of the width, so the cursor never wraps onto a new line.
    return text.substr(0, size_t(std::max(room, 0)));
}

void ProgressBar::draw(int64_t doneNow)
{
    // Erased to the end of the line: a shorter line must not leave the last one's end behind.
    std::fprintf(stderr, "\r%s\x1b[K", line(doneNow, total, terminalColumns()).c_str());
    std::fflush(stderr);
    drawn = true;
}
