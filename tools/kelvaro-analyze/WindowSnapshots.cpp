/*
 * Writes pictures of the meter window during and after a run: a numbered series, one every
 * plan.everySeconds of audio, into seriesDir, and an optional final picture. The constructor turns
 * the step into frames, refuses a step shorter than a block or one that would need more than
 * kMostSeriesPictures, and removes any earlier series. The run calls beforeBlock ahead of each
 * block and atEnd once; both go through takeSeries, which saves every picture now due. Once
 * failure is set, no further picture is written.
 */
#include "WindowSnapshots.h"

#include "MeterWindowSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace
{
constexpr int32_t kFirstBitmap = 1000;
constexpr int32_t kLastBitmap = 1016;
} // namespace

WindowSnapshots::WindowSnapshots(const Plan& plan)
    : finalPath(plan.finalPath), seriesDir(plan.seriesDir), framesPerPicture(plan.everySeconds * plan.sampleRate)
{
    // A step of zero or less means no series: no checks, no removal, and takeSeries does nothing;
    // atEnd can still write the final picture.
    if (framesPerPicture <= 0)
        return;
    failure = refusal(plan);
    // For an input of unknown length, planned keeps its initial value.
    if (plan.frames > 0)
        planned = int64_t(double(plan.frames) / framesPerPicture);
    // Older series are removed only when this plan is accepted.
    if (failure.empty())
        removeOlderSeries();
}

std::string WindowSnapshots::refusal(const Plan& plan) const
{
    char text[256];
    // For example, a block of 4096 at 48000 Hz is 0.08533 s; the hint rounds it up to four
    // decimals, ceil(853.3)/1e4 = 0.0854 s.
    if (framesPerPicture < plan.block)
    {
        std::snprintf(text, sizeof text,
                      "--snapshot-every %g s is shorter than one block (%d frames, %.4g s at %d Hz): give at least "
                      "%.4g s or a smaller --block",
                      plan.everySeconds, int(plan.block), double(plan.block) / plan.sampleRate, int(plan.sampleRate),
                      std::ceil(double(plan.block) / plan.sampleRate * 1e4) / 1e4);
        return text;
    }
    // An input of unknown length has 0 frames and is never refused here.
    if (double(plan.frames) / framesPerPicture > double(kMostSeriesPictures))
    {
        std::snprintf(text, sizeof text,
                      "--snapshot-every %g s would take %lld pictures of this %.1f s input, more than the %lld a "
                      "series may have: give a longer step",
                      plan.everySeconds, static_cast<long long>(double(plan.frames) / framesPerPicture),
                      double(plan.frames) / plan.sampleRate, static_cast<long long>(kMostSeriesPictures));
        return text;
    }
    return "";
}

bool WindowSnapshots::isSeriesName(const std::string& name)
{
    constexpr std::string_view prefix = "kelvaro-", suffix = ".png";
    // There must be at least one character between prefix and suffix.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    const std::string_view number(name.data() + prefix.size(), name.size() - prefix.size() - suffix.size());
    // Only digits in between, so other files that start with kelvaro- are kept.
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void WindowSnapshots::removeOlderSeries() const
{
    std::error_code ec;
    // The error_code overloads keep a missing folder or a failed removal from throwing; such
    // errors are ignored.
    for (const auto& entry : std::filesystem::directory_iterator(seriesDir, ec))
        if (entry.is_regular_file(ec) && isSeriesName(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), ec);
}

std::string WindowSnapshots::seriesPath(const std::string& dir, int64_t number, int64_t planned)
{
    // At least four digits, more when planned needs them, so the names sort in order: planned 250
    // gives kelvaro-0042.png, planned 25000 gives kelvaro-00042.png.
    const int32_t digits = std::max(4, int32_t(std::to_string(planned).size()));
    char name[48];
    std::snprintf(name, sizeof name, "kelvaro-%0*lld.png", int(digits), static_cast<long long>(number));
    return (std::filesystem::path(dir) / name).string();
}

// Picture n shows the window after the last block that ends at or before n steps of audio, as a
// host's window would show it at that moment; a step shorter than a block repeats the picture.
void WindowSnapshots::beforeBlock(QVEffect& effect, int64_t framesDone, int32_t blockFrames)
{
    // For example, with blocks of 1000 and a step of 2500, picture 1 is taken before the block
    // from 2000 to 3000 and shows the window after 2000 frames; picture 2, due at 5000, waits
    // until the block that starts at 5000.
    takeSeries(effect, double(framesDone + blockFrames), false);
}

void WindowSnapshots::atEnd(QVEffect& effect, int64_t frames)
{
    // reachingEnd lets a picture due exactly at the last frame be taken.
    takeSeries(effect, double(frames), true);
    if (!finalPath.empty() && failure.empty() && save(effect, finalPath))
        finalWritten = finalPath;
}

void WindowSnapshots::takeSeries(QVEffect& effect, double end, bool reachingEnd)
{
    for (;;)
    {
        // Derived from the count rather than added up, so rounding does not drift: with a step of
        // 2500 frames and 3 pictures taken, the next is due at 10000.
        const double due = double(seriesCount + 1) * framesPerPicture;
        if (framesPerPicture <= 0 || !failure.empty() || due > end || (due == end && !reachingEnd))
            return;
        if (seriesCount == kMostSeriesPictures)
        {
            failure = "the series stops at " + std::to_string(kMostSeriesPictures) +
                      " pictures, the most a series may have: give a longer step";
            return;
        }
        // The number is used up even when the save fails; that failure then stops the loop on its
        // next turn.
        const std::string path = seriesPath(seriesDir, ++seriesCount, planned);
        if (save(effect, path))
            seriesPaths.push_back(path);
    }
}

bool WindowSnapshots::save(QVEffect& effect, const std::string& path)
{
    if (saveMeterWindowSnapshot(effect, path.c_str()))
        return true;
    failure = "cannot write the window snapshot " + path;
    return false;
}

// Returns the first problem found with the bitmap folder, or an empty string when the folder
// exists and holds all seventeen files, bmp01000.png to bmp01016.png.
std::string checkBitmapFolder(const std::string& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "the bitmap folder " + folder + " does not exist; point --resources at the folder that holds "
                                               "bmp01000.png ... bmp01016.png";
    for (int32_t number = kFirstBitmap; number <= kLastBitmap; ++number)
    {
        char name[32];
        // Zero-padded to five digits: 1000 gives bmp01000.png.
        std::snprintf(name, sizeof name, "bmp%05d.png", static_cast<int>(number));
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name, ec))
            return "the bitmap folder " + folder + " has no " + name +
                   "; point --resources at the folder that holds bmp01000.png ... bmp01016.png";
    }
    return "";
}
