#pragma once

#include "image/adapter_table.h"
#include "runtime/file.h"

// Writes a line for each row: its seven cells in the order of the record, with ";" between them.
// The cells' bytes go out as they are, unchecked and unquoted.
void WriteTableText(TFile& file, const TCellReader& get_cell);
