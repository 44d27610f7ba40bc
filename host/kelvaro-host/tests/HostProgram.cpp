/*
 * Runs the host program through the shell with each argument single-quoted, and captures its exit
 * status, standard output and standard error through files in a scratch folder. It also builds a
 * two-sine test input and reads PNG snapshots back into arrays of pixels for the tests to inspect.
 * RunHost relies on Quoted to build the command line and on Contents to read the captured files
 * back.
 */
#include "HostProgram.h"

#include <sys/wait.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
// Wraps text in single quotes for the shell; each embedded quote closes the quoting, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted(1, '\'');
    for (char character : text)
    {
        if (character == '\'')
            quoted.append("'\\''");
        else
            quoted.push_back(character);
    }
    quoted.push_back('\'');
    return quoted;
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

SHostOutcome RunHost(const std::vector<std::string>& arguments, const std::string& standardOutput)
{
    const CScratchFolder folder;
    std::string command = Quoted(KELVARO_HOST_PROGRAM);
    for (const std::string& argument : arguments)
        command.append(1, ' ').append(Quoted(argument));
    // When standardOutput is given, stdout goes there and folder / "out" is never written, so
    // Contents opens nothing and fOut comes back empty.
    command.append(" >").append(Quoted(standardOutput.empty() ? folder / "out" : standardOutput)).append(" 2>").append(Quoted(folder / "error"));
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit code and is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(folder / "out"), Contents(folder / "error")};
}

SAudio TwoSines(size_t frames)
{
    SAudio audio;
    audio.fChannels.assign(2, std::vector<float>(frames));
    for (size_t frame = 0; frame < frames; ++frame)
    {
        const double time = double(frame) / audio.fSampleRate;
        audio.fChannels[0][frame] = float(std::sin(2.0 * M_PI * 1000.0 * time));
        audio.fChannels[1][frame] = float(0.25 * std::sin(2.0 * M_PI * 333.0 * time));
    }
    return audio;
}

SPicture ReadPicture(const std::string& path)
{
    // For a missing or non-PNG file, cairo returns a surface in an error state that still has to
    // be destroyed, and the picture then keeps its zero size.
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    SPicture picture;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS)
    {
        picture.fWidth = cairo_image_surface_get_width(image);
        picture.fHeight = cairo_image_surface_get_height(image);
        // Rows may be padded past width times four bytes, so each row is found by stride and only
        // its first fWidth pixels are copied.
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < picture.fHeight; ++y)
        {
            const auto* row = reinterpret_cast<const UInt32*>(cairo_image_surface_get_data(image) + size_t(y) * size_t(stride));
            picture.fPixels.insert(picture.fPixels.end(), row, row + picture.fWidth);
        }
    }
    cairo_surface_destroy(image);
    return picture;
}
