#pragma once

#include <cstddef>
#include <initializer_list>

/// Stops the first thread, other than the one that made the gate, that asks operator new for
/// exactly the first of `sizes` bytes (or gives back a block of that size), until the test lets it
/// pass; then waits for the next size. So a test can see what the rest of the program does while
/// another thread is at known steps of its work. One gate at a time.
class AllocationGate {
public:
    enum class Moment { Allocation, Release };

    /// Four sizes at most.
    explicit AllocationGate(std::initializer_list<size_t> sizes,
                            Moment moment = Moment::Allocation);
    /// Lets every thread pass from now on.
    ~AllocationGate();
    AllocationGate(const AllocationGate&) = delete;
    AllocationGate& operator=(const AllocationGate&) = delete;

    /// Waits, in real time, until a thread is held, and returns the memory that it was given.
    /// Throws when that takes far too long.
    const void* awaitHeld();
    /// Lets the held thread go on, and stops the next at the next size.
    void pass();
};

/// Counts what the thread that makes it asks of operator new in blocks of `least` bytes or more,
/// until it goes. So a test can see that a call copies nothing large.
class LargeAllocations {
public:
    explicit LargeAllocations(size_t least);
    ~LargeAllocations();
    LargeAllocations(const LargeAllocations&) = delete;
    LargeAllocations& operator=(const LargeAllocations&) = delete;

    int count() const { return count_; }
    /// For operator new.
    void note(size_t size) { count_ += size >= least_ ? 1 : 0; }

private:
    size_t least_;
    int count_ = 0;
};
