#pragma once
// Reads the resources out of a resource file's bytes (ResourceFileFormat.h).

#include <span>
#include <vector>

#include "SResource.h"

// Answers 0 and the resources in file order, or kResourceFileDamaged for bytes that are not a
// resource file of this format: a wrong signature or version, too many entries, an entry table
// or a resource reaching past the end, a resource inside the entry table, a type and number
// given twice. Nothing is read outside the bytes.
SInt16 ReadResourceFile(std::span<const UInt8> bytes, std::vector<SResource>& resources);
