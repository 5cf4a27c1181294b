#include "runtime/file.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

#include "runtime/file_error.h"

namespace {

constexpr TMessage cannot_open{u"The file cannot be opened:",
                               u"Die Datei kann nicht geöffnet werden:",
                               u"Het bestand kan niet worden geopend:",
                               u"Impossibile aprire il file:", u"Не удалось открыть файл:"};
constexpr TMessage cannot_read{u"The file cannot be read:", u"Die Datei kann nicht gelesen werden:",
                               u"Het bestand kan niet worden gelezen:",
                               u"Impossibile leggere il file:", u"Не удалось прочитать файл:"};
constexpr TMessage cannot_write{u"The file cannot be written:",
                                u"Die Datei kann nicht geschrieben werden:",
                                u"Het bestand kan niet worden geschreven:",
                                u"Impossibile scrivere il file:", u"Не удалось записать файл:"};

void RequireRegular(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(EInOutError::not_a_regular_file, std::generic_category());
  }
}

// The status of the regular file that the path leads to; nothing if it leads nowhere.
std::optional<struct stat> FindRegularFile(const std::filesystem::path& path) {
  struct stat status {};
  const int result = stat(path.c_str(), &status);
  if (result < 0 && errno == ENOENT) {
    return std::nullopt;
  }
  Check(result);
  RequireRegular(status);
  return status;
}

}  // namespace

// Runs a step. If the system refuses it, gives the file up and raises `EInOutError`.
template <class Step>
void TFile::Attempt(const TMessage& failure, Step step) {
  try {
    step();
  } catch (const std::system_error& error) {
    input_ = TDescriptor();
    output_.reset();
    throw EInOutError(failure, path_, error.code().value());
  }
}

void TFile::BindFile(const std::filesystem::path& path) {
  *this = TFile();
  path_ = path;
}

void TFile::OpenForRead() {
  Attempt(cannot_open, [&] {
    // Merely opening a device can act on it, so look first; then look at what was really opened.
    FindRegularFile(path_);
    input_ = TDescriptor(CheckRepeating(
        [&] { return open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    struct stat status {};
    Check(fstat(input_.Number(), &status));
    RequireRegular(status);
    size_ = static_cast<std::uint64_t>(status.st_size);
  });
}

std::size_t TFile::ReadBlock(std::span<char> destination) {
  std::span<char> rest = destination;
  Attempt(cannot_read, [&] {
    while (!rest.empty()) {
      const ssize_t count =
          CheckRepeating([&] { return read(input_.Number(), rest.data(), rest.size()); });
      if (count == 0) {
        break;
      }
      rest = rest.subspan(static_cast<std::size_t>(count));
    }
  });
  return destination.size() - rest.size();
}

void TFile::CreateForWrite() {
  Attempt(cannot_write,
          [&] { output_ = std::make_unique<TReplacement>(path_, FindRegularFile(path_)); });
}

void TFile::WriteBlock(std::span<const char> bytes) {
  Attempt(cannot_write, [&] {
    WritePending();
    output_->Write({bytes.data(), bytes.size()});
  });
}

void TFile::ReleaseFile() {
  if (input_.IsOpen()) {
    Attempt(cannot_read, [&] { input_.Close(); });
  }
  if (output_) {
    Attempt(cannot_write, [&] {
      WritePending();
      output_->Commit();
      output_.reset();
    });
  }
}

void TFile::OverwriteInPlace(std::string_view bytes) {
  const std::string old_bytes = ReadWholeFile(path_);
  Attempt(cannot_write, [&] { Overwrite(path_, old_bytes, bytes); });
}

void TFile::WritePending() {
  if (!output_) {
    throw std::system_error(EBADF, std::generic_category());
  }
  output_->Write(std::exchange(pending_, {}));
}

std::string ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit) {
  TFile file;
  file.BindFile(path);
  file.OpenForRead();
  std::string bytes(std::min(file.FileSize(), limit), '\0');
  bytes.resize(file.ReadBlock(bytes));
  file.ReleaseFile();
  return bytes;
}
