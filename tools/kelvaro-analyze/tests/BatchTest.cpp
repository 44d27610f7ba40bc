// The analyzer in a batch script: the CSV table, --quiet and the exit statuses of the thresholds.
#include "JsonFields.h"
#include "ToolRunner.h"

#include <algorithm>

namespace
{
// Splits a CSV row into cells. A quote toggles the quoted state, in which commas stay in the cell,
// and a doubled quote inside quotes stands for one quote. The last cell is pushed after the loop,
// so an empty row gives one empty cell. Example: "a,""b""",c gives a,"b" and c.
std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> result;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i)
    {
        const char c = row[i];
        // The doubled-quote test must come first. Otherwise the pair would toggle quoted twice and
        // both quotes would be dropped.
        if (c == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"')
            cell += row[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            result.push_back(std::exchange(cell, ""));
        else
            cell += c;
    }
    result.push_back(cell);
    return result;
}

// Finds a cell by its header name. It returns "<missing>" when the header lacks the name or the
// row is shorter than the header, so a bad lookup fails the comparison instead of reading out of
// range.
std::string column(const std::vector<std::string>& header, const std::vector<std::string>& row, const std::string& name)
{
    const auto at = std::find(header.begin(), header.end(), name);
    return at == header.end() || size_t(at - header.begin()) >= row.size() ? "<missing>" : row[size_t(at - header.begin())];
}
} // namespace

class Batch : public ToolFixture
{
protected:
    // Three seconds of 1 kHz stereo 32-bit float at 48 kHz, with the volume string passed through
    // as given, such as "-6dB".
    std::string sine(const std::string& name, const std::string& volume)
    {
        return synth(name, "-r 48000 -c 2 -b 32 -e floating-point", "3 sine 1000 vol " + volume);
    }
};

TEST_F(Batch, TheCsvHasOneRowPerInputInTheOrderGivenAndAFailedRowSaysWhy)
{
    // The loud file's name holds a comma and quotes. Its CSV cell must therefore be quoted with
    // the quotes doubled for cells() to read the name back whole.
    const std::string loud = sine("loud, \"mastered\".wav", "-6dB"), quiet = sine("quiet.wav", "-33dB");
    const std::string missing = path("missing.wav");
    const ToolOutput output = analyze("--jobs 3 --csv " + quote(path("table.csv")) + " " + quote(quiet) + " " +
                                      quote(missing) + " " + quote(loud));
    // One unreadable input makes the status 1, even though the other two inputs are measured.
    EXPECT_EQ(output.status, 1) << "an input could not be read";
    const std::vector<std::string> rows = lines(readFile(path("table.csv")));
    // The table has the header plus one row per input, the failed input included.
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> header = cells(rows[0]);
    for (const char* name : {"file", "error", "sample_peak_left_dbfs", "rms_right_dbfs", "rms_left_meter_scale_db",
                             "end_rms_left_db", "dr_median_db", "integrated_lufs", "loudness_range_lu"})
        EXPECT_NE(std::find(header.begin(), header.end(), name), header.end()) << name;
    const std::vector<std::string> files = {quiet, missing, loud};
    for (size_t i = 0; i < files.size(); ++i)
    {
        const std::vector<std::string> row = cells(rows[i + 1]);
        // Every row, the failed one too, has as many cells as the header, so the columns line up.
        EXPECT_EQ(row.size(), header.size()) << rows[i + 1];
        EXPECT_EQ(column(header, row, "file"), files[i]);
    }
    const std::vector<std::string> failed = cells(rows[2]);
    EXPECT_NE(column(header, failed, "error").find("No such file"), std::string::npos) << rows[2];
    // A failed row leaves its measurement cells empty while its error cell says why.
    EXPECT_EQ(column(header, failed, "integrated_lufs"), "");
    const std::vector<std::string> measured = cells(rows[3]);
    EXPECT_EQ(column(header, measured, "error"), "");
    EXPECT_EQ(column(header, measured, "sample_peak_left_dbfs"), "-6.00");
    // A sine's sample RMS lies 3.01 dB below its peak (-6.00 gives -9.01). The meter-scale RMS
    // reads 3.01 dB higher, which brings it back to the peak.
    EXPECT_EQ(column(header, measured, "rms_left_dbfs"), "-9.01");
    EXPECT_EQ(column(header, measured, "rms_left_meter_scale_db"), "-6.00");
    EXPECT_EQ(column(header, cells(rows[1]), "integrated_lufs"), "-33.0");
    // The CSV goes to a file and neither --quiet nor --json is given, so the text report still
    // goes to stdout.
    EXPECT_NE(output.out.find("quiet.wav"), std::string::npos) << "the table still goes to standard output";
}

