#pragma once
// The text from which the build writes a module's resource file: each resource with its typed
// fields, stored big-endian as the format wants.
//
//   # a comment, to the end of the line
//   resource thng 128          the type (four characters, quoted when it holds spaces) and number
//     fourcc plug              a four-character code
//     u32 0                    u8, u16, u32, s16, s32: a number, decimal or 0x hexadecimal
//     text 32 "Kelvaro"        that many bytes: the text, then zeros (at least one)
//   end

#include <string>
#include <string_view>
#include <vector>

#include "SResource.h"

// Answers true and the resources in the order given, or false and what is wrong, with its line
// number; a resource's type and number may be given only once.
bool ParseResourceDescription(std::string_view text, std::vector<SResource>& resources, std::string& error);
