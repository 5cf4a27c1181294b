#include "image/text_export.h"

void WriteTableText(TFile& file, const TCellReader& get_cell) {
  for (int row = 1; row <= record_count; ++row) {
    for (const TAdapterField& field : adapter_fields) {
      if (&field != &adapter_fields.front()) {
        file.WriteChar(';');
      }
      file.WriteText(get_cell(field.column, row));
    }
    file.WriteLineEnd();
  }
}
