#pragma once
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace test {

// A fresh, empty data folder per test, also set as XDG_DATA_HOME so nothing can reach the real one.
class SaveDir {
 public:
  SaveDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hc-save-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    root_ = tmpl;
    const char* old = getenv("XDG_DATA_HOME");
    if (old) oldXdg_ = old, hadXdg_ = true;
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
  }
  ~SaveDir() {
    if (hadXdg_)
      setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path data() const { return root_ / "hardcover"; }

  // The names of the data folder's entries, hidden ones included.
  std::set<std::string> Files() const {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(data(), ec)) out.insert(e.path().filename());
    return out;
  }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(data());
    std::ofstream(data() / name, std::ios::binary) << text;
  }

  // Runs `body` in a child process for which permissions hold: as root, whom they do not stop, the child
  // first becomes the "nobody" user (the folders are opened up for it to look into). Returns what `body`
  // returns (0 for success), or -1 when the child could not run it.
  int RunWithoutPrivileges(const std::function<int()>& body) const {
    const bool root = ::geteuid() == 0;
    if (root) {
      ::chmod(root_.c_str(), 0755);
      ::chmod(data().c_str(), 0755);
    }
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
      if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
      ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  std::filesystem::path root_;
  std::string oldXdg_;
  bool hadXdg_ = false;
};

}  // namespace test
