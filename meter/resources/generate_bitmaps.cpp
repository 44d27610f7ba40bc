// Draws the meter window's seventeen bitmaps (bmp01000.png ... bmp01016.png).
// The PNGs are committed; run this only to change the artwork:
//   kelvaro-generate-bitmaps <output folder>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace {

struct Colour
{
    double r, g, b;
};

// One palette for the whole window so the pictures belong together.
constexpr Colour kPanel{0.105, 0.118, 0.137};
constexpr Colour kPanelLight{0.160, 0.176, 0.200};
constexpr Colour kWell{0.035, 0.040, 0.047};
constexpr Colour kEdge{0.270, 0.290, 0.320};
constexpr Colour kLegend{0.640, 0.670, 0.700};
constexpr Colour kFigure{0.780, 0.800, 0.820};
constexpr Colour kTitle{0.900, 0.920, 0.940};
constexpr Colour kAccent{0.960, 0.650, 0.180};
constexpr Colour kRed{0.900, 0.150, 0.120};
constexpr Colour kYellow{0.950, 0.800, 0.150};
constexpr Colour kGreen{0.200, 0.780, 0.300};
// The dynamic-range bar fades between these by blending them over black with weights that add up
// to as little as three quarters: only colours at full brightness keep the fade from turning
// olive and brown on the way.
constexpr Colour kRangeGreen{0.150, 1.000, 0.250};
constexpr Colour kRangeYellow{1.000, 1.000, 0.100};
constexpr Colour kRangeRed{1.000, 0.200, 0.100};
constexpr Colour kPointer{0.600, 0.880, 1.000};
constexpr Colour kGrey{0.300, 0.310, 0.330};

// Scale geometry: 0 dB at y 126, -48 dB at y 608.
constexpr int kScaleTop = 126;
constexpr int kScaleBottom = 608;
constexpr int kScaleRange = 48;

int scaleY(int dB)
{
    return kScaleTop + static_cast<int>(std::lround(dB * double(kScaleBottom - kScaleTop) / kScaleRange));
}

enum class Align { left, centre, right };

