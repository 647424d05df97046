#pragma once

// UTF-8, which the logic and the tables speak, to and from the UTF-16 of
// Windows' wide functions.

#include <string>
#include <string_view>

namespace tintbox::win32 {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

} // namespace tintbox::win32
