/*
 * Turns the sources into archives in stages. Top elements are expanded in parallel, their
 * declarations are collected by archive on one thread, and the entries are then baked in parallel,
 * from the cache where possible. Errors gather in problems_ instead of stopping the work, so that
 * one run reports as many as it can. The archives are written only if there were none.
 */
#include "tools/packer/Packer.h"

#include "engine/core/Bytes.h"
#include "tools/packer/Baker.h"
#include "tools/packer/Expander.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace packer {
namespace {

using engine::Node;
using engine::Path;

/// Leaves out where the node stands, so that moving it about does not bake it again.
void describe(const Node& node, std::string& text) {
    // The zero bytes keep neighbours apart: attribute a with value bc differs from ab with value
    // c. The final \1 closes the node, so a child is not mistaken for a sibling.
    text.append(node.tag).append(1, '\0').append(node.text).append(1, '\0');
    for (const auto& [name, value] : node.attributes)
        text.append(name).append(1, '\0').append(value).append(1, '\0');
    for (const Node& child : node.children)
        describe(child, text);
    text += '\1';
}

} // namespace

Packer::Packer(const Sources& sources, Path cacheFolder)
    : sources_(sources), cacheFolder_(std::move(cacheFolder)) {
    // This hash is part of each cache name, so a packer rebuilt with other code does not pick up
    // old results.
    if (!cacheFolder_.empty())
        programHash_ = engine::hashBytes(engine::readFile("/proc/self/exe"));
}

std::vector<std::string> Packer::pack(const Path& dataFolder, std::string_view only) {
    declareAll(only);
    bakeAll();
    if (!problems_.empty()) {
        // The set sorts the messages and merges equal ones, since the threads add them in no fixed
        // order.
        const std::set<std::string> distinct(problems_.begin(), problems_.end());
        return {distinct.begin(), distinct.end()};
    }
    tidyCache();
    // The bytes are moved out of the entries, so a Packer serves for one call of pack().
    for (auto& [archive, entries] : archives_) {
        engine::Archive::Entries baked;
        for (auto& [name, entry] : entries)
            baked.emplace(name, std::move(entry.bytes));
        engine::Archive::write(dataFolder / archive, baked);
    }
    return {};
}

void Packer::declareAll(std::string_view only) {
    struct Top {
        const Sources::File& file;
        const Node& node;
        std::vector<Node> expanded;
    };
    std::vector<Top> tops;
    for (const Sources::File& file : sources_.files()) {
        if (!only.empty() && file.archive != only)
            continue;
        // Creates the archive's entry, so that one without declarations is written too.
        archives_[file.archive];
        for (const Node& node : file.root.children)
            if (!Sources::isShared(node))
                tops.push_back({file, node});
    }
    // The list is complete by now, so its elements stay in place, and each worker writes only to
    // its own.
    inParallel(tops.size(), [&](size_t i) {
        tops[i].expanded = Expander::expand(sources_, tops[i].file, tops[i].node);
    });
    // Runs on one thread, in the order of the sources, since archives_ has no lock. This also
    // keeps the children of an "all" entry in a steady order, on which its cache name depends.
    for (Top& top : tops) {
        try {
            for (Node& declaration : top.expanded)
                declare(top.file.archive, std::move(declaration));
        } catch (const engine::Error& error) {
            problems_.emplace_back(error.what());
        }
    }
}

void Packer::declare(const std::string& archive, Node declaration) {
    Entries& entries = archives_[archive];
    const Baker* baker = Baker::of(declaration.tag);
    if (baker && baker->scope == Baker::Scope::All) {
        Node& all = entries[declaration.tag + "/all"].declaration;
        all.tag = declaration.tag;
        // Copied before the declaration is moved away. The entry ends up with the origin of the
        // last declaration added.
        all.origin = declaration.origin;
        all.children.push_back(std::move(declaration));
        return;
    }
    const std::string name = declaration.tag + '/' + declaration.get("name");
    if (const auto earlier = entries.find(name); earlier != entries.end())
        declaration.fail(
            fmt::format("{} is already at {}", name, earlier->second.declaration.origin));
    entries[name].declaration = std::move(declaration);
}

void Packer::bakeAll() {
    std::vector<Entry*> all;
    // The pointers stay valid because nothing is added to the maps while the workers run.
    for (auto& [archive, entries] : archives_)
        for (auto& [name, entry] : entries)
            all.push_back(&entry);
    inParallel(all.size(), [&](size_t i) { bake(*all[i]); });
}

void Packer::bake(Entry& entry) const {
    const Node& node = entry.declaration;
    const Baker* baker = Baker::of(node.tag);
    if (!baker) {
        entry.bytes = node.toBytes();
        return;
    }
    std::string description;
    describe(node, description);
    entry.cacheName = fmt::format("{:016x}", engine::hashBytes(description) ^ programHash_);
    const Path cached = cacheFolder_ / entry.cacheName;
    if (!cacheFolder_.empty() && exists(cached)) {
        entry.bytes = engine::readFile(cached);
        return;
    }
    node.explain(node.tag, [&] { entry.bytes = baker->bake(node); });
    if (cacheFolder_.empty())
        return;
    // Renamed into place, so that an interrupted build leaves no half of a result behind.
    const Path unfinished = cacheFolder_ / fmt::format("{}.part", fmt::ptr(&entry));
    // The entry's address in the name keeps two threads from writing to the same unfinished file.
    engine::writeFile(unfinished, entry.bytes);
    rename(unfinished, cached);
}

void Packer::tidyCache() const {
    if (cacheFolder_.empty() || !exists(cacheFolder_))
        return;
    // Entries without a baker add an empty name, which matches no file. Unfinished files left by
    // an interrupted build are not in the set, so they are removed.
    std::set<std::string> used;
    for (const auto& [archive, entries] : archives_)
        for (const auto& [name, entry] : entries)
            used.insert(entry.cacheName);
    for (const auto& file : std::filesystem::directory_iterator(cacheFolder_))
        if (!used.contains(file.path().filename()))
            remove(file.path());
}

void Packer::inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        // The atomic increment gives each index to exactly one worker.
        for (size_t i; (i = next++) < count;) {
            // An exception that escaped from a thread would end the program. Caught here, it costs
            // one item and the worker goes on.
            try {
                work(i);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(problemsMutex_);
                problems_.emplace_back(error.what());
            }
        }
    };
    // Declared after next and worker, so the threads are joined before those are destroyed, and
    // all work is done on return.
    std::vector<std::jthread> threads;
    // The calling thread works too: 8 cores and 3 items start 2 threads. If the number of cores is
    // unknown it is 0, and the caller does everything.
    for (size_t i = 1; i < std::min<size_t>(std::thread::hardware_concurrency(), count); ++i)
        threads.emplace_back(worker);
    worker();
}

} // namespace packer
