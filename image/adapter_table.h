#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "image/driver_image.h"

inline constexpr std::size_t table_offset = 28'274;
inline constexpr std::size_t record_size = 90;
inline constexpr int record_count = 60;

enum class TFieldKind {
  Word,  // 16 bits, low byte first
  Name,  // bytes up to a zero byte
};

struct TAdapterField {
  std::size_t offset;
  std::size_t width;
  TFieldKind kind;
  int column;  // in the grid
  std::string_view header;
};

// The vendor's and the product's identifier, two words of unknown meaning, and the names of the
// adapter, its driver file and its setup-information file. No other byte is ever changed.
inline constexpr TAdapterField VID{0, 2, TFieldKind::Word, 1, "VID"};
inline constexpr TAdapterField PID{2, 2, TFieldKind::Word, 2, "PID"};
inline constexpr TAdapterField Typ{4, 2, TFieldKind::Word, 6, "TYP ???"};
inline constexpr TAdapterField Word20{20, 2, TFieldKind::Word, 7, "???????"};
inline constexpr TAdapterField NicName{26, 32, TFieldKind::Name, 3, "NIC-Name"};
inline constexpr TAdapterField SysName{58, 13, TFieldKind::Name, 4, "SYS-Name"};
inline constexpr TAdapterField InfName{74, 13, TFieldKind::Name, 5, "INF-Name"};

// In the order of the record, which is also that of the export.
inline constexpr std::array adapter_fields{VID, PID, Typ, Word20, NicName, SysName, InfName};

// One record, in place in the image.
using TAdapterRecord = std::span<char, record_size>;

// Access to the cell texts, wherever they are kept. Row n, from 1 to 60, belongs to record n.
using TCellReader = std::function<std::string(int column, int row)>;
using TCellWriter = std::function<void(int column, int row, std::string_view text)>;

// The 60 records, in place in an image.
class TAdapterTable {
 public:
  explicit TAdapterTable(TDriverImage& image) : image_(image) {}

  // Gives every field to its cell.
  void Refill(const TCellWriter& set_cell) const;

  // Takes every field from its cell, row by row. At an illegal word it raises `EConvertError`, with
  // the fields before that one rebuilt.
  void Rebuild(const TCellReader& get_cell);

 private:
  [[nodiscard]] TAdapterRecord Record(int row) const;

  TDriverImage& image_;
};
