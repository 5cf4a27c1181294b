#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

inline constexpr std::size_t image_size = 215'768;

// The bytes of a driver. Only the adapter table in them is ever interpreted.
using TDriverImage = std::array<char, image_size>;

// Replaces the image with the start of the file, and with zeros behind a shorter file. Returns the
// file's length. A failure raises `EInOutError` and leaves the image as it was.
[[nodiscard]] std::uint64_t LoadImage(const std::filesystem::path& path, TDriverImage& image);

// Makes the file equal to the image. A failure raises `EInOutError`.
void StoreImage(const std::filesystem::path& path, const TDriverImage& image);
