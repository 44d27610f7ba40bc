#include "CScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

CScratchFolder::CScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-host.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder in " + std::filesystem::temp_directory_path().string());
    fPath = pattern;
}

CScratchFolder::~CScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
}
