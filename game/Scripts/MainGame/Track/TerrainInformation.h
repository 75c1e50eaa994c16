#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Generals/ResumePoint.h"

/// A chunk of the track, with its object at its middle. Each time it is used again, it puts its
/// obstacles and pickups back and lets them decide whether they appear. See docs/track.md.
class TerrainInformation final : public Component {
public:
    std::string codeTerrain = "A00";
    float lengthTerrain = 5;
    std::vector<std::string> listTerrainRan; ///< The chunks that may replace this one...
    int percentRan = 0;                      ///< ...and how often one does.
    bool supportMenu = true;                 ///< A run may start or resume on it.
    GameTheme gameTheme = GameTheme::Day;

    // Displayed objects show at the start of a pass; substitutes only in the place of one.

    Ref<Object> containDisplays, containInsteads; ///< Their children.
    Ref<Object> coinDisplays, coinInsteads;       ///< Their grandchildren.
    std::vector<Ref<Object>> listObjectChilds;    ///< Obstacles, pickups, and groups of them.

    Ref<Object> objectTwoSide; ///< Decoration that the lowest effects level leaves out.
    Ref<Object> cables, slops, fullRoadcollider, Door;
    Asset<Material> SkyMaterial;

    int handelPerTime = 10; ///< Objects that a deferred reset handles in a frame.
    /// How far a piece may stand out of its chunk's length, at either end.
    static constexpr float kOverhang = 30;

    /// Collects the objects and their places, once.
    void GetStart();
    /// `handleSafe` spreads the work over the next frames.
    void Restart(bool handleSafe);

    float z() const { return object().position().z; }

    void onCreate() override;
    void onFrame() override;

private:
    enum class ResetPhase { Substitutes, Displayed };

    static void collect(Ref<Object> group, std::vector<Ref<Object>>& list);
    void resetNext();

    std::vector<Ref<Object>> listDisplays, listInsteads;
    std::vector<Vec3> listOriginPointDisplays, listOriginPointInsteads;
    bool startReset = false;
    ResetPhase typeReset = ResetPhase::Substitutes;
    size_t runReset = 0;
};
