/// "/pictures/FOLDER/NAME.png": the catalogue's drawings, and what players have uploaded.

#include "server/core/Png.h"
#include "server/http/Router.h"

namespace server {
namespace {

constexpr std::string_view kPrefix = "/pictures/";
constexpr std::string_view kSuffix = ".png";

/// Empty unless the path is fit to name a file. Without dots it cannot climb out of the folder.
std::string nameIn(std::string_view path) {
    if (!path.ends_with(kSuffix))
        return "";
    path.remove_prefix(kPrefix.size());
    path.remove_suffix(kSuffix.size());
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '/'; };
    return std::ranges::all_of(path, isPlain) && !path.starts_with('/') ? std::string(path) : "";
}

Reply picture(Call& call) {
    const std::string name = nameIn(call.request.path);
    const Json upload = call.services.db.row("SELECT * FROM uploads WHERE name = ?", name);
    if (!upload.is_null())
        return {engine::fromBase64(textOf(upload, "png_base64")), "image/png"};

    const engine::Path file = call.services.settings.catalogueFolder / "pictures" / (name + ".svg");
    if (std::error_code unreadable; !is_regular_file(file, unreadable))
        return Reply::failure(call.services.cipher, kNotFound, "Not found");
    return {pngFromSvg(engine::readFile(file)), "image/png"};
}

const Area area([](Router& router) { router.plain("GET", std::string(kPrefix), picture); });

} // namespace
} // namespace server
