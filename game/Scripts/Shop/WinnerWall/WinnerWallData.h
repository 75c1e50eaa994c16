/*
 * Describes one page of winners as it is read from a reply, along with the number of pages, where
 * 0 brings up the sign for an empty list.
 */
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

struct WinnerWallListData {
    std::string username, country, eventName, winningDate, description;
    std::string userProfile, prizeImage; ///< Addresses; the first may be empty.
};
RECORD(WinnerWallListData, username, country, eventName, winningDate, description, userProfile,
       prizeImage)

struct WinnerWallData {
    std::vector<WinnerWallListData> winnerList;
    int totalPages = 0;
};
RECORD(WinnerWallData, winnerList, totalPages)
