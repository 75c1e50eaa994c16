#pragma once

#include "game/Prelude.h"

struct ListMissionsClass {
    Asset<Sprite> icon;
    Ref<Object> model;
};
RECORD(ListMissionsClass, icon, model)

struct ListChallengeClass {
    std::string value; ///< The letter.
    Ref<Object> model;
};
RECORD(ListChallengeClass, value, model)

/// The classic mission (collect so many of one thing) and challenge (collect a word's letters).
namespace Modules {

inline std::vector<ListMissionsClass> listMissions;
inline std::vector<ListChallengeClass> listChallenge;

inline bool autoGetMissions = true, autoGetChallenge = true;
inline bool newMissions = false, newChallenge = false;

// The current, the new and the previous record; their fields are joined by ";".

inline std::string dataMissionsUse, dataMissionsNew, dataMissionsOld;
inline std::string dataChallengeUse, dataChallengeNew, dataChallengeOld;

inline int indexItemMissions = 0;  ///< What to collect.
inline int totalItemMissions = 0;  ///< The goal.
inline int runItemMissions = 0;    ///< The progress.
inline int indexBonusMissions = 0; ///< The prize's kind.
inline int totalBonusMissions = 0; ///< The prize's amount.

inline std::vector<std::string> listTextRequire, listTextColect;
inline int indexBonusChallenge = 0;
inline int totalBonusChallenge = 0;

} // namespace Modules
