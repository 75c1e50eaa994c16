/*
 * Stores texts in the preferences and detects guarded ones that no longer match their check copy.
 * SaveData writes the plain value and, under a derived key, its enciphered form; LoadData
 * deciphers that copy and compares it with the value. Writes and deletions open a Batch, and a
 * shared count of open batches decides when to commit.
 */
#include "game/Scripts/Generals/SaveLoadData.h"

#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "platform/Device.h"
#include "platform/Settings.h"

using engine::preferences;

namespace {

// Part of the stored format: in another order no existing save would verify.
constexpr std::string_view banKyTu =
    "q7WmE-3rZt;YbU0iKo.PaS5dXf,GhJ9kLz/xCv2BnMQw8eRT4yuI1OpAsD6FgHjlcVN";
constexpr int kAlphabetSize = 67;
// shifted wraps around at this number, so a wrong one would index past the table or leave symbols
// out of reach.
static_assert(banKyTu.size() == kAlphabetSize);

constexpr size_t kDeviceKeyLength = 5;

// A plain int shared by all batches, which therefore belong on one thread.
int openBatches = 0;

std::string checkKeyOf(std::string_view varName) {
    return std::string(varName) + "mh";
}

// The alphabet's size is added before the remainder to keep the index from going negative: symbol
// 2 shifted back by 5 gives (2 - 5 + 67) % 67 = 64.
std::string shifted(std::string_view text, std::string_view key, int direction) {
    const std::vector<int> shifts = SaveLoadData::ViTriPhanTuKhoa(text, key);
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
        if (const size_t symbol = banKyTu.find(text[i]); symbol != std::string_view::npos)
            result +=
                banKyTu[(int(symbol) + direction * shifts[i] + kAlphabetSize) % kAlphabetSize];
    return result;
}

} // namespace

SaveLoadData::Batch::Batch() {
    ++openBatches;
}

SaveLoadData::Batch::~Batch() {
    // Only the outermost batch commits. In SaveSettingValue each inner save takes the count from 1
    // to 2 and back, and the end of the function brings it to 0.
    if (--openBatches == 0)
        preferences().commit();
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    const Batch batch;
    preferences().setString(varName, data);
    if (MaHoa)
        preferences().setString(checkKeyOf(varName), MaHoaVigenere(data, khoaBiMat()));
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    const std::string value = preferences().getString(varName);
    const auto isVouchedFor = [&] {
        return GiaiMaVigenere(preferences().getString(checkKeyOf(varName)), khoaBiMat()) == value;
    };
    return !MaHoa || isVouchedFor() ? value : "";
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    const Batch batch;
    preferences().remove(varName);
    preferences().remove(checkKeyOf(varName));
}

std::string SaveLoadData::khoaBiMat() {
    const std::string& deviceId = engine::service<platform::Device>().uniqueId;
    // An id "abcdefgh" gives "abcde". A device whose id changes in these characters can no longer
    // verify its saves.
    return deviceId.empty() ? settings().saveCheckKey : deviceId.substr(0, kDeviceKeyLength);
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    return shifted(banro, khoa, 1);
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    return shifted(banma, khoa, -1);
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    std::vector<int> shifts;
    // The key repeats along the text. Its characters outside the alphabet add no shift, and later
    // shifts move up: "A_B" over six characters gives the shifts of A, B, A, B, then 0, 0 from the
    // resize.
    for (size_t i = 0; i < chuoi.size() && !khoa.empty(); ++i)
        if (const size_t symbol = banKyTu.find(khoa[i % khoa.size()]);
            symbol != std::string_view::npos)
            shifts.push_back(int(symbol));
    shifts.resize(chuoi.size());
    return shifts;
}
