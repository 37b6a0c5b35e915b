// Which configured links the game may hand to the system to open: web addresses only.
#pragma once

#include <string_view>

// True for an http or https address with something after the scheme and no control
// characters; anything else (a program, a file, another scheme) is refused.
bool isOpenableLink(std::string_view link);
