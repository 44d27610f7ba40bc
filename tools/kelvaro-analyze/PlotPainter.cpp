// Draws a PlotRecorder's stretches: levels per channel on top, combined dynamic range below. A
// pixel column shows the range of the readings it covers as a pale band and their mean as a line.
#include "PlotRecorder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int kWidth = 1200, kHeight = 760;
constexpr double kLeft = 78, kRight = 1010, kLegendX = 1030;
constexpr double kLevelTop = 56, kLevelBottom = 420, kRangeTop = 484, kRangeBottom = 700;
// The level panel starts at -60 dB with a line every 6 dB; lower readings are clamped to that
// floor by y.
constexpr double kLevelFloorDb = -60, kLevelStepDb = 6;
// The level scale reaches at least this far above full scale, so that 0 dBFS is never hidden on
// the frame, and further when the levels go higher (a float file can).
constexpr double kHeadroomDb = 6, kMostHeadroomDb = 48;

// Components from 0 to 1, as cairo_set_source_rgb takes them.
struct Colour
{
    double r, g, b;
};

// levelPanel picks the panel and with it the scale y maps onto.
struct Series
{
    const char* label;
    Colour colour;
    PlotRecorder::SeriesIndex index;
    bool levelPanel;
};

// Drawing and legend order. Only the combined dynamic range goes to the lower panel.
const Series kSeries[] = {
    {"peak left", {0.10, 0.25, 0.70}, PlotRecorder::kPeakL, true},
    {"peak right", {0.75, 0.15, 0.15}, PlotRecorder::kPeakR, true},
    {"RMS left", {0.35, 0.65, 0.95}, PlotRecorder::kRmsL, true},
    {"RMS right", {0.95, 0.60, 0.25}, PlotRecorder::kRmsR, true},
    {"momentary (LUFS)", {0.60, 0.30, 0.75}, PlotRecorder::kMomentary, true},
    {"short-term (LUFS)", {0.25, 0.10, 0.35}, PlotRecorder::kShortTerm, true},
    {"dynamic range L+R", {0.15, 0.55, 0.25}, PlotRecorder::kRangeLR, false},
};

// The loudness series are drawn and listed only when the recorder has a loudness collector.
bool isLoudness(const Series& s)
{
    return s.index == PlotRecorder::kMomentary || s.index == PlotRecorder::kShortTerm;
}

// A tick spacing from 1-2-5 steps that gives about `count` ticks over `span`.
double niceStep(double span, int count)
{
    // Example: span 50 and count 10 give raw 5 and magnitude 1, and the first step not below 5 is
    // 5, so ticks fall every 5. A span of 73 gives raw 7.3 and a step of 10.
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (raw <= step * magnitude)
            return step * magnitude;
    return 10.0 * magnitude;
}

// Seconds in 1-2-5 steps for short files; whole minutes and their usual fractions for long ones.
double timeStep(double duration)
{
    // Under two minutes, seconds in 1-2-5 steps. Beyond that, the first listed step giving at most
    // 12 ticks: 600 s gets 60, since 30 would give 20. Past 1800 × 12 s, whole hours: 36000 s
    // gives 3600 × ceil(10 / 12) = 3600.
    if (duration < 120)
        return niceStep(duration, 10);
    for (double step : {15.0, 30.0, 60.0, 120.0, 300.0, 600.0, 900.0, 1800.0})
        if (duration / step <= 12)
            return step;
    return 3600.0 * std::ceil(duration / 3600.0 / 12);
}

