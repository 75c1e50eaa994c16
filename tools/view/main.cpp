// trevanto-view: draws models and templates on a sheet, for those who make them (docs/art.md).

#include "tools/view/Studio.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kWidestSheet = 2200;
constexpr int kGap = 2;

Picture joined(const std::vector<Picture>& tiles, int columns) {
    if (tiles.empty())
        throw Error("nothing has such a name");
    const int count = int(tiles.size());
    // The first tile sets the cell for the whole sheet, so the others must not be larger.
    const Pixels cell = tiles[0].size() + kGap;
    // With no columns given, tiles 340 wide make cells of 342, and 2200 / 342 gives 6. Eight tiles
    // then need (8 + 5) / 6 = 2 rows.
    columns = std::clamp(columns > 0 ? columns : kWidestSheet / cell.x, 1, count);
    Picture sheet(cell * Pixels(columns, (count + columns - 1) / columns), Rgba(0, 0, 0, 255));
    for (int i = 0; i < count; ++i)
        sheet.paste(tiles[size_t(i)], cell * Pixels(i % columns, i / columns));
    return sheet;
}

} // namespace

int main(int argc, char** argv) try {
    const view::Options options = view::Options::parse(argc, argv);
    const auto tiles = options.isRoad ? view::shootRoad(options) : view::shootSubjects(options);
    // Joining comes before writing, so an empty list of tiles throws without touching the output.
    writeFile(options.output, joined(tiles, options.columns).toPng());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
