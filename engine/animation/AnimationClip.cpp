/*
 * Reads a clip from its content node: a child tagged event becomes a cue, and other children are
 * read as tracks.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Library.h"
#include "engine/content/Node.h"

#include <algorithm>

namespace engine {

ASSET(AnimationClip);

Asset<AnimationClip> AnimationClip::load(AssetSource source) {
    const Node node = Node::fromBytes(source.bytes);
    node.allowOnly("name length loop");
    const auto clip = std::make_shared<AnimationClip>();
    clip->name = source.name;
    clip->origin = &source.library;
    clip->length = node.get<float>("length");
    clip->loops = node.get("loop", false);
    // ClipRunner divides by the length to advance, so zero must not get through.
    if (clip->length <= 0)
        node.fail("a clip's length must be above 0");
    for (const Node& child : node.children) {
        if (child.tag == "event")
            clip->cues.push_back({child.get<float>("at"), child.get("call")});
        else
            child.explain(child.tag, [&] { readTracks(child, clip->loops, clip->tracks); });
    }
    // ClipRunner walks the cues with a single rising index, so they must be in order of time. Cues
    // at the same time keep their order in the content.
    std::ranges::stable_sort(clip->cues, {}, &Cue::at);
    return clip;
}

} // namespace engine
