// The Windows-1252 code page of the board's files and of the keys typed on
// the board picture, and the UTF-8 of the program's strings.
#pragma once

#include <string>
#include <string_view>

namespace pelkor {

// Windows-1252 <-> UTF-8. Characters with no Windows-1252 form become '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);
// UTF-8 bytes as they stand, each malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);
// The Windows-1252 code of one character, or -1 when it has none.
int Cp1252Code(char32_t c);
// True when every byte sequence is a well-formed UTF-8 character.
bool IsUtf8(std::string_view bytes);

}  // namespace pelkor
