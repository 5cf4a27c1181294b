/*
 * Appends stamped lines to one file shared by the whole process, each flushed at once, so that an
 * abrupt end of the process loses none already written.
 */
#include "toolkit/base/log.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::ofstream log_file;

}  // namespace

void OpenLog(const std::filesystem::path& path) {
  log_file = std::ofstream(path, std::ios::app);
  if (!log_file) {
    std::perror(path.c_str());
    return;
  }
  // Runs at `std::quick_exit` only; an ordinary exit leaves no such line.
  std::at_quick_exit([] { Log("Program stopped"); });
}

void Log(std::string_view step, std::string_view subject) {
  if (log_file.is_open()) {
    log_file << QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString() << ' '
             << step << (subject.empty() ? "" : ": ") << subject << std::endl;
  }
}
