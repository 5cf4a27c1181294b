#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/files.h"

// Waits until the condition holds; raises, naming `what`, if it has not after 30 seconds.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// A child process that does not outlive this object, nor this process.
class TProcess {
 public:
  explicit TProcess(std::vector<std::string> command);
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;
  ~TProcess();

  [[nodiscard]] pid_t Id() const { return id_; }

  // Waits for the end; -1 if a signal brought it.
  int ExitCode();

 private:
  pid_t id_;
};

// Openbox lets a window place itself; i3 makes a tile of it.
enum class TManager { None, Openbox, I3 };

// A display of its own with a window manager, and a folder with a copy of the program in it. They
// become this process's display, home and current directory.
class TDesktop {
 public:
  explicit TDesktop(const std::string& screen_size = "1600x1050",
                    TManager manager = TManager::Openbox);

  void StartManager(TManager manager);

  TTemporaryFolder folder;
  fs::path program = folder / "eorlenta";

 private:
  std::optional<TProcess> server_;
  std::optional<TProcess> window_manager_;
};
