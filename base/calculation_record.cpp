/*
 * Compares calculation records by what the user entered and renders a record in two ways: as
 * grouped rows for copying and as one JSON object. The rows are gathered by frame and then by
 * kind, while the JSON keeps them in record order and moves the options to a list of their own.
 * The JSON is appended piece by piece to a single string, which the small writers below share by
 * reference, so the order of the calls is the order of the output.
 */
#include "base/calculation_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/json.h"

namespace kelvaro {

bool sameInputs(const CalculationRecord& a, const CalculationRecord& b) {
  // As shown: the numbers read follow from the texts, and a snapshot of
  // the fields made without a calculation has read none.
  const auto given = [](const CalculationRecord& r) {
    // Numbers are left out of these copies, so the row comparison sees them as empty on both
    // sides. Order counts: the same rows in another sequence compare as different.
    std::vector<RecordRow> rows;
    for (const RecordRow& row : r.rows)
      if (row.kind == RecordRow::Kind::Input || row.kind == RecordRow::Kind::Option)
        rows.push_back({row.kind, row.frame, row.frameCaption, row.shown});
    return rows;
  };
  return a.form == b.form && given(a) == given(b);
}

std::vector<CopiedRow> copiedRows(const CalculationRecord& record) {
  std::vector<std::string> frames;
  // Frames are told apart by control name, so two frames with the same caption keep separate
  // headings.
  for (const RecordRow& row : record.rows)
    if (std::find(frames.begin(), frames.end(), row.frame) == frames.end()) frames.push_back(row.frame);
  std::vector<CopiedRow> copied;
  for (const std::string& frame : frames) {
    // The unnamed frame starts as already headed, which is what suppresses its heading.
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

namespace {

// JSON has no notation for infinity or NaN, so these become null, as a missing number does.
void putNumber(std::string& out, const std::optional<double>& x) {
  if (!x || !std::isfinite(*x)) {
    out += "null";
    return;
  }
  char digits[32];
  // Without a precision argument to_chars gives the shortest round-trip digits whatever the
  // locale, so 0.1 stays 0.1. Such a double needs at most 24 characters, which fit the buffer.
  const auto written = std::to_chars(std::begin(digits), std::end(digits), *x);
  out.append(digits, written.ptr);
}

// "key": value, the comma before all but the first.
struct ObjectWriter {
  std::string& out;
  bool first = true;
  // Returns the output string so that the caller appends the value straight after the colon,
  // before asking for the next key. The braces are the caller's, and each nested object needs its
  // own writer, since the comma state belongs to one object.
  std::string& key(std::string_view name) {
    out += first ? "" : ", ";
    first = false;
    appendJsonString(out, name);
    out += ": ";
    return out;
  }
};

template <typename T, typename Put>
void putArray(std::string& out, const std::vector<T>& items, Put put) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    put(items[i]);
  }
  out += ']';
}

std::string_view kindName(RecordRow::Kind kind) {
  switch (kind) {
    case RecordRow::Kind::Input:
      return "input";
    case RecordRow::Kind::Option:
      return "option";
    case RecordRow::Kind::Result:
      return "result";
    case RecordRow::Kind::Note:
      return "note";
  }
  return "";
}

}  // namespace

std::string recordJson(const CalculationRecord& record) {
  std::string out = "{";
  ObjectWriter top{out};
  appendJsonString(top.key("form"), record.name);
  appendJsonString(top.key("title"), record.form);
  appendJsonString(top.key("time"), record.time);
  appendJsonString(top.key("program"), record.program);
  appendJsonString(top.key("version"), record.version);
  appendJsonString(top.key("language"), record.language);
  top.key("stopped") += record.stopped ? "true" : "false";
  std::vector<RecordRow> rows;
  std::vector<RecordRow> options;
  for (const RecordRow& row : record.rows) (row.kind == RecordRow::Kind::Option ? options : rows).push_back(row);
  putArray(top.key("rows"), rows, [&out](const RecordRow& row) {
    out += '{';
    ObjectWriter w{out};
    appendJsonString(w.key("kind"), kindName(row.kind));
    appendJsonString(w.key("frame"), row.frameCaption);
    appendJsonString(w.key("caption"), row.shown.caption);
    appendJsonString(w.key("unit"), row.shown.unit);
    // Texts and numbers are paired by position, but putArray hands over only the item, so it is
    // given the positions instead.
    std::vector<std::size_t> indices(row.shown.values.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    putArray(w.key("values"), indices, [&out, &row](std::size_t i) {
      out += '{';
      ObjectWriter v{out};
      appendJsonString(v.key("text"), row.shown.values[i]);
      // A numbers list shorter than the texts yields null for the rest: an input with texts "12a"
      // and "x" and the single number 12 gives "read" 12, then "read" null. A note gets no number
      // key at all.
      if (row.kind != RecordRow::Kind::Note)
        putNumber(v.key(row.kind == RecordRow::Kind::Input ? "read" : "value"),
                  i < row.numbers.size() ? row.numbers[i] : std::nullopt);
      out += '}';
    });
    out += '}';
  });
  putArray(top.key("options"), options, [&out](const RecordRow& row) {
    out += '{';
    ObjectWriter w{out};
    appendJsonString(w.key("frame"), row.frameCaption);
    appendJsonString(w.key("caption"), row.shown.caption);
    // Only the first value counts as the choice; an option without values gives an empty string.
    appendJsonString(w.key("choice"), row.shown.values.empty() ? std::string() : row.shown.values.front());
    out += '}';
  });
  putArray(top.key("messages"), record.messages, [&out](const std::string& m) { appendJsonString(out, m); });
  putArray(top.key("tables"), record.tables, [&out](const TableUse& t) {
    out += '{';
    ObjectWriter w{out};
    appendJsonString(w.key("row"), t.row);
    appendJsonString(w.key("source"), t.source);
    out += '}';
  });
  out += '}';
  return out;
}

}  // namespace kelvaro
