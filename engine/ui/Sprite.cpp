/*
 * Makes sprites from content, icon files, SVG text or finished pictures, and supplies the textures
 * that show them. A sprite holds either a fixed texture, handed out as it is, or a drawing, which
 * texture() rasterises in half-octave steps and keeps by level. parseField() picks between an
 * icon, no sprite and one from the library.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Binder.h"
#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr std::string_view kIconFolder = "/usr/share/bootstrap-icons/svg";
constexpr float kIconSize = 16;
constexpr float kLongestRaster = 2048;
/// A raster is stretched by this share of a half-octave before a larger one is made.
constexpr float kStretchAllowance = 0.3f;

/// White, and a little bolder than drawn, to stand beside heavy type.
std::string restyleIcon(const std::string& drawing) {
    // The wider box leaves half a unit on each side for the added stroke. The colour's replacement
    // ends without a closing quote, because the one that followed currentColor in the file closes
    // it.
    return replaceAll(replaceAll(drawing, R"(viewBox="0 0 16 16")", R"(viewBox="-0.5 -0.5 17 17")"),
                      "currentColor",
                      R"(#fff" stroke="#fff" stroke-width="0.45" stroke-linejoin="round)");
}

} // namespace

ASSET(Sprite);

Asset<Sprite> Sprite::load(AssetSource source) {
    auto sprite = std::make_shared<Sprite>();
    ByteReader reader(source.bytes);
    sprite->name_ = std::move(source.name);
    // The reads must stay in this order, which is that of the bytes.
    sprite->size_ = reader.read<Vec2>();
    sprite->border_ = reader.read<Insets>();
    sprite->isOpaque_ = reader.read<std::uint8_t>() != 0;
    sprite->drawing_ = reader.readText();
    // Written as a negated test so that a size that is not a number fails too.
    if (!(sprite->size_.x > 0 && sprite->size_.y > 0) || sprite->drawing_.empty())
        throw Error("the sprite {} is empty", sprite->name_);
    return sprite;
}

Asset<Sprite> Sprite::icon(std::string_view name) {
    // Weak, so that users of one icon share a sprite, and it goes when the last of them lets go.
    static std::map<std::string, std::weak_ptr<Sprite>> inUse;
    std::weak_ptr<Sprite>& known = inUse[std::string(name)];
    if (!known.expired())
        return known.lock();
    const Path file = Path(kIconFolder) / fmt::format("{}.svg", name);
    if (name.find('/') != std::string_view::npos || !std::filesystem::exists(file))
        throw Error("the icon set has no \"{}\"", name);
    const Asset<Sprite> sprite = fromSvg(restyleIcon(readFile(file)), Vec2(kIconSize));
    known = sprite;
    return sprite;
}

Asset<Sprite> Sprite::fromSvg(std::string drawing, Vec2 size, Insets border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->drawing_ = std::move(drawing);
    sprite->size_ = size;
    sprite->border_ = border;
    return sprite;
}

Asset<Sprite> Sprite::fromPicture(Picture picture) {
    const auto texture = std::make_shared<Texture>(std::move(picture), Texture::Filter::Mipmaps);
    texture->prepare();
    return fromTexture(texture);
}

Asset<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->fixed_ = std::move(texture);
    return sprite;
}

Vec2 Sprite::size() const {
    return fixed_ ? Vec2(fixed_->size()) : size_;
}

Picture Sprite::picture(float scale) const {
    if (fixed_)
        return fixed_->picture();
    // Keeps the longer side within kLongestRaster pixels, however large the scale.
    scale = std::min(scale, kLongestRaster / std::max(size_.x, size_.y));
    const Pixels wanted = glm::max(glm::round(size_ * scale), 1.0f);
    const Picture raster = Picture::fromSvg(drawing_, {wanted.x, 0});
    return raster.size() == wanted ? raster : raster.cropped({0, 0}, wanted);
}

Texture& Sprite::texture(float magnification) {
    if (fixed_)
        return *fixed_;
    // Rasters made for another pixel density are dropped. The map alone owns them, so a returned
    // reference must not be kept for later frames.
    if (std::exchange(rasterDensity_, pixelsPerUnit()) != pixelsPerUnit())
        rasters_.clear();
    // The floor keeps the logarithm defined for a magnification of 0.
    const float halfOctaves = 2 * std::log2(std::max(magnification, 1 / kLongestRaster));
    // Rounds up to the next half-octave, less the allowance. A magnification of 1.5 is 1.17
    // half-octaves and takes level 1, a raster at 1.41 stretched by 6%; 1.6 already takes level 2,
    // at twice the size.
    const int level = int(std::ceil(halfOctaves - kStretchAllowance));
    std::shared_ptr<Texture>& raster = rasters_[level];
    if (!raster)
        raster = std::make_shared<Texture>(picture(rasterDensity_ * std::exp2(float(level) / 2)));
    return *raster;
}

void parseField(Asset<Sprite>& field, std::string_view text, const Binder& binder) {
    if (text.starts_with(kIconPrefix))
        field = Sprite::icon(text.substr(kIconPrefix.size()));
    else
        field = text == "none" ? nullptr : binder.library.load<Sprite>(text);
}

} // namespace engine
