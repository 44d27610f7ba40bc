// A progress bar on stderr for long runs: drawn only when stderr is a terminal and the work has
// taken longer than a moment, as wide as the terminal, erased when done.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class ProgressBar
{
public:
    // done is advanced by the workers; total is the amount they will reach, nullopt when unknown
    // (the line then counts what is done).
    ProgressBar(const std::atomic<int64_t>& done, std::optional<int64_t> total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // The line drawn for done of total frames on a terminal columns wide, shorter than columns
    // so that the cursor stays on it.
    static std::string line(int64_t doneNow, std::optional<int64_t> total, int32_t columns);

private:
    void run();
    void draw(int64_t doneNow);

    const std::atomic<int64_t>& done;
    std::optional<int64_t> total;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool drawn = false;
    std::thread drawer;
};
