#pragma once

#include "engine/animation/ClipRunner.h"

namespace engine {

/// Plays the clips that code asks for, one at a time. It stops when it is disabled.
class AnimationPlayer final : public ClipRunner {
public:
    Asset<AnimationClip> clip;               ///< The default clip.
    std::vector<Asset<AnimationClip>> clips; ///< More clips to play by name.
    bool playAutomatically = true;           ///< Plays the default clip whenever it is enabled.

    /// Plays any clip from its start, listed or not. Unless told, it loops if the clip says so.
    void play(const Asset<AnimationClip>& wanted, float clipSpeed = 1,
              std::optional<bool> loops = {});
    /// Throws unless the clip is the default one or listed.
    void playNamed(const std::string& name);
    /// Holds the pose.
    void stop() { halt(); }

    using ClipRunner::isPlaying;
    bool isPlaying(const Asset<AnimationClip>& wanted) const {
        return isPlaying() && currentClip() == wanted.get();
    }

    void onEnable() override;
    void check() const override;
};

} // namespace engine
