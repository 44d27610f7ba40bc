// --snapshot and --snapshot-every: pictures of the meter window as its user would see it, at the
// end of the input and every so many seconds of audio along it.
#pragma once

#include "MeterRun.h"

#include <string>
#include <vector>

// A series is at most this many pictures, at least one block apart.
constexpr int64_t kMostSeriesPictures = 100000;

class WindowSnapshots : public EffectObserver
{
public:
    struct Plan
    {
        std::string finalPath;  // empty: no picture at the end
        double everySeconds = 0; // 0: no series
        std::string seriesDir;   // an existing folder
        int32_t sampleRate = 0;
        int32_t block = 0;
        int64_t frames = 0; // the input's length; 0 when unknown
    };

    // Refuses (error()) a series that would be denser than the blocks or longer than
    // kMostSeriesPictures; else removes an older series' pictures from the folder, so that it
    // holds one series.
    explicit WindowSnapshots(const Plan& plan);

    void beforeBlock(QVEffect& effect, int64_t framesDone, int32_t blockFrames) override;
    void atEnd(QVEffect& effect, int64_t frames) override;

    // The pictures written: the series in order, and the final one (empty until written).
    const std::vector<std::string>& series() const { return seriesPaths; }
    const std::string& finalPicture() const { return finalWritten; }
    const std::string& error() const { return failure; }

    // The folder's name for picture number (from 1) of a series of planned pictures, zero-padded
    // to the digits of planned (at least four) so that the names sort in order.
    static std::string seriesPath(const std::string& dir, int64_t number, int64_t planned);
    // Whether a file name is one that seriesPath gives.
    static bool isSeriesName(const std::string& name);

private:
    std::string refusal(const Plan& plan) const;
    void removeOlderSeries() const;
    // The series' pictures of every step before frame position end (or at it, when reachingEnd).
    void takeSeries(QVEffect& effect, double end, bool reachingEnd);
    bool save(QVEffect& effect, const std::string& path);

    std::string finalPath;
    std::string seriesDir;
    double framesPerPicture;
    int64_t planned = kMostSeriesPictures;
    int64_t seriesCount = 0;
    std::vector<std::string> seriesPaths;
    std::string finalWritten;
    std::string failure;
};

// Empty when folder holds every bitmap the window draws, else why the pictures cannot be made.
std::string checkBitmapFolder(const std::string& folder);
