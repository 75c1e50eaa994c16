// trevanto-pack DATA CACHE CONTENT FIXTURES: bakes the game's content and the tests' into DATA.

#include "tools/packer/Packer.h"

int main(int argc, char** argv) try {
    if (argc != 5)
        throw engine::Error("usage: trevanto-pack DATA CACHE CONTENT FIXTURES");
    packer::Sources sources;
    sources.addFolder(argv[3], "game.pack");
    sources.addFolder(argv[4], "fixtures.pack");
    sources.resolveConstants();
    const auto problems = packer::Packer(sources, argv[2]).pack(argv[1]);
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
