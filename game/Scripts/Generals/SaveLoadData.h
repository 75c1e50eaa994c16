#pragma once

#include <string>
#include <vector>

/// Texts in the preference store. A guarded one (`MaHoa`) has an enciphered copy beside it, and
/// reads as empty unless the two agree: a value edited, or taken from another device, is ignored.
class SaveLoadData {
public:
    SaveLoadData() = delete;

    /// While one lives, saves wait; they then reach the disk together or not at all.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);

    /// The check key: the start of the device's id, or the built-in one on a device without.
    static std::string khoaBiMat();

    /// A Vigenère cipher. It drops what is not a letter, a digit or one of "-;.,/", so a guarded
    /// value with any other character never reads back.
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    /// The shift for each position of the text.
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
};
