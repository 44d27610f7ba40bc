// kelvaro-rsr DESCRIPTION OUTPUT: writes the resource file a description lists
// (ResourceDescription.h) as the host platform library reads it (ResourceFileFormat.h).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "ResourceDescription.h"
#include "ResourceFileWriter.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: kelvaro-rsr DESCRIPTION OUTPUT\n");
        // Exit status 2 is for a wrong argument count; status 1 is for every read, parse or write
        // failure.
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    // A file that could not be opened or read leaves input failed, and the check is made after the
    // copy.
    if (!input)
    {
        std::fprintf(stderr, "kelvaro-rsr: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<SResource> resources;
    std::string error;
    if (!ParseResourceDescription(text.str(), resources, error))
    {
        // The parser's messages start with "line N", so they are prefixed with the file name.
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<UInt8> bytes = WriteResourceFile(resources);
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing first flushes the bytes, so a failed flush also shows up in the check below.
    output.close();
    if (!output)
    {
        std::fprintf(stderr, "kelvaro-rsr: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
