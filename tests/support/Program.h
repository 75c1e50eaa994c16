#pragma once

#include <string>
#include <vector>

/// Where a program's standard streams go: a file's path, or this process's own stream if empty.
struct Streams {
    std::string input;
    std::string output;
    std::string errors;
};

/// Runs a program found on the PATH, with no shell between, and returns its exit status: -1 if it
/// could not start or did not exit by itself.
int runProgram(const std::vector<std::string>& arguments, const Streams& streams = {});