TEST_F(Batch, CsvToStandardOutputAndQuietKeepStandardOutputForTheTableAlone)
{
    const std::string file = synth("three.wav", "-r 44100 -c 3 -b 16", "2 sine 440 sine 440 sine 440");
    // --csv - turns off the text report, so stdout holds only the header and one row. The
    // three-channel warning still goes to stderr.
    const ToolOutput table = analyze("--csv - " + quote(file));
    EXPECT_EQ(table.status, 0);
    ASSERT_EQ(lines(table.out).size(), 2u) << table.out;
    EXPECT_EQ(table.out.rfind("file,error,", 0), 0u);
    EXPECT_NE(table.err.find("warning"), std::string::npos);

    // --quiet drops the text report and the warnings, leaving only the missing file's error line.
    const ToolOutput quiet = analyze("--quiet " + quote(file) + " " + quote(path("missing.wav")));
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(lines(quiet.err).size(), 1u) << "only the error: " << quiet.err;
    // --json and --csv - would both write to stdout, so the pair is a usage error.
    EXPECT_EQ(analyze("--json --csv - " + quote(file)).status, 2);
}

TEST_F(Batch, EachThresholdSetsItsOwnExitStatusOnlyWhenAFileFailsIt)
{
    const std::string overs = synth("overs.wav", "-r 48000 -c 2 -b 32 -e floating-point", "3 sine 1000 vol 1.2");
    const std::string hot = sine("hot.wav", "-0.5dB"), target = sine("target.wav", "-23dB"),
                      soft = sine("soft.wav", "-33dB");
    // A rate the loudness cannot be measured at: its limits fail rather than pass unchecked.
    const std::string unmeasurable = synth("10hz.wav", "-r 10 -c 2 -b 16", "30 sine 2 vol -30dB");
    struct Case
    {
        std::string arguments;
        int status;
    };
    // Each threshold has its own status: overs 3, true peak 4, loudness 5, dynamic range 6. When
    // several fail, statusOf keeps the lowest, so overs with loudness gives 3. An unreadable input
    // gives 1, which combined also keeps as the lowest nonzero status.
    const Case cases[] = {
        {"--fail-on-over " + quote(target), 0},
        {"--fail-on-over " + quote(overs), 3},
        {"--max-true-peak -1 " + quote(target), 0},
        {"--max-true-peak -1 " + quote(hot), 4},
        {"--min-loudness -24 --max-loudness -22 " + quote(target), 0},
        {"--min-loudness -24 --max-loudness -22 " + quote(soft), 5},
        {"--min-loudness -24 --max-loudness -22 " + quote(hot), 5},
        {"--min-dr 0 " + quote(target), 0},
        {"--min-dr 3 " + quote(target), 6},
        {"--fail-on-over --max-loudness -22 " + quote(overs), 3},
        {"--max-loudness -22 " + quote(target) + " " + quote(soft) + " " + quote(hot), 5},
        {"--fail-on-over " + quote(overs) + " " + quote(path("missing.wav")), 1},
        {"--max-true-peak 0 " + quote(unmeasurable), 4},
        {"--max-loudness 0 " + quote(unmeasurable), 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        // --quiet leaves the result to the exit status alone, so stderr holds only errors.
        const ToolOutput output = analyze("--quiet " + c.arguments);
        EXPECT_EQ(output.status, c.status) << output.err;
    }
    const ToolOutput said = analyze("--max-loudness -30 " + quote(target));
    // Without --quiet, the failed threshold's reason goes to stderr, and the text report also
    // lists it as a failed check.
    EXPECT_NE(said.err.find("integrated loudness -23.0 LUFS is above -30.0 LUFS"), std::string::npos) << said.err;
    EXPECT_NE(said.out.find("failed check: integrated loudness"), std::string::npos);
    // At 10 Hz the true peak cannot be measured, and the error names that as the reason the limit
    // fails.
    EXPECT_NE(analyze("--max-true-peak 0 " + quote(unmeasurable)).err.find("true peak not measurable at this sample rate"),
              std::string::npos);
}

TEST_F(Batch, NoLoudnessLeavesOutTheLoudnessAndNothingElse)
{
    const std::string file = sine("sine.wav", "-12dB");
    // The same file is analysed with and without --no-loudness, both as CSV on stdout, so the rows
    // can be compared cell by cell.
    const ToolOutput full = analyze("--csv - " + quote(file)), lean = analyze("--no-loudness --csv - " + quote(file));
    ASSERT_EQ(lean.status, 0) << lean.err;
    const std::vector<std::string> header = cells(lines(full.out)[0]);
    ASSERT_EQ(cells(lines(lean.out)[0]), header);
    const std::vector<std::string> measured = cells(lines(full.out)[1]), left = cells(lines(lean.out)[1]);
    for (size_t i = 0; i < header.size(); ++i)
    {
        // Loudness columns are recognised by name ("lufs", "_lu" or "dbtp"). Those must be empty
        // in the lean run, and every other cell must match the full run.
        const bool loudness = header[i].find("lufs") != std::string::npos || header[i].find("_lu") != std::string::npos ||
                              header[i].find("dbtp") != std::string::npos;
        EXPECT_EQ(left[i], loudness ? "" : measured[i]) << header[i];
    }
    EXPECT_EQ(column(header, measured, "integrated_lufs"), "-12.0");
    // The text report says the loudness was left out and why, instead of showing blanks.
    EXPECT_NE(analyze("--no-loudness " + quote(file)).out.find("left out (--no-loudness)"), std::string::npos);
}
