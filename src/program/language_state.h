// The language choice and the texts of the current language.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace pelkor {

inline constexpr int kTexteSlotCount = 201;  // slots 0 .. 200

struct LanguageState {
    // 1 English, 2 Spanish, 3 French; 0 (no choice made yet) French too.
    int16_t NumLangue = 0;
    // Status, message and label texts by slot; a slot no pass fills stays empty.
    std::array<std::string, kTexteSlotCount> Texte{};
    // Help file of the current language; empty until a language was applied.
    std::filesystem::path FichierAide;
};

}  // namespace pelkor
