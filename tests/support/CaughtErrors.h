#pragma once

#include <string>

/// Every test fails on an error that the engine caught, unless it stands in the scope of one of
/// these; that fails if no error whose message holds `fragment` was caught.
class ExpectCaught {
public:
    explicit ExpectCaught(std::string fragment);
    ~ExpectCaught();
    ExpectCaught(const ExpectCaught&) = delete;
    ExpectCaught& operator=(const ExpectCaught&) = delete;

    /// Whether an expectation in scope asks for this message.
    static bool claim(std::string_view message);

private:
    std::string fragment_;
    bool seen_ = false;
    ExpectCaught* outer_;
};