std::string timeLabel(double seconds, double duration)
{
    char text[32];
    // Same 120 s switch as timeStep: 150 s on a long file reads "2:30", while short files show
    // plain seconds such as "2.5".
    if (duration >= 120)
        std::snprintf(text, sizeof text, "%d:%02d", int(seconds) / 60, int(seconds) % 60);
    else
        std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

class Painter
{
public:
    Painter(cairo_t* cr, double duration, double levelTopDb, double rangeTopDb)
        : cr(cr), duration(duration), levelTopDb(levelTopDb), rangeTopDb(rangeTopDb)
    {
    }

    // Maps 0 to duration onto the plot's width from kLeft to kRight.
    double x(double seconds) const { return kLeft + (kRight - kLeft) * seconds / duration; }

    // Maps a value onto the panel's height with the low end at the bottom. The level panel runs
    // from -60 to levelTopDb, the range panel from 0 to rangeTopDb. Example in the level panel
    // with a top of 6: -27 dB gives 420 - 364 × 33 / 66 = 238.
    double y(double db, bool levelPanel) const
    {
        const double top = levelPanel ? kLevelTop : kRangeTop, bottom = levelPanel ? kLevelBottom : kRangeBottom;
        const double low = levelPanel ? kLevelFloorDb : 0.0, high = levelPanel ? levelTopDb : rangeTopDb;
        const double clamped = std::clamp(db, low, high);
        return bottom - (bottom - top) * (clamped - low) / (high - low);
    }

    // alignX moves the text left by that fraction of its width: 0 starts at tx, 0.5 centres on it,
    // 1 ends at it.
    void text(double tx, double ty, const std::string& s, double size, double alignX = 0)
    {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, s.c_str(), &extents);
        cairo_move_to(cr, tx - extents.width * alignX, ty);
        cairo_show_text(cr, s.c_str());
    }

    // Draws the panel's value grid with labels at the left, the time grid with labels below, the
    // frame, and the rotated axis label.
    void panel(bool levelPanel, const char* axisLabel, double low, double high, double step)
    {
        const double top = levelPanel ? kLevelTop : kRangeTop, bottom = levelPanel ? kLevelBottom : kRangeBottom;
        cairo_set_line_width(cr, 1);
        // The 1e-9 allowance keeps the top line when repeated additions land a hair above high. In
        // the level panel the 0 dBFS line is drawn red.
        for (double db = low; db <= high + 1e-9; db += step)
        {
            const bool fullScale = levelPanel && db == 0;
            fullScale ? cairo_set_source_rgb(cr, 0.85, 0.45, 0.45) : cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
            // Rounding and adding 0.5 puts a one-pixel line on a pixel's centre, so it stays sharp
            // instead of blurring over two rows.
            cairo_move_to(cr, kLeft, std::round(y(db, levelPanel)) + 0.5);
            cairo_line_to(cr, kRight, std::round(y(db, levelPanel)) + 0.5);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            char label[16];
            std::snprintf(label, sizeof label, "%g", db);
            text(kLeft - 8, y(db, levelPanel) + 4, label, 11, 1.0);
        }
        const double secondsStep = timeStep(duration);
        for (double t = 0; t <= duration + 1e-9; t += secondsStep)
        {
            cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
            cairo_move_to(cr, std::round(x(t)) + 0.5, top);
            cairo_line_to(cr, std::round(x(t)) + 0.5, bottom);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            text(x(t), bottom + 16, timeLabel(t, duration), 11, 0.5);
        }
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_rectangle(cr, kLeft + 0.5, top + 0.5, kRight - kLeft, bottom - top);
        cairo_stroke(cr);
        // save and restore confine the rotation to the axis label.
        cairo_save(cr);
        cairo_move_to(cr, 22, (top + bottom) / 2);
        cairo_rotate(cr, -M_PI / 2);
        cairo_set_font_size(cr, 12);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, axisLabel, &extents);
        cairo_rel_move_to(cr, -extents.width / 2, 0);
        cairo_show_text(cr, axisLabel);
        cairo_restore(cr);
    }

    // The stretches that start in each pixel column, merged.
    std::vector<PlotRecorder::Stretch> columns(const PlotRecorder& recording) const
    {
        // One slot per pixel column of the plot's width, 932 columns.
        std::vector<PlotRecorder::Stretch> merged(size_t(kRight - kLeft));
        const double stretchSeconds = double(recording.blocksPerStretch()) * recording.secondsPerBlock();
        const auto& stretches = recording.stretches();
        for (size_t i = 0; i < stretches.size(); ++i)
        {
            // A stretch lands in the column where it starts, clamped to the columns that exist.
            // Columns where no stretch starts keep zero blocks, and series treats them as gaps.
            const int column = int(x(double(i) * stretchSeconds) - kLeft);
            merged[size_t(std::clamp(column, 0, int(merged.size()) - 1))].add(stretches[i]);
        }
        return merged;
    }

    // The range as a pale band, the mean as a line through it.
    void series(const std::vector<PlotRecorder::Stretch>& columns, const Series& s)
    {
        // Each column's edge of the band, left to right along the top and back along the bottom.
        const auto band = [&](bool upper, int column) {
            const PlotRecorder::Span& span = columns[size_t(column)].series[s.index];
            // Widening by 0.75 px keeps a band whose low equals its high visible as a 1.5 px
            // strip. The upper edge is traced left to right across the column and the lower one
            // right to left, so both edges close into one polygon.
            const double py = upper ? y(span.high, s.levelPanel) - 0.75 : y(span.low, s.levelPanel) + 0.75;
            cairo_line_to(cr, kLeft + column + (upper ? 0 : 1), py);
            cairo_line_to(cr, kLeft + column + (upper ? 1 : 0), py);
        };
        const int count = int(columns.size());
        // Each run of neighbouring columns with readings is filled as its own polygon, so empty
        // columns break the band instead of being bridged.
        for (int first = 0; first < count;)
        {
            if (columns[size_t(first)].blocks == 0)
            {
                ++first;
                continue;
            }
            int last = first;
            while (last + 1 < count && columns[size_t(last + 1)].blocks > 0)
                ++last;
            cairo_new_path(cr);
            for (int column = first; column <= last; ++column)
                band(true, column);
            for (int column = last; column >= first; --column)
                band(false, column);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, s.colour.r, s.colour.g, s.colour.b, 0.3);
            cairo_fill(cr);
            first = last + 1;
        }
        // The mean line skips empty columns but joins across them. After cairo_new_path, the first
        // line_to has no current point and acts as a move_to.
        cairo_set_source_rgb(cr, s.colour.r, s.colour.g, s.colour.b);
        cairo_set_line_width(cr, 1.5);
        cairo_new_path(cr);
        for (int column = 0; column < count; ++column)
            if (columns[size_t(column)].blocks > 0)
                cairo_line_to(cr, kLeft + column + 0.5, y(columns[size_t(column)].mean(s.index), s.levelPanel));
        cairo_stroke(cr);
    }

    // Entries go down from the top of the level panel, 22 px apart, in kSeries order.
    void legend(bool withLoudness)
    {
        double ly = kLevelTop + 10;
        for (const Series& s : kSeries)
        {
            if (isLoudness(s) && !withLoudness)
                continue;
            cairo_set_source_rgb(cr, s.colour.r, s.colour.g, s.colour.b);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, kLegendX, ly);
            cairo_line_to(cr, kLegendX + 28, ly);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            text(kLegendX + 36, ly + 4, s.label, 12);
            ly += 22;
        }
    }

