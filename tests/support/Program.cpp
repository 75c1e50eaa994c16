/*
 * Spawns a program, waits for it without a time limit and reduces its end to one number.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Sends one of the program's streams to a file, if one is named.
void redirect(posix_spawn_file_actions_t& actions, int stream, const std::string& path, int flags) {
    constexpr mode_t kNewFileMode = 0644;
    if (!path.empty())
        posix_spawn_file_actions_addopen(&actions, stream, path.c_str(), flags, kNewFileMode);
}

} // namespace

// `arguments` must begin with the program's name. Name different files for output and errors: each
// is opened by itself with its own offset, so in a shared file they would overwrite each other.
int runProgram(const std::vector<std::string>& arguments, const Streams& streams) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the caller's strings, which outlive the spawn.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    redirect(actions, STDIN_FILENO, streams.input, O_RDONLY);
    redirect(actions, STDOUT_FILENO, streams.output, O_WRONLY | O_CREAT | O_TRUNC);
    redirect(actions, STDERR_FILENO, streams.errors, O_WRONLY | O_CREAT | O_TRUNC);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A program ended by a signal has no exit status, so it gives -1 like one that failed to
    // start.
    if (failed != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
