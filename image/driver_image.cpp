#include "image/driver_image.h"

#include <algorithm>

#include "runtime/file.h"

std::uint64_t LoadImage(const std::filesystem::path& path, TDriverImage& image) {
  // A read that breaks off must not reach the image.
  static TDriverImage incoming;

  TFile file;
  file.BindFile(path);
  file.OpenForRead();
  const std::size_t count = file.ReadBlock(incoming);
  file.ReleaseFile();

  std::fill(std::copy_n(incoming.begin(), count, image.begin()), image.end(), '\0');
  return count < image_size ? count : std::max<std::uint64_t>(count, file.FileSize());
}

void StoreImage(const std::filesystem::path& path, const TDriverImage& image) {
  TFile file;
  file.BindFile(path);
  file.CreateForWrite();
  file.WriteBlock(image);
  file.ReleaseFile();
}
