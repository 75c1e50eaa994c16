/*
 * Turns the C entry point of libFuzzer into a function that reads text, and lets a target spend
 * leading bytes on choices. The text is a view of the fuzzer's own buffer, so it must not be kept
 * after the run.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What libFuzzer hands each target, as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The first byte picks one of `count` choices; the rest is the input proper.
inline std::size_t takeChoice(std::string_view& input, std::size_t count) {
    // Empty input gives the first choice and stays empty. `count` must not be zero.
    if (input.empty())
        return 0;
    // Without the cast, a byte from 0x80 up could be negative and turn into a huge number. A byte
    // of 7 with a count of 3 gives 1.
    const auto choice = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return choice % count;
}

// Ends in the head of a function, so the braces after the macro become its body. Use it once per
// program, at global scope, since it defines the entry point.
#define FUZZ_TARGET(text)                                                                          \
    namespace {                                                                                    \
    struct FuzzTarget {                                                                            \
        static void run(std::string_view text);                                                    \
    };                                                                                             \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {            \
        FuzzTarget::run(textOf(data, size));                                                       \
        return 0;                                                                                  \
    }                                                                                              \
    void FuzzTarget::run(std::string_view text)
