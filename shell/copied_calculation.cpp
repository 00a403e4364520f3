#include "shell/copied_calculation.h"

#include <algorithm>
#include <optional>

namespace kelvaro {
namespace {

using Kind = LaidOut::Kind;

int right(const LaidOut& c) { return c.x + c.width; }
int bottom(const LaidOut& c) { return c.y + c.height; }
int middle(const LaidOut& c) { return c.y + c.height / 2; }

// On the line of field `f`: its vertical middle lies within the field.
bool onLineOf(const LaidOut& c, const LaidOut& f) { return middle(c) >= f.y && middle(c) <= bottom(f); }

// How far a caption or unit may stand from its field, and how far the parts
// of one unit ("w/(m", a raised "2", ".K)") from each other.
constexpr int kNear = 24;
constexpr int kTouching = 4;

std::string trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// A caption without the colon that ends it on the form ("单件重量:").
std::string captionText(std::string_view label) {
  std::string s = trimmed(label);
  for (std::string_view colon : {":", "："}) {
    if (s.size() >= colon.size() && s.compare(s.size() - colon.size(), colon.size(), colon) == 0) {
      s.erase(s.size() - colon.size());
      return trimmed(s);
    }
  }
  return s;
}

// The nearest control to the left of `f` on its line: one that starts before
// the field and ends before its middle (a caption's box may reach under the
// field), the one that ends last.
std::optional<std::size_t> leftNeighbour(const std::vector<LaidOut>& all, const LaidOut& f) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const LaidOut& c = all[i];
    if (&c == &f || c.kind == Kind::Raised || !onLineOf(c, f) || c.x >= f.x || right(c) > f.x + f.width / 2)
      continue;
    if (!best || right(c) > right(all[*best])) best = i;
  }
  return best;
}

// The label before `f`, whose left neighbour is `left`, that is its caption.
std::optional<std::size_t> captionBefore(const std::vector<LaidOut>& all, const LaidOut& f,
                                         std::optional<std::size_t> left) {
  if (left && all[*left].kind == Kind::Label && f.x - right(all[*left]) <= kNear) return left;
  return std::nullopt;
}

// Each field's left neighbour and caption, found once for a whole reading:
// the unit of every field asks of each label after it whether it is another
// field's caption.
struct Neighbours {
  std::vector<std::optional<std::size_t>> left, caption;  // by control, set for fields
  std::vector<int> captionOf;                              // by control: of how many fields it is the caption

  explicit Neighbours(const std::vector<LaidOut>& all)
      : left(all.size()), caption(all.size()), captionOf(all.size(), 0) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].kind != Kind::Field) continue;
      left[i] = leftNeighbour(all, all[i]);
      caption[i] = captionBefore(all, all[i], left[i]);
      if (caption[i]) ++captionOf[*caption[i]];
    }
  }
};

// The label just above `f`: overlapping it across, its foot within a field's
// height of the field's top (a heading over a result, a caption over a list).
std::optional<std::size_t> labelAbove(const std::vector<LaidOut>& all, const LaidOut& f) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const LaidOut& c = all[i];
    if (c.kind != Kind::Label || c.x >= right(f) || right(c) <= f.x) continue;
    if (bottom(c) > f.y + kTouching || f.y - bottom(c) > f.height) continue;
    if (!best || bottom(c) > bottom(all[*best])) best = i;
  }
  return best;
}

std::string superscript(std::string_view digits) {
  static constexpr const char* kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string s;
  for (char c : digits) s += (c >= '0' && c <= '9') ? kRaised[c - '0'] : std::string(1, c);
  return s;
}

