// Where a bundled library keeps its resources.
#pragma once

#include <string>

// "<bundle>/Contents/Resources" when the library holding the address lies three path levels
// below a folder named "*.bundle" (<bundle>/Contents/<platform>/<library>); empty otherwise.
std::string bundleResourceFolderOf(const void* addressInLibrary);
