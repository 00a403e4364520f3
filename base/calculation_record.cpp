#include "base/calculation_record.h"

#include <algorithm>

namespace kelvaro {

bool sameInputs(const CalculationRecord& a, const CalculationRecord& b) {
  const auto given = [](const CalculationRecord& r) {
    std::vector<RecordRow> rows;
    std::copy_if(r.rows.begin(), r.rows.end(), std::back_inserter(rows), [](const RecordRow& row) {
      return row.kind == RecordRow::Kind::Input || row.kind == RecordRow::Kind::Option;
    });
    return rows;
  };
  return a.form == b.form && given(a) == given(b);
}

std::vector<CopiedRow> copiedRows(const CalculationRecord& record) {
  std::vector<std::string> frames;
  for (const RecordRow& row : record.rows)
    if (std::find(frames.begin(), frames.end(), row.frame) == frames.end()) frames.push_back(row.frame);
  std::vector<CopiedRow> copied;
  for (const std::string& frame : frames) {
    bool headed = frame.empty();
    for (const RecordRow::Kind kind :
         {RecordRow::Kind::Input, RecordRow::Kind::Option, RecordRow::Kind::Result, RecordRow::Kind::Note}) {
      for (const RecordRow& row : record.rows) {
        if (row.frame != frame || row.kind != kind) continue;
        if (!headed) copied.push_back({.caption = row.frameCaption, .kind = CopiedRow::Kind::Heading});
        headed = true;
        copied.push_back(row.shown);
        if (kind == RecordRow::Kind::Note) copied.back().kind = CopiedRow::Kind::Note;
      }
    }
  }
  return copied;
}

}  // namespace kelvaro
