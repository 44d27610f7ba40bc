// --plot: keeps the levels, the loudness and the combined dynamic range along the input and draws
// them as a PNG.
// The input is kept as at most kMostStretches stretches of equal length, each with the lowest,
// highest and mean reading of its blocks: when they are full, neighbours are merged in pairs and
// the stretches become twice as long. Memory stays the same however many blocks the input has,
// and a picture column still shows every block's reading within its range.
#pragma once

#include "LoudnessCollector.h"
#include "MeterRun.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

class PlotRecorder : public BlockObserver
{
public:
    enum SeriesIndex
    {
        kPeakL,
        kPeakR,
        kRmsL,
        kRmsR,
        kRangeLR,
        kMomentary,
        kShortTerm,
        kSeriesCount
    };
    // Levels below this are recorded at it, so that silence does not make a mean minus infinity.
    static constexpr float kSilenceDb = -120.0f;
    static constexpr size_t kMostStretches = 4096;

    // One series over one stretch, in dBFS or dB.
    struct Span
    {
        float low = INFINITY, high = -INFINITY;
        double sum = 0;
    };
    struct Stretch
    {
        std::array<Span, kSeriesCount> series;
        int64_t blocks = 0;

        void add(const Stretch& other);
        double mean(SeriesIndex index) const { return series[index].sum / double(blocks); }
    };

    // loudness, when given, is read after every block for the momentary and short-term loudness.
    explicit PlotRecorder(double secondsPerBlock, const LoudnessCollector* loudness = nullptr);
    void onBlock(int64_t blockIndex, const MeterValues& meters) override;

    // Draws the recording; note, when not empty, is shown in red under the title (an input that
    // ended early says so on its picture). False with the reason in error when the picture
    // cannot be written.
    bool write(const std::string& path, const std::string& title, const std::string& note, std::string& error) const;

    const std::vector<Stretch>& stretches() const { return recorded; }
    int64_t blocksPerStretch() const { return stretchBlocks; }
    double secondsPerBlock() const { return blockSeconds; }
    int64_t blocks() const { return blockCount; }
    bool hasLoudness() const { return loudness != nullptr; }

private:
    Stretch& openStretch();
    void fold();

    double blockSeconds;
    const LoudnessCollector* loudness;
    int64_t stretchBlocks = 1;
    int64_t blockCount = 0;
    std::vector<Stretch> recorded;
};