class Canvas
{
public:
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface))
    {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    }
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void fill(double x, double y, double w, double h, Colour c)
    {
        setColour(c);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }

    void roundedBox(double x, double y, double w, double h, double radius, Colour c)
    {
        setColour(c);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
        cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
        cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
        cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    void verticalGradient(double x, double y, double w, double h, Colour top, Colour bottom)
    {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, gradient);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    }

    // Crisp one-pixel horizontal line on the pixel row y.
    void hline(double x0, double x1, int y, Colour c)
    {
        fill(x0, y, x1 - x0, 1, c);
    }

    // Runs draw with glyphs snapped to the pixel grid: crisp strokes for small figures.
    void hinted(const std::function<void()>& draw)
    {
        cairo_save(cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
        draw();
        cairo_restore(cr);
    }

    double textAdvance(const std::string& s, double size, bool bold = false)
    {
        selectFont(size, bold);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, s.c_str(), &extents);
        return extents.x_advance;
    }

    void text(const std::string& s, double x, double baseline, Align align, double size, Colour c,
              bool bold = false)
    {
        const double advance = textAdvance(s, size, bold);
        double start = x;
        if (align == Align::centre)
            start = x - advance / 2;
        else if (align == Align::right)
            start = x - advance;
        setColour(c);
        cairo_move_to(cr, std::round(start), baseline);
        cairo_show_text(cr, s.c_str());
    }

    // Turns the drawing into a keyed bitmap: untouched pixels become the transparent colour and
    // the soft edges are blended with the panel colour they will stand on. An edge left blended
    // with the key would neither match it nor look like the artwork: a purple fringe.
    void flattenOntoKey(Colour matte)
    {
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                row[x] = overMatte(row[x], matte);
        }
        cairo_surface_mark_dirty(surface);
    }

    bool save(const std::string& path)
    {
        return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    // Cairo keeps colours premultiplied by alpha, so the drawing lies over the matte by adding it.
    static uint32_t overMatte(uint32_t premultiplied, Colour matte)
    {
        const uint32_t alpha = premultiplied >> 24;
        if (alpha == 0)
            return kKey;
        auto channel = [&](int shift, double matteLevel) {
            const uint32_t drawn = (premultiplied >> shift) & 0xFF;
            return static_cast<uint32_t>(std::lround(drawn + (255 - alpha) * matteLevel)) << shift;
        };
        return 0xFF000000 | channel(16, matte.r) | channel(8, matte.g) | channel(0, matte.b);
    }

    static constexpr uint32_t kKey = 0xFFFF00FF; // magenta, opaque

    void setColour(Colour c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

    void selectFont(double size, bool bold)
    {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }

    cairo_surface_t* surface;
    cairo_t* cr;
};

Colour shade(Colour c, double factor)
{
    return {std::fmin(c.r * factor, 1.0), std::fmin(c.g * factor, 1.0), std::fmin(c.b * factor, 1.0)};
}

// The window's panel runs from light at the top to dark at the bottom.
constexpr int kWindowWidth = 211;
constexpr int kWindowHeight = 776;

Colour panelAt(int windowRow)
{
    const double t = (windowRow + 0.5) / kWindowHeight;
    return {kPanelLight.r + t * (kPanel.r - kPanelLight.r), kPanelLight.g + t * (kPanel.g - kPanelLight.g),
            kPanelLight.b + t * (kPanel.b - kPanelLight.b)};
}

// ---------------------------------------------------------------- background (1000)

// The pointer's view starts at column 26 and draws correlation 0 (half scale, rounded down) on its
// column 78; the centre mark has to stand exactly there.
constexpr int kCorrelationCentre = 26 + 78;

void drawHeader(Canvas& c)
{
    c.text("Kelvaro", 12, 27, Align::left, 19, kTitle, true);
    c.text("AUVENOR", 199, 27, Align::right, 8, kLegend, true);
    c.hline(12, 199, 34, kEdge);
    c.text("CORRELATION", 105.5, 47, Align::centre, 7, kLegend, true);
    c.text("-1", 26, 60, Align::left, 8, kFigure);
    c.text("0", kCorrelationCentre + 0.5, 60, Align::centre, 8, kFigure);
    c.text("+1", 184, 60, Align::right, 8, kFigure);
    c.fill(24, 62, 162, 17, kEdge);
    c.fill(25, 63, 160, 15, kWell);
    c.fill(kCorrelationCentre, 63, 1, 15, kGrey);
}

void drawReadoutLegends(Canvas& c)
{
    c.text("PEAK", 45.5, 97, Align::centre, 7, kLegend, true);
    c.text("PEAK", 167.5, 97, Align::centre, 7, kLegend, true);
    c.text("DR", 105.5, 91, Align::centre, 7, kLegend, true);
    c.roundedBox(26, 100, 39, 18, 2, kWell);
    c.roundedBox(148, 100, 39, 18, 2, kWell);
}

// Where the dynamic-range bar backdrop puts its black box (44 x 484 at 5, 5 of a view at 79, 120).
constexpr int kRangeWellLeft = 84, kRangeWellTop = 125, kRangeWellWidth = 44, kRangeWellHeight = 484;

void drawBarWells(Canvas& c)
{
    c.fill(33, 124, 25, 486, kEdge);
    c.fill(34, 125, 23, 484, kWell);
    c.fill(153, 124, 25, 486, kEdge);
    c.fill(154, 125, 23, 484, kWell);
    constexpr int kRim = 2;
    c.fill(kRangeWellLeft - kRim, kRangeWellTop - kRim, kRangeWellWidth + 2 * kRim, kRangeWellHeight + 2 * kRim, kEdge);
}

void drawScale(Canvas& c)
{
    for (int dB = 0; dB <= kScaleRange; ++dB)
    {
        const bool major = dB % 3 == 0;
        const int y = scaleY(dB);
        const Colour tick = major ? kFigure : kEdge;
        c.hline(major ? 26 : 29, 33, y, tick);
        c.hline(178, major ? 185 : 182, y, tick);
        if (!major)
            continue;
        const std::string figure = std::to_string(dB);
        c.text(figure, 24, y + 3, Align::right, 8, kFigure);
        c.text(figure, 188, y + 3, Align::left, 8, kFigure);
    }
}

// A threshold such as -14, legible at 1:1: crisp regular digits, and the minus a bar on the tick's
// row with a clear column before the digits.
void drawThresholdFigure(Canvas& c, int dB, double x, int tickRow, Align align)
{
    constexpr double kSize = 9, kMinusLength = 3, kGap = 1;
    const std::string digits = std::to_string(dB);
    c.hinted([&] {
        const double width = kMinusLength + kGap + c.textAdvance(digits, kSize);
        const double left = std::round(align == Align::right ? x - width : x);
        c.fill(left, tickRow, kMinusLength, 1, kAccent);
        c.text(digits, left + kMinusLength + kGap, tickRow + 3, Align::left, kSize, kAccent);
    });
}

// The dynamic-range thresholds at which the bars turn from green to yellow to red.
void drawDynamicRangeMarks(Canvas& c)
{
    for (int dB : {8, 14})
    {
        const int y = scaleY(dB);
        c.hline(58, 62, y, kAccent);
        drawThresholdFigure(c, dB, 80, y, Align::right);
        c.hline(149, 153, y, kAccent);
        drawThresholdFigure(c, dB, 132, y, Align::left);
    }
}

void drawLowerLegends(Canvas& c)
{
    c.text("SILENCE", 105.5, 625, Align::centre, 7, kLegend, true);
    c.text("L", 46, 642, Align::centre, 8, kLegend, true);
    c.text("R", 165, 642, Align::centre, 8, kLegend, true);
    c.text("RMS", 105.5, 657, Align::centre, 7, kLegend, true);
    c.roundedBox(26, 644, 40, 18, 2, kWell);
    c.roundedBox(145, 644, 40, 18, 2, kWell);
    c.hline(12, 199, 674, kEdge);
    c.text("RESET", 47.5, 735, Align::centre, 7, kLegend, true);
    c.text("MONO", 107.5, 735, Align::centre, 7, kLegend, true);
    c.text("LINK", 167.5, 735, Align::centre, 7, kLegend, true);
}

void drawInformationButton(Canvas& c)
{
    c.roundedBox(24, 746, 164, 13, 3, kPanelLight);
    c.text("Kelvaro 1.0  \xC2\xB7  about", 106, 756, Align::centre, 8, kLegend);
}

void drawBackground(Canvas& c)
{
    c.verticalGradient(0, 0, kWindowWidth, kWindowHeight, kPanelLight, kPanel);
    drawHeader(c);
    drawReadoutLegends(c);
    drawBarWells(c);
    drawScale(c);
    drawDynamicRangeMarks(c);
    drawLowerLegends(c);
    drawInformationButton(c);
}

// ---------------------------------------------------------------- strips and bars

// Rows carry one colour each; the columns are shaded so a bar reads as a rounded tube, darkest
// at its sides by the given depth.
void drawColumnShadedRows(Canvas& c, int width, int height, double depth,
                          const std::function<Colour(int)>& rowColour)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double centre = (width - 1) / 2.0;
            const double distance = width > 1 ? std::fabs(x - centre) / centre : 0.0;
            c.fill(x, y, 1, 1, shade(rowColour(y), 1.0 - depth * distance * distance));
        }
}

