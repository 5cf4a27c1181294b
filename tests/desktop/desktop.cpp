/*
 * Gives the tests an X display of their own and runs programs on it. `TDesktop` enters its folder
 * and sets the environment before it starts a child, because children inherit both; then comes the
 * server, whose display number goes into "DISPLAY", and then the window manager. The server and
 * the manager each report through a file in that folder, for which `WaitUntil` polls.
 */
#include "desktop/desktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + what);
    }
    std::this_thread::sleep_for(10ms);
  }
}

TProcess::TProcess(std::vector<std::string> command) : id_(fork()) {
  if (id_ == 0) {
    // The setting survives `execvp`, so the child gets SIGTERM even if this process dies without
    // running destructors.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<char*> argv(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) {
      argv[index] = command[index].data();
    }
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    // `_exit` leaves out the exit handlers and unflushed buffers that the child has copied from
    // its parent.
    _exit(127);
  }
}

TProcess::~TProcess() {
  // The id is 0 after `ExitCode` and -1 after a failed fork: `kill` would take these for the
  // process group and for every process it may signal.
  if (id_ > 0) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
}

int TProcess::ExitCode() {
  int status = 0;
  WaitUntil("the end of a process", [&] { return waitpid(id_, &status, WNOHANG) == id_; });
  id_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TDesktop::TDesktop(const std::string& screen_size, TManager manager) {
  fs::current_path(folder.Path());
  fs::copy_file(PROGRAM_FILE, program);
  fs::permissions(folder.Path(), fs::perms::owner_all);
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    setenv(name, folder.Path().c_str(), 1);
  }
  for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_IM_MODULE", "I3SOCK",
                           "SESSION_MANAGER", "XDG_CURRENT_DESKTOP"}) {
    unsetenv(name);
  }
  setenv("LANG", "C.UTF-8", 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  // The server picks a free display, and writes its number when it is ready.
  server_.emplace(std::vector<std::string>{
      "sh", "-c",
      "exec Xvfb -displayfd 3 -noreset -screen 0 " + screen_size + "x24 3>display 2>/dev/null"});
  WaitUntil("Xvfb", [] { return ReadFile("display").ends_with('\n'); });
  setenv("DISPLAY", (':' + std::to_string(std::stoi(ReadFile("display")))).c_str(), 1);

  if (manager != TManager::None) {
    StartManager(manager);
  }
}

void TDesktop::StartManager(TManager manager) {
  std::string command = "openbox --startup 'touch managed'";
  if (manager == TManager::I3) {
    WriteFile("i3.config", "# i3 config file (v4)\nexec --no-startup-id touch managed\n");
    command = "i3 -c i3.config";
  }
  // With `exec` the manager takes the place of the shell, so the SIGTERM of `~TProcess` reaches
  // it.
  window_manager_.emplace(
      std::vector<std::string>{"sh", "-c", "exec " + command + " >/dev/null 2>&1"});
  WaitUntil("the window manager", [] {
    Shell("xprop -root -f WAKE 8s -set WAKE up");  // it can sleep on events that it has queued
    return fs::exists("managed");
  });
}
