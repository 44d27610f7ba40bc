// --snapshot and --snapshot-every as a user runs them: the pictures' pixels against the window's
// own bitmap files, the series' numbering along the audio, and the ways it can fail.
#include "PngPixels.h"
#include "ToolRunner.h"
#include "WindowSnapshots.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace
{
// The level bars' columns and the strips they show; the scale runs from y 126 (0 dB) to 607.
struct LevelBar
{
    // The bar's first column and width in the window, and the number of the strip bitmap it draws
    // from.
    int32_t left, width, strip;
};
const LevelBar kLevelBars[] = {{35, 5, 1002}, {170, 5, 1002}, {42, 14, 1003}, {155, 14, 1003}};
constexpr int32_t kScaleTop = 126, kScaleBottom = 607;

// True when the bar's middle column shows its strip at this row of the scale.
bool litAt(const PngPixels& window, const LevelBar& bar, int32_t y)
{
    // Loaded from the tool's bitmap folder each time it is called.
    const PngPixels strip(PngPixels::bitmapPath(bar.strip));
    // The strip is drawn with its row 0 at the scale's top, so window row y corresponds to strip
    // row y - 126.
    return window.at(bar.left + bar.width / 2, y) == strip.at(bar.width / 2, y - kScaleTop);
}
} // namespace

class WindowSnapshot : public ToolFixture
{
};

TEST_F(WindowSnapshot, AFullScaleSineLightsEveryLevelBarFromTheTopOfTheScale)
{
    // "gain -n 0" normalises the sine so that its peak is at 0 dBFS.
    const std::string sine = synth("sine.wav", "-r 44100 -c 2 -b 32 -e floating-point", "5 sine 997 gain -n 0");
    const std::string picture = path("meter.png");
    const ToolOutput output = analyze("--snapshot " + quote(picture) + " " + quote(sine));
    ASSERT_EQ(output.status, 0) << output.err;
    EXPECT_NE(output.out.find("window snapshot  " + picture + "\n"), std::string::npos) << output.out;
    const PngPixels window(picture);
    ASSERT_TRUE(window.loaded());
    ASSERT_EQ(window.width(), 211);
    ASSERT_EQ(window.height(), 776);
    for (const LevelBar& bar : kLevelBars)
    {
        SCOPED_TRACE(bar.left);
        // Lit at both ends of the scale and not above it: full scale fills the bar exactly to the
        // 0 dB row.
        EXPECT_TRUE(litAt(window, bar, kScaleTop));
        EXPECT_TRUE(litAt(window, bar, kScaleBottom));
        EXPECT_FALSE(litAt(window, bar, kScaleTop - 1)) << "lit above 0 dB";
    }
}

TEST_F(WindowSnapshot, TheSeriesTakesOnePicturePerStepOfAudioNumberedFromOne)
{
    // Two seconds of silence, then two of a sine: the pictures must follow the audio's time.
    const std::string file = synth("late.wav", "-r 44100 -c 2 -b 16", "2 sine 997 pad 2 0");
    struct Case
    {
        const char* seconds;
        int32_t pictures;
    };
    // The counts fit picture n falling at n steps into the 4 s: 1 s gives 4, 0.5 s gives 8, 3 s
    // fits once and 5 s not at all.
    for (const Case& step : {Case{"1", 4}, Case{"0.5", 8}, Case{"3", 1}, Case{"5", 0}})
    {
        SCOPED_TRACE(step.seconds);
        const std::string dir = path(std::string("series-") + step.seconds);
        const ToolOutput output = analyze(std::string("--snapshot-every ") + step.seconds + " " + quote(dir) + " " +
                                          quote(file));
        ASSERT_EQ(output.status, 0) << output.err;
        int32_t found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            found += entry.path().extension() == ".png";
        EXPECT_EQ(found, step.pictures);
        for (int32_t n = 1; n <= step.pictures; ++n)
        {
            char name[32];
            // Numbers are padded to four digits and start at 1.
            std::snprintf(name, sizeof name, "/kelvaro-%04d.png", n);
            EXPECT_TRUE(std::filesystem::exists(dir + name)) << name;
        }
        // The "window snapshots N," summary is checked only when more than one picture was taken.
        if (step.pictures > 1)
        {
            EXPECT_NE(output.out.find("window snapshots " + std::to_string(step.pictures) + ", "), std::string::npos)
                << output.out;
        }
    }
    const std::string seconds = path("series-1");
    // With 1 s steps, picture 2 falls where the silence ends and picture 3 a second into the sine.
    const PngPixels silent(seconds + "/kelvaro-0002.png"), playing(seconds + "/kelvaro-0003.png");
    EXPECT_FALSE(litAt(silent, kLevelBars[0], kScaleBottom)) << "the sine shown before it began";
    EXPECT_TRUE(litAt(playing, kLevelBars[0], kScaleBottom));
}

