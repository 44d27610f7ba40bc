// The window's artwork as its user sees it: the real window drawn offscreen from the committed
// bitmaps, checked pixel by pixel.

#include "MeterWindowFixture.h"
#include "PngPixels.h"

#include <algorithm>
#include <cmath>

namespace
{
using MeterWindowArtwork = MeterWindowFixture;
using namespace ZodizedezWindowLayout;

constexpr size_t kReadoutBackdropView = 0, kLeftLampView = 2, kRightLampView = 3, kFirstRangeBarView = 13;
constexpr size_t kLinkButtonView = 23, kMonoButtonView = 24, kResetButtonView = 25;

// Near the transparent key (255, 0, 255): red and blue both more than 16 levels above green and
// within a third of each other. A tenth of the key blended into any colour of the window raises red
// and blue by about 25 against green, so even a faint fringe shows this way; no colour of the
// window's own does: its greys are bluish (red below green), its lamps, marks and bars have blue
// below green.
bool nearKey(const CColor& c)
{
    const int r = c.red, g = c.green, b = c.blue;
    return std::min(r, b) - g > 16 && std::abs(r - b) < std::max(r, b) / 3;
}

std::string rgb(const CColor& c)
{
    return (testing::Message() << "(" << int(c.red) << "," << int(c.green) << "," << int(c.blue) << ")").GetString();
}

// Row of the scale's tick for a level in dB below full scale, as the background draws it.
int32_t scaleRow(int32_t dB)
{
    const CRect& bar = kLevelBars[0].rect;
    return bar.top + int32_t(std::lround(dB * double(bar.height()) / 48));
}

// A run of adjacent columns holding ink, with the rows the ink spans.
struct InkRun
{
    int32_t left, right, top, bottom;
};

// The amber figures and ticks of a dynamic-range threshold, in the given columns, grouped into runs
// of adjacent columns: a blank column between two glyphs separates their runs.
std::vector<InkRun> thresholdInk(const PngPixels& background, int32_t left, int32_t right, int32_t tickRow)
{
    auto amber = [](const CColor& c) { return c.red > 100 && c.red - c.blue > 60; };
    std::vector<InkRun> runs;
    for (int32_t x = left; x <= right; ++x)
    {
        int32_t top = INT32_MAX, bottom = INT32_MIN;
        for (int32_t y = tickRow - 7; y <= tickRow + 6; ++y)
            if (amber(background.at(x, y)))
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (top == INT32_MAX)
            continue;
        if (!runs.empty() && runs.back().right == x - 1)
            runs.back() = {runs.back().left, x, std::min(runs.back().top, top), std::max(runs.back().bottom, bottom)};
        else
            runs.push_back({x, x, top, bottom});
    }
    return runs;
}

struct Hsv
{
    double hue; // degrees, -180 .. 180 (red at 0)
    double saturation, value; // 0..1
};

Hsv hsv(const CColor& c)
{
    const double r = c.red / 255.0, g = c.green / 255.0, b = c.blue / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), span = high - low;
    double hue = 0;
    if (span > 0)
        hue = high == r ? 60 * (g - b) / span : high == g ? 60 * (2 + (b - r) / span) : 60 * (4 + (r - g) / span);
    if (hue > 180)
        hue -= 360;
    return {hue, high > 0 ? span / high : 0, high};
}
} // namespace

TEST_F(MeterWindowArtwork, NoPixelNearTheTransparentKeyWithEveryControlInEitherState)
{
    for (bool on : {false, true})
    {
        SCOPED_TRACE(on ? "Link and Mono on, lamps lit, Reset pressed" : "buttons off, lamps dark");
        setLink(on);
        effect->setParameter(kParamMono, float(on), true, false);
        countingMeter->pinnedReadings = {{kMeterSilenceL, float(on)}, {kMeterSilenceR, float(on)}};
        open();
        control(kResetButtonView)->setValue(float(on));
        editor->draw(nullptr);
        for (size_t shown : {kReadoutBackdropView, kLeftLampView, kRightLampView, kLinkButtonView, kMonoButtonView,
                              kResetButtonView})
            ASSERT_EQ(control(shown)->getValue(), float(on)) << "control " << shown;
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x)
            {
                const CColor c = window.getPixel(x, y);
                ASSERT_FALSE(nearKey(c)) << rgb(c) << " at " << x << "," << y;
            }
        editor->close();
    }
}

