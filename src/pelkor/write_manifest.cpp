// Build-time tool: writes the editor's manifest beside the executable, as the
// setup kit ships it, so that a normal start never needs the write-and-restart
// of a first run.
#include <fstream>
#include <iostream>

#include "app/manifest.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: pelkor_write_manifest <path>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const std::string text = pelkor::ManifestText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return out ? 0 : 1;
}
