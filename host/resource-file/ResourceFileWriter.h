#pragma once
// Writes resources as a resource file's bytes (ResourceFileFormat.h), in the order given.

#include <vector>

#include "SResource.h"

// The caller keeps to the format's limits: at most kMaxResourceCount resources, each type and
// number once.
std::vector<UInt8> WriteResourceFile(const std::vector<SResource>& resources);
