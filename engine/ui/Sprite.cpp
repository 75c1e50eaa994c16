#include "engine/ui/Sprite.h"

#include "engine/content/Library.h"
#include "engine/core/Bytes.h"

namespace engine {

ASSET(Sprite);

Asset<Sprite> Sprite::load(AssetSource source) {
    auto sprite = std::make_shared<Sprite>();
    ByteReader reader(source.bytes);
    sprite->name_ = std::move(source.name);
    sprite->shape_ = reader.read<Shape>();
    sprite->drawing_ = reader.readText();
    return sprite;
}

} // namespace engine
