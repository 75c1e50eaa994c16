/*
 * Keeps one version number per environment, 0 at the start, and hands out a reference to it, so
 * callers can read and set it.
 */
#pragma once

#include "game/Scripts/View/Environments/Environment.h"

/// The version that each environment's cached bundle is taken to have.
namespace Modules {

inline float AssetbundleVersioncity = 0, AssetbundleVersionforest = 0, AssetbundleVersionsea = 0,
             AssetbundleVersionsteam = 0, AssetbundleVersiontokyo = 0, AssetbundleVersioncandy = 0,
             AssetbundleVersionwinter = 0, AssetbundleVersiondream = 0;

inline float& bundleVersionOf(Environment environment) {
    // Indexed by the enumerator's number, so the order here must be that of Environment, and an
    // environment added there needs an entry here.
    float* const versions[] = {&AssetbundleVersioncity,   &AssetbundleVersionforest,
                               &AssetbundleVersionsea,    &AssetbundleVersionsteam,
                               &AssetbundleVersiontokyo,  &AssetbundleVersioncandy,
                               &AssetbundleVersionwinter, &AssetbundleVersiondream};
    return *versions[int(environment)];
}

} // namespace Modules