std::string escaped(std::string_view text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

// The unit of a line of fields that ends with `last`: the labels right of
// it, the first near, each further one touching the one before, up to the
// caption of another field. A raised digit inside a label's box stands for
// the first blank of its text ("w/(m .K)" and a raised "2": "w/(m².K)").
void findUnit(const std::vector<LaidOut>& all, const Neighbours& near, std::size_t lastAt, CopiedRow& row) {
  const LaidOut& last = all[lastAt];
  std::vector<const LaidOut*> after;
  for (const LaidOut& c : all)
    if (c.kind != Kind::Field && c.x >= right(last) - kTouching && onLineOf(c, last)) after.push_back(&c);
  std::sort(after.begin(), after.end(), [](const LaidOut* a, const LaidOut* b) { return a->x < b->x; });
  // The caption of a field other than `last`.
  const auto isCaption = [&](const LaidOut* c) {
    const std::size_t at = std::size_t(c - all.data());
    return near.captionOf[at] > (near.caption[lastAt] == at ? 1 : 0);
  };
  int reach = right(last) + kNear;
  int labelRight = -1;  // the box of the last label of the unit
  std::size_t labelAt = 0, labelAtHtml = 0;  // where its text begins
  std::string labelText;                     // its text as laid out,
  std::size_t labelLead = 0;                 // of which these leading blanks went
  std::size_t grown = 0, grownHtml = 0;      // what its raised digits added so far
  for (const LaidOut* c : after) {
    if (isCaption(c)) break;
    const bool fieldBefore = std::any_of(all.begin(), all.end(), [&](const LaidOut& f) {
      return f.kind == Kind::Field && &f != &last && onLineOf(f, last) && f.x >= right(last) && f.x < c->x;
    });
    if (fieldBefore) break;
    if (c->kind == Kind::Raised) {
      const std::string digits = trimmed(c->text);
      const std::string raised = superscript(digits), raisedHtml = "<sup>" + escaped(digits) + "</sup>";
      if (c->before >= 0 && c->x < labelRight) {
        // Where it stands: over a blank it takes the blank's place ("W/m K"
        // and 2), else it comes between two letters ("m/h" and 3: "m³/h").
        const std::size_t inLabel =
            std::min(std::size_t(std::max(c->before, int(labelLead))) - labelLead, labelText.size() - labelLead);
        const std::size_t at = std::min(labelAt + inLabel + grown, row.unit.size());
        const std::size_t atHtml =
            std::min(labelAtHtml + escaped(labelText.substr(labelLead, inLabel)).size() + grownHtml, row.unitHtml.size());
        if (at < row.unit.size() && row.unit[at] == ' ') {
          row.unit.replace(at, 1, raised);
          row.unitHtml.replace(atHtml, 1, raisedHtml);
          grown += raised.size() - 1;
          grownHtml += raisedHtml.size() - 1;
        } else {
          row.unit.insert(at, raised);
          row.unitHtml.insert(atHtml, raisedHtml);
          grown += raised.size();
          grownHtml += raisedHtml.size();
        }
        continue;
      }
      const std::size_t blank = row.unit.find(' ', labelAt);
      if (c->x < labelRight && blank != std::string::npos) {
        row.unit.replace(blank, 1, raised);
        row.unitHtml.replace(row.unitHtml.find(' ', labelAtHtml), 1, raisedHtml);
        continue;
      }
      if (c->x > reach && c->x >= labelRight) break;
      row.unit += raised;
      row.unitHtml += raisedHtml;
    } else {
      if (c->x > reach) break;
      // The unit's own leading blanks go; a later label keeps its blank
      // apart from what came before.
      const std::string text = row.unit.empty() ? trimmed(c->text) : std::string(c->text);
      labelAt = row.unit.size();
      labelAtHtml = row.unitHtml.size();
      labelText = c->text;
      labelLead = row.unit.empty() ? std::min(c->text.find_first_not_of(" \t\n\r"), c->text.size()) : 0;
      grown = grownHtml = 0;
      row.unit += text;
      row.unitHtml += escaped(text);
      labelRight = right(*c);
    }
    reach = std::max(reach, right(*c) + kTouching);
    if (c->kind != Kind::Raised) reach = right(*c) + kTouching;
  }
  row.unit = trimmed(row.unit);
  row.unitHtml = trimmed(row.unitHtml);
}

std::string cell(std::string_view text) {
  std::string s(text);
  std::replace_if(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return s;
}

}  // namespace

namespace {

// The rows, and where each field went among them.
std::vector<CopiedRow> rowsOf(const std::vector<LaidOut>& controls, std::vector<FieldPlace>& places) {
  std::vector<CopiedRow> rows;
  std::vector<const LaidOut*> lastOfRow;  // the field that ends each row so far
  const Neighbours near(controls);
  for (std::size_t at = 0; at < controls.size(); ++at) {
    const LaidOut& f = controls[at];
    if (f.kind != Kind::Field) continue;
    const std::optional<std::size_t> left = near.left[at];
    if (left && controls[*left].kind == Kind::Field && f.x - right(controls[*left]) <= kNear) {
      // The next field of a line of fields: another value of that row.
      const auto it = std::find(lastOfRow.begin(), lastOfRow.end(), &controls[*left]);
      if (it != lastOfRow.end()) {
        CopiedRow& row = rows[std::size_t(it - lastOfRow.begin())];
        places.push_back({std::size_t(it - lastOfRow.begin()), row.values.size()});
        row.values.push_back(f.text);
        *it = &f;
        row.unit.clear();
        row.unitHtml.clear();
        findUnit(controls, near, at, row);
        continue;
      }
    }
    CopiedRow row;
    if (const auto caption = near.caption[at])
      row.caption = captionText(controls[*caption].text);
    else if (const auto above = labelAbove(controls, f))
      row.caption = captionText(controls[*above].text);
    row.values.push_back(f.text);
    findUnit(controls, near, at, row);
    places.push_back({rows.size(), 0});
    rows.push_back(std::move(row));
    lastOfRow.push_back(&f);
  }
  return rows;
}

}  // namespace

std::vector<CopiedRow> copiedRows(const std::vector<LaidOut>& controls, std::vector<FieldPlace>* places) {
  std::vector<FieldPlace> unused;
  return rowsOf(controls, places ? *places : unused);
}

std::vector<FieldPlace> fieldPlaces(const std::vector<LaidOut>& controls) {
  std::vector<FieldPlace> places;
  rowsOf(controls, places);
  return places;
}

std::string copiedText(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::string s = cell(title) + "\n";
  for (const CopiedRow& row : rows) {
    s += cell(row.caption);
    for (const std::string& v : row.values) s += "\t" + cell(v);
    s += "\t" + cell(row.unit) + "\n";
  }
  return s;
}

std::string copiedHtml(std::string_view title, const std::vector<CopiedRow>& rows) {
  std::size_t columns = 3;
  for (const CopiedRow& row : rows) columns = std::max(columns, row.values.size() + 2);
  std::string s = "<meta charset=\"utf-8\"><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
  s += "<tr><th colspan=\"" + std::to_string(columns) + "\">" + escaped(title) + "</th></tr>\n";
  for (const CopiedRow& row : rows) {
    s += "<tr><td>" + escaped(row.caption) + "</td>";
    for (const std::string& v : row.values) s += "<td>" + escaped(v) + "</td>";
    s += "<td>" + row.unitHtml + "</td></tr>\n";
  }
  return s + "</table>\n";
}

}  // namespace kelvaro
