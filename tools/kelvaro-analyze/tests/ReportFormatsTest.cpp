// The JSON, CSV and PNG forms of a result, and the demonstration programme's readings.
#include "DrawingShutdown.h"
#include "FileAnalysis.h"
#include "JsonFields.h"
#include "Reports.h"
#include "ToolRunner.h"

#include <cairo.h>

#include <memory>

namespace
{
// Registered as a global environment, its TearDown runs once after every test in the binary,
// releasing the drawing caches only when no later test can draw.
struct DrawingCaches : ::testing::Environment
{
    void TearDown() override { releaseDrawingCaches(); }
};
// googletest takes ownership of the environment; the pointer is kept only so that the registration
// runs during static initialisation.
const auto* const drawingCaches = ::testing::AddGlobalTestEnvironment(new DrawingCaches);
} // namespace

class ReportFormats : public ToolFixture
{
protected:
    // 1.01 s at 44100 Hz: 87 blocks of 512 frames, the last one 509 frames long.
    std::string shortFile()
    {
        // Each sox sine becomes one channel, and the remix scales the first by 0.5 and the second
        // by 0.25. That gives the -6.0 and -12.0 peak readouts checked below. 1.01 × 44100 = 44541
        // frames.
        return synth("short.wav", "-r 44100 -c 2 -b 32 -e floating-point", "1.01 sine 997 sine 250 remix 1v0.5 2v0.25");
    }

    // The short file's plot as drawn and written, read back from its PNG (null when it is not one).
    using Picture = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Picture plotOfShortFile()
    {
        AnalyzeOptions options;
        options.plotPath = path("plot.png");
        // analyseInput runs in this process, not through the tool's command line, so its error
        // comes back as text, and "" means it succeeded.
        EXPECT_EQ(analyseInput(shortFile(), options).error, "");
        // On failure, cairo returns a surface in an error state rather than null. The status check
        // turns that into an empty pointer, so tests can assert it is not null.
        Picture image(cairo_image_surface_create_from_png(options.plotPath.c_str()), &cairo_surface_destroy);
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
            image.reset();
        return image;
    }
};

TEST_F(ReportFormats, JsonCarriesEveryMeterBitExactAndTheReadoutsVerbatim)
{
    AnalyzeOptions options;
    const AnalysisResult result = analyseInput(shortFile(), options);
    ASSERT_EQ(result.error, "");
    const std::string json = jsonReport(result);

    // The whole report is a single line.
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(jsonString(json, "file"), result.name);
    for (const char* key : {"\"sample_rate\":44100", "\"channels\":2", "\"frames\":44541", "\"block\":512",
                            "\"summary\":{\"peak_dbfs\":"})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    // Compared as float vectors with ==, the JSON numbers must read back to exactly the same
    // floats the meters held.
    EXPECT_EQ(jsonFloats(json, "meters"), std::vector<float>(result.readings.linear.begin(), result.readings.linear.end()));
    EXPECT_EQ(jsonFloats(json, "positions"),
              std::vector<float>(result.readings.positions.begin(), result.readings.positions.end()));
    // Each JSON readout key is paired with the index of the meter whose display text it must
    // repeat character for character.
    const std::pair<const char*, int32_t> readouts[] = {
        {"peak_left", 6}, {"peak_right", 7}, {"rms_left", 2}, {"rms_right", 3},
        {"dr_left", 10},  {"dr_right", 12},  {"dr_combined", 14}, {"correlation", 18}};
    for (auto [key, meter] : readouts)
        EXPECT_EQ(jsonString(json, key), result.readings.texts[size_t(meter)]) << key;
    // 20·log10 0.5 = -6.02 and 20·log10 0.25 = -12.04 dBFS, shown to one decimal place.
    EXPECT_EQ(jsonString(json, "peak_left"), "-6.0");
    EXPECT_EQ(jsonString(json, "peak_right"), "-12.0");
}