constexpr double kStripShading = 0.35;
constexpr double kRangeBarShading = 0.15; // the fade already dims the bar

void drawPeakStrip(Canvas& c)
{
    drawColumnShadedRows(c, 5, 482, kStripShading,
                         [](int row) { return row < 10 ? kRed : row < 80 ? kYellow : kGreen; });
}

void drawRmsStrip(Canvas& c)
{
    drawColumnShadedRows(c, 14, 482, kStripShading, [](int row) { return row < 80 ? kYellow : kGreen; });
}

std::function<void(Canvas&)> rangeBar(int width, Colour colour)
{
    return [=](Canvas& c) { drawColumnShadedRows(c, width, 482, kRangeBarShading, [=](int) { return colour; }); };
}

void drawCorrelationPointer(Canvas& c)
{
    c.fill(0, 0, 158, 13, kPointer);
}

// ---------------------------------------------------------------- framed bitmaps

// Drawn on a transparent canvas: what stays untouched becomes the transparent colour.
// The view stands at window column 63, between the PEAK boxes (ending at 64, starting at 148).
void drawReadoutBackdrop(Canvas& c)
{
    c.roundedBox(4, 1, 79, 25, 3, kWell);  // frame 0: room for two read-outs, clear of both boxes
    c.roundedBox(2, 28, 83, 25, 3, kGrey); // frame 1: fills the space between the boxes
    c.roundedBox(23, 30, 41, 21, 2, kWell); // with one read-out above the combined bar
}

