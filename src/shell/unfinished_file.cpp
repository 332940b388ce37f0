#include "shell/unfinished_file.hpp"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace moravil::shell {

namespace {

constexpr std::array<int, 4> ending_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What a signal handler may touch: a fixed buffer and a flag. This is the program's one piece
// of state outside the store and the screen, because a signal handler can reach nothing else.
struct unfinished_mark {
    std::array<char, 4096> path{};
    volatile std::sig_atomic_t armed = 0;
    std::array<struct sigaction, ending_signals.size()> previous{};
    bool installed = false;
};
unfinished_mark mark;

extern "C" void remove_unfinished_and_end(int signal_number) {
    if (mark.armed) ::unlink(mark.path.data());
    mark.armed = 0;
    for (std::size_t i = 0; i < ending_signals.size(); ++i)
        if (ending_signals[i] == signal_number)
            ::sigaction(signal_number, &mark.previous[i], nullptr);
    // Delivered once this handler returns, to the handling in place before.
    ::raise(signal_number);
}

void install_handlers() {
    struct sigaction action {};
    action.sa_handler = remove_unfinished_and_end;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        ::sigaction(ending_signals[i], nullptr, &mark.previous[i]);
        if (mark.previous[i].sa_handler == SIG_IGN) continue;  // ignored stays ignored
        ::sigaction(ending_signals[i], &action, nullptr);
    }
    mark.installed = true;
}

void restore_handlers() {
    for (std::size_t i = 0; i < ending_signals.size(); ++i)
        ::sigaction(ending_signals[i], &mark.previous[i], nullptr);
    mark.installed = false;
}

}  // namespace

void remove_on_ending_signal(const std::string& path) {
    mark.armed = 0;
    if (path.size() >= mark.path.size()) return;  // too long to keep; no system path is
    std::memcpy(mark.path.data(), path.c_str(), path.size() + 1);
    if (!mark.installed) install_handlers();
    mark.armed = 1;
}

void clear_ending_signal_mark() {
    mark.armed = 0;
    if (mark.installed) restore_handlers();
}

}  // namespace moravil::shell
