#include "CScratchFolder.h"

#include <random>
#include <stdexcept>

namespace
{
constexpr int kAttempts = 100;
} // namespace

// A random name taken only when no folder of that name exists yet, so that two programs never
// share one.
CScratchFolder::CScratchFolder()
{
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < kAttempts && fPath.empty(); ++attempt)
    {
        const std::filesystem::path candidate = temporary / ("kelvaro-host-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate))
            fPath = candidate;
    }
    if (fPath.empty())
        throw std::runtime_error("no scratch folder in " + temporary.string());
}

CScratchFolder::~CScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
}