// Unlabelled: the panel prints each button's legend under it.
void drawButtonFace(Canvas& c, int top, bool lit, bool pressed, Colour lamp)
{
    const double inset = pressed ? 1 : 0;
    c.roundedBox(2, top + 2, 55, 35, 4, kEdge);
    c.roundedBox(3 + inset, top + 3 + inset, 53 - inset, 33 - inset, 3, pressed ? kPanel : kPanelLight);
    c.roundedBox(18 + inset, top + 17 + inset, 23, 5, 2, lit ? lamp : shade(lamp, 0.25));
}

std::function<void(Canvas&)> twoStateButton(Colour lamp)
{
    return [=](Canvas& c) {
        drawButtonFace(c, 0, false, false, lamp);
        drawButtonFace(c, 39, true, true, lamp);
    };
}

// Unlabelled: the SILENCE legend between the two lamps names both.
void drawSilenceLamp(Canvas& c)
{
    for (int frame = 0; frame < 2; ++frame)
    {
        const int top = frame * 19;
        c.roundedBox(1, top + 1, 30, 17, 3, kEdge);
        c.roundedBox(2, top + 2, 28, 15, 2, frame ? kPointer : kWell);
    }
}

void drawBarBackdrop(Canvas& c)
{
    c.fill(5, 5, 44, 484, {0, 0, 0});
    c.fill(5, 499, 44, 484, {0, 0, 0});
}

void drawInformationPanel(Canvas& c)
{
    c.verticalGradient(0, 0, 211, 142, kPanelLight, kWell);
    c.hline(0, 211, 0, kEdge);
    c.text("i", 30, 13, Align::centre, 11, kAccent, true);
    c.hline(12, 199, 18, kEdge);
    c.text("Kelvaro", 105.5, 48, Align::centre, 20, kTitle, true);
    c.text("Stereo dynamic-range meter", 105.5, 66, Align::centre, 9, kFigure);
    c.text("Version 1.0", 105.5, 84, Align::centre, 9, kFigure);
    c.text("\xC2\xA9 Auvenor", 105.5, 102, Align::centre, 9, kFigure);
    c.text("click to close", 105.5, 130, Align::centre, 7, kLegend);
}

struct BitmapRecipe
{
    int id;
    int width;
    int height;
    // For a magenta-keyed bitmap, the window row it stands at: its soft edges take the panel's
    // colour there.
    std::optional<int> keyedAtRow;
    std::function<void(Canvas&)> draw;
};

const BitmapRecipe kRecipes[] = {
    {1000, 211, 776, std::nullopt, drawBackground},
    {1001, 85, 54, 108, drawReadoutBackdrop},
    {1002, 5, 482, std::nullopt, drawPeakStrip},
    {1003, 14, 482, std::nullopt, drawRmsStrip},
    {1004, 59, 78, 705, twoStateButton(kAccent)},
    {1005, 59, 78, 705, twoStateButton(kAccent)},
    {1006, 59, 78, 705, twoStateButton(kRed)},
    {1007, 158, 13, std::nullopt, drawCorrelationPointer},
    {1008, 32, 38, 621, drawSilenceLamp},
    {1009, 20, 482, std::nullopt, rangeBar(20, kRangeGreen)},
    {1010, 20, 482, std::nullopt, rangeBar(20, kRangeYellow)},
    {1011, 20, 482, std::nullopt, rangeBar(20, kRangeRed)},
    {1012, 41, 482, std::nullopt, rangeBar(41, kRangeGreen)},
    {1013, 41, 482, std::nullopt, rangeBar(41, kRangeYellow)},
    {1014, 41, 482, std::nullopt, rangeBar(41, kRangeRed)},
    {1015, 54, 988, 367, drawBarBackdrop},
    {1016, 211, 142, std::nullopt, drawInformationPanel},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    for (const BitmapRecipe& recipe : kRecipes)
    {
        Canvas canvas(recipe.width, recipe.height);
        recipe.draw(canvas);
        if (recipe.keyedAtRow)
            canvas.flattenOntoKey(panelAt(*recipe.keyedAtRow));
        char name[32];
        std::snprintf(name, sizeof name, "/bmp%05d.png", recipe.id);
        if (!canvas.save(argv[1] + std::string(name)))
        {
            std::fprintf(stderr, "cannot write %s%s\n", argv[1], name);
            return 1;
        }
    }
    return 0;
}