private:
    cairo_t* cr;
    double duration;
    double levelTopDb;
    double rangeTopDb;
};

// The top of a panel's scale: at least least, else the highest reading rounded up to a step.
double scaleTop(const std::vector<PlotRecorder::Stretch>& stretches, bool levels, double least, double most,
                double step)
{
    // With no stretches, highest stays minus infinity and the clamp returns least. Example for the
    // levels: a highest of 2.3 dB rounds up to 6, and 13 dB rounds up to 18, both within 6 to 48.
    float highest = -INFINITY;
    for (const PlotRecorder::Stretch& stretch : stretches)
        for (const Series& s : kSeries)
            if (s.levelPanel == levels)
                highest = std::max(highest, stretch.series[s.index].high);
    return std::clamp(std::ceil(double(highest) / step) * step, least, most);
}
} // namespace

bool PlotRecorder::write(const std::string& path, const std::string& title, const std::string& note,
                         std::string& error) const
{
    // At least one block long, so an empty recording still has a time axis with a non-zero span to
    // divide by.
    const double duration = std::max(blockSeconds, double(blockCount) * blockSeconds);
    const double levelTop = scaleTop(recorded, true, kHeadroomDb, kMostHeadroomDb, kLevelStepDb);
    // The range panel spans at least 20 dB and at most 200, rounded to 5 dB; above 40 its grid
    // lines go every 10 dB.
    const double rangeTop = scaleTop(recorded, false, 20.0, 200.0, 5.0);

    // White is painted first because a new image surface starts black.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    Painter painter(cr, duration, levelTop, rangeTop);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    // The title moves up when a note is shown under it.
    painter.text(kLeft, note.empty() ? 32 : 24, title, 16);
    cairo_set_source_rgb(cr, 0.8, 0.0, 0.0);
    painter.text(kLeft, 44, note, 13);
    painter.panel(true, hasLoudness() ? "level (dBFS), loudness (LUFS)" : "level (dBFS)", kLevelFloorDb, levelTop, kLevelStepDb);
    painter.panel(false, "dynamic range (dB)", 0, rangeTop, rangeTop > 40 ? 10 : 5);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    painter.text((kLeft + kRight) / 2, kRangeBottom + 40, duration >= 120 ? "time (min:s)" : "time (s)", 12, 0.5);
    // Computed once and shared by every series.
    const std::vector<Stretch> columns = painter.columns(*this);
    for (const Series& s : kSeries)
        if (!isLoudness(s) || hasLoudness())
            painter.series(columns, s);
    painter.legend(hasLoudness());

    cairo_destroy(cr);
    // The surface is freed whether or not the PNG was written.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
    {
        error = "cannot write the plot " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
