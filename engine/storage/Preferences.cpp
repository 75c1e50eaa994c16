/*
 * Holds all values in three maps, which are read from one file on construction and written back
 * whole by commit. Setters touch only the maps and raise changed_, which falls again only when a
 * write has succeeded. A file that cannot be decoded raises fileIsDamaged_, and nothing is written
 * to its path until it has been renamed aside. encode and decode must agree on the order:
 * signature, hash, integers, floats, texts.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The file is this, a hash of the rest, and the three tables.
constexpr std::string_view kSignature = "preferences 1";

template <class Table, class Value>
Table::mapped_type lookUp(const Table& table, std::string_view key, Value fallback) {
    const auto found = table.find(key);
    // The conversion is needed for texts, whose fallback is a string_view while the table holds
    // strings.
    return found == table.end() ? typename Table::mapped_type(fallback) : found->second;
}

/// Returns whether the table changed.
template <class Table, class Value>
bool store(Table& table, std::string_view key, Value value) {
    const auto found = table.find(key);
    if (found == table.end())
        return table.emplace(key, value).second;
    // Storing an equal value is no change, so it causes no write at the next commit. A NaN differs
    // even from itself and so counts as a change each time.
    const bool differs = found->second != value;
    found->second = value;
    return differs;
}

template <class Table>
void writeTable(ByteWriter& out, const Table& table) {
    // The count goes first because readTable has no end mark to look for; an empty table is a lone
    // 0.
    out.write(std::uint32_t(table.size()));
    for (const auto& [key, value] : table) {
        out.writeText(key);
        if constexpr (PlainData<typename Table::mapped_type>)
            out.write(value);
        else
            out.writeText(value);
    }
}

template <class Table>
void readTable(ByteReader& in, Table& table) {
    for (auto count = in.read<std::uint32_t>(); count > 0; --count) {
        auto& value = table[std::string(in.readText())];
        if constexpr (PlainData<typename Table::mapped_type>)
            value = in.read<typename Table::mapped_type>();
        else
            value = in.readText();
    }
}

} // namespace

Preferences::Preferences(Path file, std::unique_ptr<FileReplacer> disk)
    : file_(std::move(file)), disk_(std::move(disk)) {
    load();
}

// Whoever would be told may be gone by now.
Preferences::~Preferences() {
    onUnsaved = {};
    // An Error from the write is caught inside commit, so it does not leave the destructor.
    commit();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return lookUp(ints_, key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return lookUp(floats_, key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return lookUp(texts_, key, fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    changed_ |= store(ints_, key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    changed_ |= store(floats_, key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    changed_ |= store(texts_, key, value);
}

bool Preferences::has(std::string_view key) const {
    return ints_.contains(key) || floats_.contains(key) || texts_.contains(key);
}

void Preferences::remove(std::string_view key) {
    const std::string name(key);
    // A sum rather than a chain of ||, which would stop at the first table that held the key and
    // leave the others.
    changed_ |= ints_.erase(name) + floats_.erase(name) + texts_.erase(name) > 0;
}

void Preferences::clear() {
    // Counted before the tables are emptied; clearing an empty store is no change.
    changed_ |= ints_.size() + floats_.size() + texts_.size() > 0;
    ints_.clear();
    floats_.clear();
    texts_.clear();
}

bool Preferences::commit() {
    if (!changed_)
        return true;
    try {
        // Tries again if the attempt in load failed. Throwing inside the try sends a second
        // failure down the same path as a failed write: logged, with the changes kept.
        setDamagedFileAside();
        if (fileIsDamaged_)
            throw Error("cannot set {} aside", file_.string());
        disk_->replace(file_, encode());
        changed_ = false;
    } catch (const Error& error) {
        Log::error("The preferences were not saved: {}", error.what());
    }
    // Still raised only if something above threw, so it tells failure here and in the result.
    if (changed_ && onUnsaved)
        onUnsaved();
    return !changed_;
}

void Preferences::load() {
    std::error_code countsAsMissing;
    if (!std::filesystem::exists(file_, countsAsMissing))
        return;
    try {
        decode(readFile(file_));
    } catch (const Error& error) {
        Log::error("{} is damaged and will be set aside: {}", file_.string(), error.what());
        // Raised before the call, which does nothing without it. If the rename fails it stays
        // raised, and commit tries again.
        fileIsDamaged_ = true;
        setDamagedFileAside();
    }
}

void Preferences::decode(std::string_view bytes) {
    ByteReader in(bytes);
    if (in.readText() != kSignature)
        throw Error("it is not a preference file");
    // Once the hash is read, the rest is exactly the tables. They are checked before any is
    // filled, so a wrong checksum leaves the store empty.
    if (const auto hash = in.read<std::uint64_t>(); hash != hashBytes(in.rest()))
        throw Error("its checksum is wrong");
    readTable(in, ints_);
    readTable(in, floats_);
    readTable(in, texts_);
}

std::string Preferences::encode() const {
    ByteWriter out;
    writeTable(out, ints_);
    writeTable(out, floats_);
    writeTable(out, texts_);
    // The tables are encoded first, since their hash stands before them in the file.
    const std::string tables = out.take();
    ByteWriter head;
    head.writeText(kSignature);
    head.write(hashBytes(tables));
    return head.take() + tables;
}

void Preferences::setDamagedFileAside() {
    if (!fileIsDamaged_)
        return;
    std::error_code failure;
    Path aside = file_.string() + ".damaged";
    // Finds a free name, so earlier damaged copies survive: with ".damaged" and ".damaged2" there,
    // this one becomes ".damaged3".
    for (int copy = 2; std::filesystem::exists(aside, failure); ++copy)
        aside = fmt::format("{}.damaged{}", file_.string(), copy);
    std::filesystem::rename(file_, aside, failure);
    // Lowered only when the rename worked, which is what lets commit write.
    fileIsDamaged_ = bool(failure);
}

} // namespace engine
