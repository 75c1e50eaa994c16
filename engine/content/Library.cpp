/*
 * Finds content by kind and name in an archive and keeps what it has loaded. load looks in the
 * cache, then in this archive, then asks the fallback, which keeps its own cache; loadAnew picks
 * the loader registered for the kind. A loader may come back to load for what its asset needs, so
 * loading_ holds the entries still in progress.
 */
#include "engine/content/Library.h"

#include "engine/content/SceneBuilder.h"

namespace engine {
namespace {

constexpr size_t kDeepestChain = 32;

std::shared_ptr<void> buildTree(AssetSource&& source) {
    std::unique_ptr<Object> tree =
        SceneBuilder(source.library).build(Node::fromBytes(source.bytes));
    // The pointer must go in as an Object*, since loadTemplate casts the void* straight back to
    // Object.
    return std::shared_ptr<Object>(std::move(tree));
}

struct Kind {
    Library::Loader load;
    size_t headerSize = 0; ///< 0 to read the whole entry at once.
};

std::map<std::string_view, Kind>& kinds() {
    // A static inside a function exists from the first call on, so the registrations that ASSET
    // runs during static initialization can reach it in whatever order the source files start.
    static std::map<std::string_view, Kind> byName{{"template", {buildTree}},
                                                   {"scene", {buildTree}}};
    return byName;
}

std::string entryName(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

} // namespace

Library::Library(const Path& file, Library* fallback)
    : archive_(std::make_shared<Archive>(file)), fallback_(fallback) {}

Library::~Library() = default;

bool Library::registerKind(std::string_view kind, Loader loader, size_t headerSize) {
    return kinds().emplace(kind, Kind{loader, headerSize}).second;
}

Object& Library::loadTemplate(std::string_view name) {
    return *static_cast<Object*>(load("template", name).get());
}

std::unique_ptr<Object> Library::buildScene(std::string_view name) {
    const std::string entry = entryName("scene", name);
    // A scene is built anew on every call, past the cache. The fallback builds its own scenes, so
    // the names in them are looked up there.
    if (fallback_ && !archive_->has(entry))
        return fallback_->buildScene(name);
    return SceneBuilder(*this).build(Node::fromBytes(archive_->read(entry)));
}

bool Library::has(std::string_view kind, std::string_view name) const {
    return archive_->has(entryName(kind, name)) || (fallback_ && fallback_->has(kind, name));
}

std::vector<std::string> Library::namesOf(std::string_view kind) const {
    const std::string prefix = entryName(kind, "");
    std::vector<std::string> names;
    for (const std::string& entry : archive_->names())
        if (entry.starts_with(prefix))
            names.push_back(entry.substr(prefix.size()));
    return names;
}

std::vector<std::string> Library::findProblems() {
    std::set<std::string> problems;
    for (const std::string_view entry : archive_->names()) {
        const size_t slash = entry.find('/');
        try {
            if (!entry.ends_with('/'))
                load(entry.substr(0, slash), entry.substr(slash + 1));
        } catch (const std::exception& error) {
            problems.insert(error.what());
        }
    }
    return {problems.begin(), problems.end()};
}

std::shared_ptr<void> Library::load(std::string_view kind, std::string_view name) {
    const std::string entry = entryName(kind, name);
    if (const auto found = loaded_.find(entry); found != loaded_.end())
        return found->second;
    if (!archive_->has(entry)) {
        if (!fallback_)
            throw Error("there is no {} named \"{}\"", kind, name);
        return fallback_->load(kind, name);
    }
    // Catches a cycle by the repeated entry, and a chain of ever new entries by its length: with
    // 33 in progress, the next one is refused.
    if (loading_.size() > kDeepestChain || !loading_.insert(entry).second)
        throw Error("the {} \"{}\" needs itself", kind, name);
    try {
        std::shared_ptr<void> made = loadAnew(kind, name);
        loading_.erase(entry);
        return loaded_[entry] = made;
    } catch (...) {
        // A failure is not remembered, but the entry must leave loading_, or the next try would be
        // reported as needing itself.
        loading_.erase(entry);
        throw;
    }
}

std::shared_ptr<void> Library::loadAnew(std::string_view kind, std::string_view name) {
    const std::string entry = entryName(kind, name);
    // Shares the archive instead of pointing to this library, so an asset can still read its entry
    // after the library is gone.
    const auto readAll = [archive = archive_, entry] { return archive->read(entry); };
    const auto found = kinds().find(kind);
    // Reading the entry as a Node lets the error name its file and line.
    if (found == kinds().end())
        Node::fromBytes(readAll()).fail(fmt::format("<{}> is no kind of content", kind));
    const auto [load, headerSize] = found->second;
    return load({std::string(name), headerSize ? archive_->readFront(entry, headerSize) : readAll(),
                 *this, readAll});
}

} // namespace engine