TEST_F(ReportFormats, JsonEscapesFileNamesAndWritesNullForMissingFigures)
{
    // A result marked measured but holding no readings, so every level figure is missing.
    AnalysisResult result;
    result.measured = true;
    result.name = "a \"quoted\"\\name\n\xff.wav";
    const std::string json = jsonReport(result);
    // The quote, backslash and newline are escaped, and the byte 0xFF, which is not valid UTF-8,
    // is written as U+FFFD.
    EXPECT_NE(json.find(R"("file":"a \"quoted\"\\name\n\ufffd.wav")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("peak_dbfs":null)"), std::string::npos);
    EXPECT_NE(json.find(R"("dr_median_db":null)"), std::string::npos);
}

TEST_F(ReportFormats, TraceHasOneLinePerBlockEndingAtTheFinalReadings)
{
    AnalyzeOptions options;
    options.tracePath = path("trace.csv");
    const AnalysisResult result = analyseInput(shortFile(), options);
    ASSERT_EQ(result.error, "");
    const std::vector<std::string> rows = lines(readFile(options.tracePath));
    // One header row plus one row for each of the 87 blocks.
    ASSERT_EQ(rows.size(), 88u);
    EXPECT_EQ(rows[0], "block,time_s,peak_left,peak_right,rms_left,rms_right,rms_hold_left,rms_hold_right,"
                       "all_time_peak_left,all_time_peak_right,peak_hold_left,peak_hold_right,dr_left,peak_smooth_left,"
                       "dr_right,peak_smooth_right,dr_combined,peak_smooth_max,silence_left,silence_right,correlation");
    // Each row's time is the end of its block: 512 / 44100 = 0.011610 s.
    EXPECT_EQ(rows[1].substr(0, 11), "0,0.011610,") << "each block at its end: 512 frames";
    // The last block ends at 44541 / 44100 = 1.010000 s.
    EXPECT_EQ(rows[87].substr(0, 12), "86,1.010000,") << "the last, shorter block ends with the file";
    // substr(12) drops "86,1.010000,", and the remaining fields are wrapped as a JSON array so
    // jsonFloats can read them back for a bit-exact comparison.
    const std::vector<float> last = jsonFloats("\"row\":[" + rows[87].substr(12) + "]", "row");
    EXPECT_EQ(last, std::vector<float>(result.readings.linear.begin(), result.readings.linear.end()));
}

TEST_F(ReportFormats, UnwritableTraceOrPlotIsAnErrorOfThatInput)
{
    for (bool plot : {false, true})
    {
        AnalyzeOptions options;
        (plot ? options.plotPath : options.tracePath) = path("no-such-folder/out");
        // An empty input name runs the demonstration programme. The unwritable output alone must
        // fail it, and its error must name the folder.
        const AnalysisResult result = analyseInput("", options);
        EXPECT_NE(result.error.find("no-such-folder"), std::string::npos) << result.error;
    }
}

TEST_F(ReportFormats, PlotIsAPictureWithDrawnCurves)
{
    const Picture picture = plotOfShortFile();
    ASSERT_NE(picture, nullptr) << "the plot is not a PNG";
    cairo_surface_t* image = picture.get();
    EXPECT_EQ(cairo_image_surface_get_width(image), 1200);
    EXPECT_EQ(cairo_image_surface_get_height(image), 760);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int coloured = 0;
    for (int y = 0; y < 760; ++y)
        for (int x = 0; x < 1200; ++x)
        {
            const unsigned char* p = pixels + y * stride + x * 4;
            // Cairo stores each pixel as 32-bit ARGB in native byte order, so on a little-endian
            // machine p[0] is blue and p[2] red. Greys have the two equal.
            coloured += std::abs(int(p[0]) - int(p[2])) > 60; // blue, red, orange or green, not grey
        }
    EXPECT_GT(coloured, 2000);
}

TEST_F(ReportFormats, PlotDrawsTheMomentaryLoudnessAlongTheWholeInput)
{
    const Picture picture = plotOfShortFile();
    ASSERT_NE(picture, nullptr) << "the plot is not a PNG";
    cairo_surface_t* image = picture.get();
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The momentary loudness line's colour, RGB 153, 77, 191, stored blue first; left of the legend.
    int columnsWithLine = 0;
    // Only columns left of x 1010 are searched, so the legend's sample of the line cannot count.
    for (int x = 0; x < 1010; ++x)
    {
        bool found = false;
        for (int y = 0; y < 760 && !found; ++y)
        {
            const unsigned char* p = pixels + y * stride + x * 4;
            // Bytes 0, 1 and 2 are compared with blue 191, green 77 and red 153. The ±12 tolerance
            // accepts antialiased edges.
            found = std::abs(p[0] - 191) < 12 && std::abs(p[1] - 77) < 12 && std::abs(p[2] - 153) < 12;
        }
        columnsWithLine += found;
    }
    // Where the short-term line lies on it, that one is drawn on top.
    EXPECT_GT(columnsWithLine, 600) << "the line runs across most of the level panel, not only the legend";
}

TEST(DemonstrationProgramme, EachPassageShowsWhatItIsThereFor)
{
    // With no input file, analyseInput plays its built-in programme and reports each passage's
    // readings separately in passages.
    const AnalysisResult demo = analyseInput("", AnalyzeOptions{});
    ASSERT_EQ(demo.passages.size(), 5u);
    auto text = [&](size_t passage, int32_t meter) { return demo.passages[passage].second.texts[size_t(meter)]; };
    EXPECT_EQ(text(0, kMeterDynamicRangeLR), "0.0") << "a sine has no dynamic range";
    EXPECT_EQ(text(0, kMeterCorrelation), "1.0");
    EXPECT_GT(std::stod(text(2, kMeterDynamicRangeLR)), std::stod(text(1, kMeterDynamicRangeLR)) + 6)
        << "the dynamic passage reads well above the compressed one";
    EXPECT_EQ(text(3, kMeterCorrelation), "0.0");
    EXPECT_EQ(text(3, kMeterRmsL), "-12.0");
    // The final readings come at the programme's end, where the left silence meter must be fully
    // set.
    EXPECT_EQ(demo.readings.linear[kMeterSilenceL], 1.0f);
    EXPECT_GT(demo.summary.rangeBlocks, 1000);
    const std::string table = textReport(demo);
    EXPECT_NE(table.find("demonstration programme"), std::string::npos);
    EXPECT_NE(table.find("left only"), std::string::npos);
}

TEST(DemonstrationProgramme, TextAndJsonShowThePassagesSamePeakAndSayWhichItIs)
{
    const AnalysisResult demo = analyseInput("", AnalyzeOptions{});
    const std::string table = textReport(demo), json = jsonReport(demo);
    EXPECT_NE(table.find("pk hold L pk hold R"), std::string::npos) << table;
    const std::string& silenceHold = demo.passages.back().second.texts[kMeterPeakHoldL];
    // The last "{\"name\"" in the report opens the final passage's object, so the search below
    // stays within that passage.
    const std::string lastPassage = json.substr(json.rfind("{\"name\""));
    EXPECT_EQ(jsonString(lastPassage, "peak_hold_left"), silenceHold);
    const std::string lastRow = table.substr(table.find("  " + demo.passages.back().first));
    // The row starts with two spaces and the passage name. The held peak must be the first figure
    // after the name, matching the "pk hold L" column that heads the table.
    EXPECT_EQ(lastRow.find(silenceHold), lastRow.find_first_not_of(' ', demo.passages.back().first.size() + 2));
}
