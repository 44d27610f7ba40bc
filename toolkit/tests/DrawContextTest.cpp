// The drawing context as the back end sees it: what reaches the painter, in which order, with
// which font, and where aligned text lands, measured with metrics the test chooses.
#include "CClockSystem.h"
#include "CDrawContext.h"
#include "CWindow.h"
#include "Painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Fixed metrics: ascent 9 and descent 3, and every string measures 30 wide. The expected
// placements can then be computed by hand.
constexpr FontExtents kExtents{9, 3};
constexpr double kStringWidth = 30;

// The log is separate from the painter and the window. It therefore also records the painter's
// destruction ("finished") and the window's flush, which happen after the context is gone.
struct PainterLog
{
    std::vector<std::string> calls;
    double textX = 0;
    double textBaseline = 0;
    FontChoice textFont;
    CColor textColour;
};

// Produces entries such as "fill 10,20,110,40", so a whole call sequence compares as one vector.
std::string describe(const char* call, const CRect& rect)
{
    return std::string(call) + " " + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

class RecordingPainter : public Painter
{
public:
    explicit RecordingPainter(PainterLog& log) : log(log) {}
    // Logging on destruction shows where the painter's lifetime ends relative to the window flush.
    ~RecordingPainter() override { log.calls.push_back("finished"); }

    void fillRect(const CRect& rect, const CColor&) override { log.calls.push_back(describe("fill", rect)); }
    void frameRect(const CRect& rect, const CColor&) override { log.calls.push_back(describe("frame", rect)); }
    void clear(const CColor&) override { log.calls.push_back("clear"); }
    FontExtents getFontExtents(const FontChoice&) override { return kExtents; }
    double getStringWidth(const char*, const FontChoice&) override { return kStringWidth; }
    void drawString(const char* text, double x, double baseline, const FontChoice& font, const CColor& colour) override
    {
        log.calls.push_back(std::string("text ") + text);
        log.textX = x;
        log.textBaseline = baseline;
        log.textFont = font;
        log.textColour = colour;
    }
    // Only the first rectangle is logged, which is all the single-rectangle clips in these tests
    // need.
    void saveClip(const CRect* rects, size_t) override { log.calls.push_back(describe("clip", rects[0])); }
    void restoreClip() override { log.calls.push_back("unclip"); }
    void drawImage(PixelImage&, const CRect& rect, const CPoint&, uint8_t) override
    {
        log.calls.push_back(describe("image", rect));
    }

private:
    PainterLog& log;
};

// A window whose surface the test's painter draws on; without a surface it hands out none.
class RecordingWindow : public CWindow
{
public:
    RecordingWindow(PainterLog& log, bool hasSurface) : CWindow(clock), log(log), hasSurface(hasSurface) {}

    std::unique_ptr<Painter> createPainter() override
    {
        // Without a surface, createPainter returns null, and the context then has nothing to draw
        // on.
        return hasSurface ? std::make_unique<RecordingPainter>(log) : nullptr;
    }
    void flush() override { log.calls.push_back("window flushed"); }
    // A fixed 200 by 100 size.
    int32_t getWidth() const override { return 200; }
    int32_t getHeight() const override { return 100; }

private:
    CClockSystem clock;
    PainterLog& log;
    bool hasSurface;
};

struct DrawContextOnABackEnd : testing::Test
{
    PainterLog log;
    // true gives every test in the fixture a painter to record.
    RecordingWindow window{log, true};
};
} // namespace

TEST_F(DrawContextOnABackEnd, AlignedTextIsPlacedFromTheBackEndsMetricsInsideItsClip)
{
    const CRect rect(10, 20, 110, 40);
    // The baseline centres ascent over descent: 20 + (20 + 9 - 3) / 2.
    constexpr double kBaseline = 33;
    const struct
    {
        TextAlignment alignment;
        double x;
    } cases[] = {{kAlignLeft, 10}, {kAlignCenter, 10 + (100 - kStringWidth) / 2}, {kAlignRight, 110 - kStringWidth}};
    for (const auto& c : cases)
    {
        // The log is reset so each alignment's call sequence is checked on its own.
        log = {};
        {
            // The inner block ends the context, which ends the painter and then flushes the
            // window. That is why "finished" precedes "window flushed".
            CDrawContext context(nullptr, &window);
            // true asks for the background fill, which comes first and lies outside the clip.
            context.drawString("-12.5", rect, true, c.alignment);
        }
        EXPECT_DOUBLE_EQ(log.textX, c.x) << "alignment " << c.alignment;
        EXPECT_DOUBLE_EQ(log.textBaseline, kBaseline) << "alignment " << c.alignment;
        const std::vector<std::string> expected{describe("fill", rect), describe("clip", rect), "text -12.5", "unclip",
                                                "finished", "window flushed"};
        EXPECT_EQ(log.calls, expected) << "alignment " << c.alignment;
    }
}

TEST_F(DrawContextOnABackEnd, TextReachesThePainterInTheChosenStandardFontFaceAndColour)
{
    const CColor amber{255, 190, 0, 255};
    {
        CDrawContext context(nullptr, &window);
        context.setFont(kFontSmall, 0, kFaceBold);
        context.setFontColor(amber);
        context.drawString("Mono", CRect(0, 0, 50, 12), false, kAlignLeft);
    }
    // The painter receives the pixel size of the standard font, not the kFontSmall constant.
    EXPECT_EQ(log.textFont.size, standardFontSize(kFontSmall));
    EXPECT_EQ(log.textFont.face, kFaceBold);
    EXPECT_EQ(log.textColour, amber);
    EXPECT_EQ(log.calls.front(), describe("clip", CRect(0, 0, 50, 12))) << "a transparent string fills nothing";
}

TEST_F(DrawContextOnABackEnd, EmptyRectanglesNeverReachThePainter)
{
    {
        CDrawContext context(nullptr, &window);
        // Zero width, then zero height, then right smaller than left. No call reaches the painter,
        // yet the painter is still created and finished and the window still flushed.
        context.fillRect(CRect(5, 5, 5, 9));
        context.drawRect(CRect(5, 5, 9, 5));
        context.drawString("x", CRect(5, 5, 4, 9), true, kAlignLeft);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"finished", "window flushed"}));
}

TEST(DrawContextWithoutASurface, DrawsNothingMeasuresNothingAndFlushesNothing)
{
    PainterLog log;
    // false means createPainter returns null.
    RecordingWindow window(log, false);
    {
        CDrawContext context(nullptr, &window);
        context.fillRect(CRect(0, 0, 10, 10));
        context.drawString("x", CRect(0, 0, 10, 10), true, kAlignLeft);
        context.saveClip(CRect(0, 0, 10, 10));
        context.restoreClip();
        // With no painter to measure with, the string width is 0.
        EXPECT_EQ(context.getStringWidth("x"), 0);
    }
    // Even the flush is skipped: nothing at all is logged.
    EXPECT_TRUE(log.calls.empty());
}
