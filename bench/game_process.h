#pragma once
// The built game as a separate process, as a player starts it, with its log (stderr) read line by line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts HC_GAME_EXE with `args` and the environment plus `env` ("NAME=value").
  GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    std::vector<std::string> argStore{HC_GAME_EXE};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore(env);
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);  // the first of a name wins
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    for (std::string& e : envStore) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    started_ = Clock::now();
    if (posix_spawn(&pid_, HC_GAME_EXE, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
  }
  ~GameProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  const std::string& log() const { return log_; }

  // Seconds from the spawn to the first log line holding `text`; negative when the process ends (or
  // `timeoutSeconds` pass) without it.
  double SecondsUntilLogLine(const std::string& text, double timeoutSeconds) {
    const auto deadline =
        started_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    size_t searched = 0;
    while (Clock::now() < deadline) {
      const size_t at = log_.find(text, searched);
      if (at != std::string::npos && log_.find('\n', at) != std::string::npos)
        return std::chrono::duration<double>(seen_ - started_).count();
      searched = log_.size() > text.size() ? log_.size() - text.size() : 0;
      if (!ReadSome(deadline)) return -1;
    }
    return -1;
  }

  // Waits for the process to end (reading its log meanwhile); its exit code, or -1 when it was killed.
  int Wait(rusage* usage = nullptr) {
    while (ReadSome(Clock::now() + std::chrono::hours(1))) {
    }
    int status = 0;
    rusage ignored{};
    if (::wait4(pid_, &status, 0, usage ? usage : &ignored) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The process's resident memory now, from /proc (bytes; 0 when it cannot be read).
  long ResidentBytes() const {
    const std::string path = "/proc/" + std::to_string(pid_) + "/statm";
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
  }

 private:
  // Reads what the log holds so far; false at its end or at the deadline.
  bool ReadSome(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || out_ < 0) return false;
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen_ = Clock::now();
    log_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  Clock::time_point started_, seen_;
  std::string log_;
};

}  // namespace bench
