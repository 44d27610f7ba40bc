/*
 * Turns routine-table result codes into readable text and exceptions. HostErrorMeaning looks a
 * code up in a fixed table. CHostError builds its message from a subject, the code and that
 * meaning, and keeps the code. ThrowOnHostError throws only for nonzero codes, so callers can wrap
 * any routine call in one line.
 */
#include "CHostError.h"

#include <array>
#include <utility>

namespace
{
// Searched linearly, and the first match wins.
constexpr std::array<std::pair<ComponentResult, const char*>, 24> kMeanings{{
    {kHostBundleMissing, "nothing at that path"},
    {-36, "the file could not be read"},
    {-37, "the module's path leaves no room for its resource file's name"},
    {-199, "not a resource file, or a damaged one"},
    {-192, "resource file not open"},
    {kHostNotAPlugIn, "not a plug-in module"},
    {-7000, "not provided by the plug-in"},
    {-7003, "the plug-in could not make its process group"},
    {-7053, "a required object could not be made"},
    {-7060, "the host's plug-in services are too old"},
    {-7075, "the host made no critical section"},
    {-7083, "the settings chunk holds no data"},
    {-7100, "input port already connected"},
    {-7101, "output port already connected"},
    {-7104, "connection format not accepted"},
    {-7106, "port number out of range"},
    {-7107, "port not connected"},
    {-7125, "unknown process type"},
    {-7126, "no process with that index"},
    {-7157, "no such settings chunk"},
    {-7300, "no control with that index"},
    {-7401, "the plug-in failed unexpectedly"},
    {-9006, "the plug-in ran out of memory"},
    {-9007, "selector not in the routine table"},
}};
} // namespace

const char* HostErrorMeaning(ComponentResult code)
{
    for (const auto& [known, meaning] : kMeanings)
        if (known == code)
            return meaning;
    // Any code absent from the table still yields text, so a message can always be built.
    return "unknown host error";
}

// For the subject "making a process" and code -7126, the message reads "making a process: host
// error -7126 (no process with that index)".
CHostError::CHostError(ComponentResult code, const std::string& subject)
    : std::runtime_error(subject + ": host error " + std::to_string(code) + " (" + HostErrorMeaning(code) + ")"),
      fCode(code)
{
}

void ThrowOnHostError(ComponentResult code, const std::string& subject)
{
    // Zero is success; every other code throws, positive ones included.
    if (code != 0)
        throw CHostError(code, subject);
}
