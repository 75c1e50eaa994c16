/*
 * Replaces the global operator new and delete so that a test can stop another thread at an
 * allocation or release of an exact size, or count large allocations on its own thread. Plain
 * allocations ask isArmedFor, and holdHere parks the thread that matches. Gates share one Gate,
 * whose `holds` and `passes` are running counts: a thread is parked while the first is ahead. A
 * test makes the gate, then calls awaitHeld and pass in turn for each size.
 */
#include "tests/support/AllocationGate.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

namespace {

constexpr std::chrono::seconds kPatience(60);

/// Nothing here allocates, as operator new comes through it.
struct Gate {
    std::atomic<size_t> armedSize = 0; ///< None while 0.
    std::atomic<bool> isOnRelease = false;
    std::array<size_t, 4> sizes{};
    size_t next = 0; ///< Of `sizes`, once the armed one has held a thread.
    std::thread::id maker;
    std::mutex mutex;
    std::condition_variable changed;
    int holds = 0;  ///< How many threads have been stopped.
    int passes = 0; ///< How many of them may go on.
    const void* held = nullptr;
};

// Built on first use, since operator new can run before this file's statics are set up. Its
// construction must not allocate, or operator new would enter this initialisation again.
Gate& gate() {
    static Gate instance;
    return instance;
}

void holdHere(size_t size, const void* memory) {
    Gate& state = gate();
    // The exchange disarms the gate, so of several threads that ask for the size at once just one
    // is held. The maker is ruled out first, or its own allocation would use up the armed size.
    if (std::this_thread::get_id() == state.maker ||
        !state.armedSize.compare_exchange_strong(size, 0))
        return;
    std::unique_lock lock(state.mutex);
    const int hold = ++state.holds;
    state.held = memory;
    state.changed.notify_all();
    // The hold number tells a thread its own pass from earlier ones: the second thread held gets
    // 2, and sleeps on while `passes` is 1.
    state.changed.wait(lock, [&] { return state.passes >= hold; });
}

bool isArmedFor(size_t size, bool isRelease) {
    const Gate& state = gate();
    // Zero means disarmed, so a request for zero bytes must not match it.
    return size != 0 && size == state.armedSize.load(std::memory_order_acquire) &&
           state.isOnRelease == isRelease;
}

/// The plain form's answer, or null where it would throw.
template <typename... Args>
void* orNull(Args... args) noexcept {
    try {
        return ::operator new(args...);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

AllocationGate::AllocationGate(std::initializer_list<size_t> sizes, Moment moment) {
    Gate& state = gate();
    const std::scoped_lock lock(state.mutex);
    state.sizes = {};
    // Unused places stay 0, which disarms the gate when their turn comes: with {64, 128}, 64 is
    // armed below, the first pass() arms 128 and the second arms nothing.
    std::copy_n(sizes.begin(), std::min(sizes.size(), state.sizes.size()), state.sizes.begin());
    state.next = 1;
    state.maker = std::this_thread::get_id();
    state.holds = state.passes = 0;
    state.isOnRelease = moment == Moment::Release;
    // Armed last, so that a thread that sees this size also sees `maker` and `isOnRelease` as set
    // above.
    state.armedSize = state.sizes[0];
}

AllocationGate::~AllocationGate() {
    Gate& state = gate();
    state.armedSize = 0;
    const std::scoped_lock lock(state.mutex);
    state.sizes = {};
    // Satisfies every hold number, even that of a thread that has matched the size but not yet
    // taken the mutex.
    state.passes = INT32_MAX;
    state.changed.notify_all();
}

const void* AllocationGate::awaitHeld() {
    Gate& state = gate();
    std::unique_lock lock(state.mutex);
    if (!state.changed.wait_for(lock, kPatience, [&] { return state.holds > state.passes; }))
        throw engine::Error("no thread came to the gate");
    return state.held;
}

void AllocationGate::pass() {
    Gate& state = gate();
    const std::scoped_lock lock(state.mutex);
    // Armed before the held thread can wake, so that its very next allocation can already be
    // caught.
    state.armedSize = state.next < state.sizes.size() ? state.sizes[state.next++] : 0;
    ++state.passes;
    state.changed.notify_all();
}

namespace {

thread_local LargeAllocations* largeAllocations = nullptr;

} // namespace

// The pointer belongs to the thread, so what other threads allocate is not counted, and the
// counter must end on the thread that made it.
LargeAllocations::LargeAllocations(size_t least) : least_(least) {
    largeAllocations = this;
}

LargeAllocations::~LargeAllocations() {
    largeAllocations = nullptr;
}

// Every form of new and delete is replaced, and each comes down to malloc and free, so that the
// sanitizers see one kind of allocation whichever form a library (the graphics driver, say) pairs.

void* operator new(size_t size) {
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    // Comes after malloc, so that awaitHeld can hand out the new block's address.
    if (isArmedFor(size, false)) [[unlikely]]
        holdHere(size, memory);
    if (largeAllocations) [[unlikely]]
        largeAllocations->note(size);
    return memory;
}

void* operator new[](size_t size) {
    return ::operator new(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return orNull(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return orNull(size);
}

void* operator new(size_t size, std::align_val_t alignment) {
    const auto align = static_cast<size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: at 64, a size of 65 becomes 128 and a size
    // of 0 becomes 64.
    void* memory =
        std::aligned_alloc(align, (std::max(size, size_t{1}) + align - 1) / align * align);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void* operator new[](size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t size) noexcept {
    // Comes before the free, so the block still exists while its thread is held. No other form of
    // delete asks the gate.
    if (isArmedFor(size, true)) [[unlikely]]
        holdHere(size, memory);
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return orNull(size, alignment);
}

void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return orNull(size, alignment);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
