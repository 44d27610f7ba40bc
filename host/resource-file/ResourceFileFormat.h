#pragma once
// The Windows resource file (a module's path with ".rsr" appended), as the host platform library
// reads it. Every number is stored big-endian:
//
//   offset  size     field
//   0       4        signature 'Krsr'
//   4       2        format version, 1
//   6       2        resource count N, at most kMaxResourceCount
//   8       16 * N   entries: type (4), id (2, signed), reserved 0 (2), data offset from the
//                    start of the file (4), data size (4)
//   ...              the resources' data, each wholly after the entry table and inside the file
//
// A resource's data is stored as its writer gave it, big-endian fields included; the module's
// byte-order callback turns the fields it knows into the machine's order as the file is opened.

#include "HostTypes.h"

constexpr OSType kResourceFileSignature = FourCC("Krsr");
constexpr UInt16 kResourceFileVersion = 1;
constexpr SInt32 kResourceFileHeaderSize = 8;
constexpr SInt32 kResourceEntrySize = 16;
constexpr UInt16 kMaxResourceCount = 4096;
// Larger files are refused before they are read.
constexpr SInt64 kMaxResourceFileSize = 16 * 1024 * 1024;

// Answers of the host platform library's resource-file operations.
constexpr SInt16 kResourceFileNotFound = -43;
constexpr SInt16 kResourceFileUnreadable = -36;
constexpr SInt16 kResourceFileDamaged = -199;
constexpr SInt16 kResourceFileNotOpen = -192;