TEST_F(WindowSnapshot, RefusesWhatItCannotDrawAndSaysWhy)
{
    const std::string sine = synth("sine.wav", "-r 44100 -c 2 -b 16", "1 sine 997");
    // A plain file, so a folder cannot be created inside it.
    std::ofstream(path("a-file")) << "not a folder\n";
    struct Case
    {
        std::string arguments;
        int status;
        std::string message;
    };
    // The cases expect status 2 for wrong arguments and 1 for files or folders that cannot be read
    // or written; each must also print its reason.
    const Case cases[] = {
        {"--snapshot s.png " + quote(sine) + " " + quote(sine), 2, "give a single file"},
        {"--snapshot-every 1 d " + quote(sine) + " " + quote(sine), 2, "give a single file"},
        {"--snapshot-every 0 d", 2, "--snapshot-every takes a number of seconds"},
        {"--snapshot-every soon d", 2, "--snapshot-every takes a number of seconds"},
        {"--snapshot-every 1", 2, "needs a value"},
        {"--resources " + quote(path("none")) + " --snapshot " + quote(path("s.png")), 1,
         "the bitmap folder " + path("none") + " does not exist"},
        {"--resources " + quote(folder.string()) + " --snapshot " + quote(path("s.png")), 1, "has no bmp01000.png"},
        {"--snapshot " + quote(path("none/s.png")) + " " + quote(sine), 1,
         "cannot write the window snapshot " + path("none/s.png")},
        {"--snapshot-every 1 " + quote(path("a-file/series")) + " " + quote(sine), 1,
         "cannot create the snapshot folder " + path("a-file/series")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        const ToolOutput output = analyze(c.arguments);
        EXPECT_EQ(output.status, c.status);
        EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
        // No case may leave the snapshot file behind.
        EXPECT_FALSE(std::filesystem::exists(path("s.png")));
    }
}

TEST_F(WindowSnapshot, ASeriesDenserThanTheBlocksOrTooLongIsRefusedBeforeAnyPicture)
{
    const std::string sine = synth("sine.wav", "-r 44100 -c 2 -b 16", "10 sine 997");
    // At 8 kHz one frame a block allows a step of 0.001 s, but 101 s of it would be 101,000 pictures.
    const std::string longFile = synth("long.wav", "-r 8000 -c 1 -b 16", "101 sine 997");
    struct Case
    {
        std::string arguments, message;
    };
    // One block is 512 / 44100 = 0.01161 s, which the message rounds up to 0.0117 s. With --block
    // 1 at 8 kHz a block is 0.000125 s, so a 0.001 s step is allowed, but 101 s / 0.001 s is
    // 101000 pictures.
    const Case cases[] = {
        {"--snapshot-every 0.001 " + quote(path("dense")) + " " + quote(sine),
         "--snapshot-every 0.001 s is shorter than one block (512 frames, 0.01161 s at 44100 Hz): give at least 0.0117 s"},
        {"--block 1 --snapshot-every 0.001 " + quote(path("dense")) + " " + quote(longFile),
         "would take 101000 pictures of this 101.0 s input, more than the 100000 a series may have"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        const ToolOutput output = analyze(c.arguments);
        EXPECT_EQ(output.status, 1);
        EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
        // The folder must be there and empty: the refusal comes before any picture is written.
        EXPECT_TRUE(std::filesystem::is_empty(path("dense")));
    }
}

TEST_F(WindowSnapshot, ANewSeriesReplacesTheOlderOneAndLeavesOtherFilesAlone)
{
    const std::string file = synth("two.wav", "-r 44100 -c 2 -b 16", "2 sine 997");
    const std::string dir = path("frames");
    std::filesystem::create_directory(dir);
    // 0001, 0009 and the five-digit 00123 have the form of series names; "notes" and cover.png do
    // not.
    for (const char* name : {"kelvaro-0001.png", "kelvaro-0009.png", "kelvaro-00123.png", "kelvaro-notes.png", "cover.png"})
        std::ofstream(dir + "/" + name) << "older\n";
    const ToolOutput output = analyze("--snapshot-every 1 " + quote(dir) + " " + quote(file));
    ASSERT_EQ(output.status, 0) << output.err;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    // The older series is removed in full, including 0009 and 00123, which the new one does not
    // reuse. Files outside the naming pattern stay.
    EXPECT_EQ(names, (std::set<std::string>{"kelvaro-0001.png", "kelvaro-0002.png", "kelvaro-notes.png", "cover.png"}));
    // kelvaro-0001.png must now load as a PNG, so the new picture has replaced the text file.
    EXPECT_TRUE(PngPixels(dir + "/kelvaro-0001.png").loaded()) << "the older file, not a picture";
}

TEST(WindowSnapshotNames, SortInOrderForAnyCount)
{
    for (int64_t planned : {int64_t(3), int64_t(9999), int64_t(10000), int64_t(100000)})
    {
        SCOPED_TRACE(planned);
        std::vector<std::string> names;
        // First, a tenth of the way, halfway and last, so names are compared across a change in
        // the number of digits.
        for (int64_t number : {int64_t(1), planned / 10 + 1, planned / 2 + 1, planned})
            names.push_back(WindowSnapshots::seriesPath("d", number, planned));
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        // Equal lengths mean the padding width follows the planned count, so plain string order
        // matches numeric order even at 100000.
        EXPECT_EQ(names.front().size(), names.back().size());
        // The widest names must still be recognised as series names when an older series is
        // cleared.
        EXPECT_TRUE(WindowSnapshots::isSeriesName(std::filesystem::path(names.back()).filename().string()));
    }
}
