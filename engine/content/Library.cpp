#include "engine/content/Library.h"

#include "engine/content/SceneBuilder.h"

namespace engine {
namespace {

constexpr size_t kDeepestChain = 32;

std::shared_ptr<void> buildTree(AssetSource source) {
    std::unique_ptr<Object> tree =
        SceneBuilder(source.library).build(Node::fromBytes(source.bytes));
    return std::shared_ptr<Object>(std::move(tree));
}

std::map<std::string_view, Library::Loader>& loaders() {
    static std::map<std::string_view, Library::Loader> byKind{{"template", buildTree},
                                                              {"scene", buildTree}};
    return byKind;
}

std::string entryName(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

} // namespace

Library::Library(const Path& file, Library* fallback) : archive_(file), fallback_(fallback) {}

Library::~Library() = default;

bool Library::registerKind(std::string_view kind, Loader loader) {
    return loaders().emplace(kind, loader).second;
}

Object& Library::loadTemplate(std::string_view name) {
    return *static_cast<Object*>(load("template", name).get());
}

std::unique_ptr<Object> Library::buildScene(std::string_view name) {
    const std::string entry = entryName("scene", name);
    if (fallback_ && !archive_.has(entry))
        return fallback_->buildScene(name);
    return SceneBuilder(*this).build(Node::fromBytes(archive_.read(entry)));
}

bool Library::has(std::string_view kind, std::string_view name) const {
    return archive_.has(entryName(kind, name)) || (fallback_ && fallback_->has(kind, name));
}

std::vector<std::string> Library::namesOf(std::string_view kind) const {
    const std::string prefix = entryName(kind, "");
    std::vector<std::string> names;
    for (const std::string& entry : archive_.names())
        if (entry.starts_with(prefix))
            names.push_back(entry.substr(prefix.size()));
    return names;
}

std::vector<std::string> Library::findProblems() {
    std::set<std::string> problems;
    for (const std::string_view entry : archive_.names()) {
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
    if (!archive_.has(entry)) {
        if (!fallback_)
            throw Error("there is no {} named \"{}\"", kind, name);
        return fallback_->load(kind, name);
    }
    if (loading_.size() > kDeepestChain || !loading_.insert(entry).second)
        throw Error("the {} \"{}\" needs itself", kind, name);
    try {
        std::shared_ptr<void> made = loadAnew(kind, name);
        loading_.erase(entry);
        return loaded_[entry] = made;
    } catch (...) {
        loading_.erase(entry);
        throw;
    }
}

std::shared_ptr<void> Library::loadAnew(std::string_view kind, std::string_view name) {
    std::string bytes = archive_.read(entryName(kind, name));
    const auto loader = loaders().find(kind);
    if (loader == loaders().end())
        Node::fromBytes(bytes).fail(fmt::format("<{}> is no kind of content", kind));
    return loader->second({std::string(name), std::move(bytes), *this});
}

} // namespace engine
