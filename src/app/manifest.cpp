/*
 * Builds the manifest text from a fixed table of lines and writes it beside the executable when it
 * is missing. InitialiseXPControls checks in a fixed order: an existing manifest, then the
 * executable's own name and file, then the write, then the restart. Each stop returns its own
 * ManifestCheck, and only Restart tells the caller to end.
 */
#include "app/manifest.h"

#include <array>
#include <fstream>
#include <system_error>

namespace pelkor {

namespace {

constexpr std::array<const char*, 22> kManifestLines = {
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
    R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)",
    R"(<assemblyIdentity)",
    R"(   version = "1.0.0.0")",
    R"(   processorArchitecture = "X86")",
    R"(   name = "Parvelonix.Pelkor.Editor")",
    R"(   type="win32")",
    R"(/>)",
    R"(<description>.NET control deployment tool</description>)",
    R"(<dependency>)",
    R"(   <dependentAssembly>)",
    R"(     <assemblyIdentity)",
    R"(       type="win32")",
    R"(       name = "Microsoft.Windows.Common-Controls")",
    R"(       version = "6.0.0.0")",
    R"(       processorArchitecture = "X86")",
    R"(       publicKeyToken = "6595b64144ccf1df")",
    R"(       language = "*")",
    R"(     />)",
    R"(   </dependentAssembly>)",
    R"(</dependency>)",
    R"(</assembly>)",
};

}  // namespace

std::string ManifestText()
{
    // Every line, the last one too, gets CR LF, so the text always ends with a line end.
    std::string text;
    for (const char* line : kManifestLines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

ManifestCheck InitialiseXPControls(const std::filesystem::path& executable, const std::string& expectedName,
                                   const std::function<bool(const std::filesystem::path&)>& restart)
{
    std::filesystem::path manifest = executable;
    manifest += ".manifest";
    // With the error_code overloads, a path that cannot be checked reads as absent or not a
    // regular file instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(manifest, ec))
        return ManifestCheck::Present;
    // A copy under another file name never gets a manifest written.
    if (executable.filename() != expectedName || !std::filesystem::is_regular_file(executable, ec))
        return ManifestCheck::NoExecutable;
    {
        std::ofstream out(manifest, std::ios::binary | std::ios::trunc);
        const std::string text = ManifestText();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        // The stream state after close covers open, write and close failures alike. A partly
        // written file is removed so the next start does not find it as Present.
        if (!out) {
            std::filesystem::remove(manifest, ec);
            return ManifestCheck::WriteFailed;
        }
    }
    // An empty restart function counts as a failed restart.
    if (!restart || !restart(executable))
        return ManifestCheck::RestartFailed;
    return ManifestCheck::Restart;
}

}  // namespace pelkor
