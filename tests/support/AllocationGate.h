#pragma once

#include <cstddef>
#include <initializer_list>

/// Stops the first thread, other than the one that made the gate, that asks operator new for
/// exactly the first of `sizes` bytes, until the test lets it pass; then waits for the next size.
/// So a test can see what the rest of the program does while another thread is at known steps of
/// its work. One gate at a time.
class AllocationGate {
public:
    /// Four sizes at most.
    explicit AllocationGate(std::initializer_list<size_t> sizes);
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