TEST_F(MeterWindowArtwork, AtZeroCorrelationThePointerStandsOnTheCentreMark)
{
    play(silence(), 0.5);
    ASSERT_EQ(effect->getMeter(kMeterCorrelation), 0.5f);
    open();
    editor->draw(nullptr);
    const PngPixels background(PngPixels::bitmapPath(kBackground));
    const PngPixels pointer(PngPixels::bitmapPath(kCorrelationScale));
    const CRect& scale = kLineMeters.back().placement.rect;
    const int32_t row = (scale.top + scale.bottom) / 2;
    std::vector<int32_t> markColumns, pointerColumns;
    for (int32_t x = scale.left; x < scale.right; ++x)
    {
        if (background.at(x, row) != background.at(scale.left, row)) // the mark stands out of the well
            markColumns.push_back(x);
        if (window.getPixel(x, row) == pointer.at(0, 0))
            pointerColumns.push_back(x);
    }
    ASSERT_EQ(markColumns.size(), 1u);
    EXPECT_EQ(pointerColumns, markColumns);
}

// The panel prints each button's and lamp's legend once, under it; the faces carry only their
// lamp. Inside a face's rim the lamp is one run of ink on each row it crosses, where a word would
// leave several runs, split by the gaps between its letters.
TEST_F(MeterWindowArtwork, ButtonAndLampFacesCarryNoLettering)
{
    struct SFace
    {
        int32_t bitmap, frames;
    };
    constexpr int32_t kRim = 4;
    const auto ink = [](const CColor& face, const CColor& c) {
        return std::max({std::abs(c.red - face.red), std::abs(c.green - face.green), std::abs(c.blue - face.blue)}) > 24;
    };
    for (const SFace& face : {SFace{kLinkButton, 2}, SFace{kMonoButton, 2}, SFace{kResetButton, 2}, SFace{kSilenceLamp, 2}})
    {
        const PngPixels bitmap(PngPixels::bitmapPath(face.bitmap));
        ASSERT_TRUE(bitmap.loaded()) << face.bitmap;
        const int32_t frameHeight = bitmap.height() / face.frames;
        for (int32_t frame = 0; frame < face.frames; ++frame)
        {
            const int32_t top = frame * frameHeight;
            const CColor faceColour = bitmap.at(kRim, top + kRim);
            for (int32_t y = top + kRim; y < top + frameHeight - kRim; ++y)
            {
                int32_t runs = 0;
                for (int32_t x = kRim; x < bitmap.width() - kRim; ++x)
                    runs += ink(faceColour, bitmap.at(x, y)) && !ink(faceColour, bitmap.at(x - 1, y)) ? 1 : 0;
                EXPECT_LE(runs, 1) << "bitmap " << face.bitmap << " frame " << frame << " row " << y - top;
            }
        }
    }
}

// Each threshold figure beside the dynamic-range well: a one-row minus clear of its tick, a blank
// column, then digits at least 6 rows high.
TEST_F(MeterWindowArtwork, TheThresholdFiguresReadAtOneToOne)
{
    const PngPixels background(PngPixels::bitmapPath(kBackground));
    for (int32_t dB : {8, 14})
        for (bool leftSide : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "-" << dB << (leftSide ? " left" : " right"));
            const int32_t tickRow = scaleRow(dB);
            // Between a level well and the dynamic-range well, read from the tick inwards.
            std::vector<InkRun> runs = leftSide ? thresholdInk(background, 58, 81, tickRow)
                                                : thresholdInk(background, 130, 152, tickRow);
            if (!leftSide)
                std::reverse(runs.begin(), runs.end());
            ASSERT_GE(runs.size(), 3u);
            const InkRun tick = runs.front(), minus = leftSide ? runs[1] : runs.back();
            const std::vector<InkRun> digits(runs.begin() + (leftSide ? 2 : 1), runs.end() - (leftSide ? 0 : 1));
            EXPECT_EQ(std::pair(tick.top, tick.bottom), std::pair(tickRow, tickRow));
            EXPECT_EQ(std::pair(minus.top, minus.bottom), std::pair(tickRow, tickRow)) << "a one-row minus";
            EXPECT_LE(minus.right - minus.left + 1, 4);
            EXPECT_GE(leftSide ? minus.left - tick.right - 1 : tick.left - minus.right - 1, 2)
                << "blank columns between tick and minus";
            int32_t top = INT32_MAX, bottom = INT32_MIN;
            for (const InkRun& digit : digits)
            {
                top = std::min(top, digit.top);
                bottom = std::max(bottom, digit.bottom);
            }
            EXPECT_GE(bottom - top + 1, 6) << "digit height";
        }
}

