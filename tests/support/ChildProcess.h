#pragma once

#include <string>
#include <vector>

/// Another program, spoken to in lines. It is killed when this ends, or the test's process does.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The path of one of this build's programs.
    static std::string built(std::string_view name);

    void writeLine(std::string_view line);
    /// Waits for the next line of its output. Throws if it ends first, or stays silent for minutes.
    std::string readLine();

private:
    int id_ = 0;
    int socket_ = 0; ///< Its standard input and output.
    std::string unread_;
};
