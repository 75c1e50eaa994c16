#pragma once

#include "game/Prelude.h"

class CreatePoolTerrains;
class TerrainInformation;

/// The treadmill: it lays pooled chunks in a row, moves them toward the hero, recycles those that
/// have passed, raises the speed and counts the distance as score. It sits on the run's camera.
class TerrainController final : public Component {
public:
    static inline Ref<TerrainController> instance;

    std::vector<int> listIndexScenesNormal, listIndexScenesBonus;
    int originMaxShowFront = 4, originMaxShowBack = 4;
    float numEditSpeed = 0.75f; ///< Units a second at game speed 1.
    float pointBySpeed = 1;
    float timeChangeSpeed = 3;
    float destanShowMore = 15; ///< How far behind the hero a chunk's end counts as passed.
    float distanEffect = 3, speedEffect = 0.25f; ///< The recoil of a crash; its speed is a frame's.
    std::vector<std::string> listOfstaticCodeTerrain;
    std::string sticCodeTerrain;
    Ref<Text> speedTxt;

    std::vector<Ref<Object>> listShowTerrain; ///< The shown chunks, in track order.
    std::string listCodeTerrain;              ///< Saved codes still to lay, joined by ";".
    int indexScenesNow = 0;

    void ResetTerrain();
    /// Back to the normal track, after a bonus road or a balloon flight.
    void SetNewScene(int indexScene = -1);
    void SetBonusScene();
    /// The chunk set, the chunk's position in it (-1 for none), its z, and the ground's height.
    /// It also writes the codes of the shown chunks into listCodeTerrain.
    Vec4 GetPointRunTerrain();
    /// The position in its set of the chunk that the hero is on, or has just left.
    int firstShownPosition() const;

    /// Units a second.
    float speed() const;
    /// Throws when fewer are shown.
    TerrainInformation& shownChunk(size_t index) const;
    void setFullRoad(bool isOn) const;
    /// In DreamDimension, takes the sky of that shown chunk.
    void showSkyOf(size_t index) const;

    void onCreate() override;
    void onLateFrame() override;

private:
    // TerrainController.cpp: the motion
    bool isRolling() const;
    void recoil();
    float roll();
    void rewind(float distance);
    void moveChunks(float distance) const;
    void addScore(float distance) const;
    void showObjectsAfterTutorial() const;
    void UpdateSpeedMap();
    void UpdateSpeedBack();

    // TerrainLaying.cpp: which chunk comes next
    const std::vector<Ref<Object>>& pooledChunks() const;
    TerrainInformation& pooledChunk(int position) const;
    int chunkCount() const { return int(pooledChunks().size()); }
    int drawStart() const;
    void hideShownChunks();
    void AddNewTerrain(bool handleSafe);
    void endRewind();
    TerrainInformation& chooseChunk();
    std::string drawReplacement(const TerrainInformation& ordered);
    Ref<TerrainInformation> findSpare(const std::string& code) const;
    void lay(TerrainInformation& chunk, bool handleSafe);

    // TerrainWeather.cpp: what the shown chunks do to the scene
    void raiseSurroundings();
    void setWinterLight() const;
    void followWinter() const;
    void followDream() const;

    // TerrainResume.cpp
    void recordShownCodes();

    Ref<Object> surroundings_, windEffect;
    int maxShowTerrainFront = 4;
    int runFront = 1;       ///< -1 while a bonus road rewinds.
    int runCodeTerrain = 0; ///< The position in the set of the next chunk to lay.
    float oldSpeedGame = 1;
    float pointFirst = 0;
};
