/*
 * Creates a randomly named folder under the system's temporary folder when constructed, and
 * deletes it with everything in it when destroyed.
 */
#include "ScratchFolder.h"

#include <random>

CScratchFolder::CScratchFolder()
{
    std::random_device random;
    std::string name = "kelvaro-host-test-";
    name.append(std::to_string(random()));
    fPath = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(fPath);
}

CScratchFolder::~CScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(fPath, ignored);
}
