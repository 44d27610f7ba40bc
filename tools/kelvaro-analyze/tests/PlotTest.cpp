// --plot's pixels: what a column that covers many blocks shows, and levels at full scale and over.
#include "PlotRecorder.h"
#include "PngPixels.h"
#include "ToolRunner.h"

#include <cmath>

namespace
{
// The level panel's geometry as drawn: -60 dBFS at y 420, the top of the scale (+6 dBFS unless
// the levels go higher) at y 56; the time axis from x 78 to 1010.
constexpr double kPanelTop = 56, kPanelBottom = 420, kFloorDb = -60, kTopDb = 6;
constexpr int32_t kPlotLeft = 78;

int32_t rowOf(double db)
{
    return int32_t(std::lround(kPanelBottom - (kPanelBottom - kPanelTop) * (db - kFloorDb) / (kTopDb - kFloorDb)));
}

float linear(double db)
{
    return float(std::pow(10.0, db / 20.0));
}

// Peak left (dark blue) drawn solid, or its pale band.
bool solidPeakLeft(const CColor& c)
{
    return c.blue > 140 && c.red < 90 && c.green < 110;
}
bool palePeakLeft(const CColor& c)
{
    return c.blue > c.red + 25 && c.red > 150;
}

// Whether a pixel matching within rows [from, to] of column x.
bool anyInRows(const PngPixels& plot, int32_t x, int32_t from, int32_t to, bool (*matches)(const CColor&))
{
    for (int32_t y = from; y <= to; ++y)
        if (matches(plot.at(x, y)))
            return true;
    return false;
}
} // namespace

class Plot : public ToolFixture
{
protected:
    // Blocks whose left peak follows dbOfBlock; the other levels are silent, so only that series
    // is drawn in the level panel.
    std::string draw(int64_t blocks, double (*dbOfBlock)(int64_t))
    {
        PlotRecorder recorder(512.0 / 44100.0);
        MeterValues meters{};
        for (int64_t block = 0; block < blocks; ++block)
        {
            meters[kMeterPeakL] = linear(dbOfBlock(block));
            recorder.onBlock(block, meters);
        }
        std::string error;
        EXPECT_TRUE(recorder.write(path("plot.png"), "test", "", error)) << error;
        return path("plot.png");
    }
};

TEST_F(Plot, AColumnOfManyBlocksShowsTheirRangeAndTheirMeanNotTheirMaximum)
{
    // 20,000 blocks over 932 columns: about 21 a column, alternating between -6 and -40 dBFS.
    const PngPixels plot(draw(20000, [](int64_t block) { return block % 2 == 0 ? -6.0 : -40.0; }));
    ASSERT_TRUE(plot.loaded());
    for (int32_t x : {kPlotLeft + 100, kPlotLeft + 500, kPlotLeft + 900})
    {
        SCOPED_TRACE(x);
        EXPECT_TRUE(anyInRows(plot, x, rowOf(-40) - 2, rowOf(-40) + 2, palePeakLeft)) << "the band reaches the low";
        EXPECT_TRUE(anyInRows(plot, x, rowOf(-6) - 2, rowOf(-6) + 2, palePeakLeft)) << "and the high";
        EXPECT_TRUE(anyInRows(plot, x, rowOf(-23) - 2, rowOf(-23) + 2, solidPeakLeft)) << "the mean";
        EXPECT_FALSE(anyInRows(plot, x, rowOf(-6) - 3, rowOf(-6) + 3, solidPeakLeft)) << "the maximum as the line";
    }
}

TEST_F(Plot, LevelsAtAndAboveFullScaleAreDrawnBelowTheTopOfThePanel)
{
    struct Case
    {
        double db;
        int32_t row;
    };
    const Case cases[] = {{0.0, rowOf(0)}, {3.0, rowOf(3)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.db);
        static double level;
        level = c.db;
        const PngPixels plot(draw(500, [](int64_t) { return level; }));
        EXPECT_GT(c.row, int32_t(kPanelTop) + 3) << "on the frame, hidden";
        EXPECT_TRUE(anyInRows(plot, kPlotLeft + 400, c.row - 1, c.row + 1, solidPeakLeft));
    }
}
