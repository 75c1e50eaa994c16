/*
 * Effects share a pool of players, while music loops on an AudioSource of the object that asks for
 * it. An effect first passes the clip, volume and preference checks; a coin must then pass the
 * streak, which leaves its pitch in the shared `pitchCoin` for the chosen player to take. The
 * streak's two times and its pitch outlast each call.
 */
#include "game/Scripts/Generals/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Save.h"

namespace Modules {
namespace {

constexpr double kShortestCoinGap = 0.1;
constexpr double kStreakTimeout = 0.5;

// A preference that was never stored counts as on.
bool isSwitchedOn(std::string_view key) {
    return engine::preferences().getInt(key, 1) == 1;
}

/// Returns whether this coin sounds.
bool advanceCoinStreak() {
    const double now = Time::now();
    // A coin refused here leaves both times alone, so the gap runs from the last coin that
    // sounded.
    if (now - oldTimePlayCoin < kShortestCoinGap)
        return false;
    const bool isNewStreak = oldTime == 0 || now - oldTime >= kStreakTimeout;
    // With a range of 0.75 to 0.85, quick coins sound at 0.75, 0.79, 0.83 and then 0.85, until a
    // pause of half a second starts again from the minimum.
    pitchCoin = isNewStreak ? minPitchCoin : std::min(pitchCoin + numChangePith, maxPitchCoin);
    oldTime = oldTimePlayCoin = now;
    return true;
}

Ref<AudioSource> freePlayer() {
    for (const Ref<AudioSource>& player : audioSource)
        if (player && !player->isPlaying())
            return player;
    // With every player busy the first gives way; an empty pool yields null, and the caller then
    // plays nothing.
    return audioSource.empty() ? nullptr : audioSource.front();
}

} // namespace

void PlayAudioClipFree(const Asset<Sound>& audio, bool typeCoin) {
    if (!audio || volumeAction <= 0 || !isSwitchedOn("Sound"))
        return;
    if (typeCoin && !advanceCoinStreak())
        return;
    if (const Ref<AudioSource> player = freePlayer()) {
        player->clip = audio;
        player->pitch = typeCoin ? pitchCoin : 1;
        player->play();
    }
}

void PlayAudioClipLoop(const Asset<Sound>& audio, Object& tran) {
    if (!isSwitchedOn("Music"))
        return;
    const Ref<AudioSource> existing = tran.get<AudioSource>();
    AudioSource& player = existing ? *existing : tran.add<AudioSource>();
    player.clip = audio;
    player.volume = GetMusicData();
    player.loop = true;
    player.playOnStart = volumeBackground > 0; // The classic pages switch its object off and on.
    if (player.playOnStart)
        player.play();
    else
        player.stop();
}

} // namespace Modules
