#include "image/adapter_table.h"

#include <climits>
#include <cstdint>

#include "image/cell_text.h"

namespace {

static_assert(table_offset + record_count * record_size <= image_size);

std::string ReadField(TAdapterRecord record, const TAdapterField& field) {
  const std::span<const char> bytes = record.subspan(field.offset, field.width);
  if (field.kind == TFieldKind::Name) {
    return NameToCellText(bytes);
  }
  const auto low = static_cast<std::uint8_t>(bytes[0]);
  const auto high = static_cast<std::uint8_t>(bytes[1]);
  return WordToCellText(static_cast<std::uint16_t>(high << CHAR_BIT | low));
}

void WriteField(TAdapterRecord record, const TAdapterField& field, std::string_view text) {
  const std::span<char> bytes = record.subspan(field.offset, field.width);
  if (field.kind == TFieldKind::Name) {
    CellTextToName(text, bytes);
    return;
  }
  const std::uint16_t value = CellTextToWord(text);
  bytes[0] = static_cast<char>(value);
  bytes[1] = static_cast<char>(value >> CHAR_BIT);
}

}  // namespace

void TAdapterTable::Refill(const TCellWriter& set_cell) const {
  for (int row = 1; row <= record_count; ++row) {
    for (const TAdapterField& field : adapter_fields) {
      set_cell(field.column, row, ReadField(Record(row), field));
    }
  }
}

void TAdapterTable::Rebuild(const TCellReader& get_cell) {
  for (int row = 1; row <= record_count; ++row) {
    for (const TAdapterField& field : adapter_fields) {
      WriteField(Record(row), field, get_cell(field.column, row));
    }
  }
}

TAdapterRecord TAdapterTable::Record(int row) const {
  const std::size_t offset = table_offset + record_size * static_cast<std::size_t>(row - 1);
  return std::span(image_).subspan(offset).first<record_size>();
}