TEST_F(MeterWindowArtwork, TheRangeWellHasTheSameRimOnEverySideInBothLayouts)
{
    for (bool link : {false, true})
    {
        SCOPED_TRACE(link ? "linked" : "per channel");
        setLink(link);
        open();
        editor->draw(nullptr);
        const CPoint centre{105, 367};
        const CColor inside = window.getPixel(centre.h, centre.v);
        auto rim = [&](int32_t dx, int32_t dy) {
            CPoint at = centre;
            auto step = [&] { at = {at.h + dx, at.v + dy}; };
            while (window.getPixel(at.h, at.v) == inside)
                step();
            const CColor edge = window.getPixel(at.h, at.v);
            int32_t width = 0;
            for (; window.getPixel(at.h, at.v) == edge; step())
                ++width;
            return std::pair{edge, width};
        };
        const auto left = rim(-1, 0);
        EXPECT_EQ(left.second, 2);
        for (auto [dx, dy] : {std::pair{1, 0}, {0, -1}, {0, 1}})
            EXPECT_EQ(rim(dx, dy), left) << "direction " << dx << "," << dy;
        editor->close();
    }
}

// The PEAK boxes end at column 64 and start at 148; the read-out backdrop stands between them.
TEST_F(MeterWindowArtwork, TheRangeReadoutBackdropMeetsThePeakBoxesLinkedAndClearsThemEquallyPerChannel)
{
    const PngPixels backdrop(PngPixels::bitmapPath(kRangeReadoutBackdrop));
    const int32_t row = 109;
    for (bool link : {false, true})
    {
        SCOPED_TRACE(link ? "linked" : "per channel");
        setLink(link);
        open();
        editor->draw(nullptr);
        auto at = [&](int32_t x) { return window.getPixel(x, row); };
        const CColor leftBox = at(27), rightBox = at(149); // beside their read-outs' text
        EXPECT_EQ(at(64), leftBox) << "the left box keeps its last column";
        if (link)
        {
            const CColor grey = backdrop.at(10, 27 + row - kBitmapDisplays[0].rect.top);
            EXPECT_EQ(at(65), grey);
            EXPECT_EQ(at(147), grey) << "no gap before the right box";
        }
        else
        {
            int32_t leftGap = 0, rightGap = 0;
            while (at(65 + leftGap) != leftBox)
                ++leftGap;
            while (at(147 - rightGap) != rightBox)
                ++rightGap;
            EXPECT_GE(leftGap, 1);
            EXPECT_EQ(leftGap, rightGap);
        }
        EXPECT_EQ(at(148), rightBox);
        editor->close();
    }
}

// Over the black backdrop the blend's weights add up to no less than three quarters, so a colour
// between two of the bitmaps is at most three quarters as bright as they are. At full brightness
// they keep it at least 0.72 bright and saturated; dimmer ones make the fade olive and brown.
TEST_F(MeterWindowArtwork, TheRangeBarFadesThroughCleanBrightColours)
{
    const struct
    {
        float decibels;
        double hueLow, hueHigh;
        const char* colour;
    } kFade[] = {
        {14, 90, 150, "green"}, {12.5f, 60, 100, "yellow-green"}, {11, 40, 65, "yellow"},
        {9.5f, 10, 40, "orange"}, {8, -12, 10, "red"},
    };
    for (bool link : {false, true})
        for (const auto& shade : kFade)
        {
            SCOPED_TRACE(testing::Message() << shade.decibels << " dB " << (link ? "linked" : "per channel"));
            const float range = std::pow(10.0f, shade.decibels / 20);
            countingMeter->pinnedReadings = {
                {kMeterDynamicRangeL, range}, {kMeterDynamicRangeR, range}, {kMeterDynamicRangeLR, range},
                {kMeterPeakSmoothL, 1.0f},    {kMeterPeakSmoothR, 1.0f},    {kMeterPeakSmoothMax, 1.0f}};
            setLink(link);
            open();
            editor->draw(nullptr);
            for (size_t bar = kFirstRangeBarView; bar < kFirstRangeBarView + 3; ++bar)
            {
                const CRect& shown = view(bar)->getViewSize();
                if (shown.isEmpty())
                    continue;
                const CColor c = window.getPixel(shown.left + shown.width() / 2, 150);
                const Hsv seen = hsv(c);
                SCOPED_TRACE(rgb(c));
                EXPECT_GE(seen.value, 0.72) << shade.colour;
                EXPECT_GE(seen.saturation, 0.75) << shade.colour;
                EXPECT_GE(seen.hue, shade.hueLow) << shade.colour;
                EXPECT_LE(seen.hue, shade.hueHigh) << shade.colour;
            }
            editor->close();
        }
}
