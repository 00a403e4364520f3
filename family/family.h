#pragma once
// The calculator forms of the volume, weight and section sub-menus differ
// only in their data. Each is described once, as plain data, in its own
// folder, and one builder makes every form from its description. Nothing in
// this file knows Qt.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/flows.h"
#include "base/texts.h"

namespace kelvaro::family {

// Which calculation flow the form runs: one result, or one piece and a total.
enum class Flow { A, B };

// A label with its control name and its text.
struct Label {
  std::string control;
  std::string text;
};

// A row of one text box: the caption label before it, the box, and its unit
// label Label5(unit).
struct BoxRow {
  std::string control;  // "Text1"
  std::string label;    // caption label control, empty when there is none
  std::string caption;  // "D--直径"
  int unit = -1;        // index into the unit label array, -1 when none
  bool halved = false;  // a typed diameter, halved to a radius before `cal`
  std::string designed = "0";
  bool red = false;  // shown red and centred (the number of pieces)
};

// One label of the unit label array `Label5`.
struct Unit {
  int index;
  std::string text;
  bool raised = false;  // the small raised "3" of m^3
};

// The captions of the decimal-places options, in the order of their places.
inline constexpr std::string_view kPlacesCaptions[] = {KV_TR("Kelvaro", "保留1位小数"), KV_TR("Kelvaro", "保留2位小数"),
                                                       KV_TR("Kelvaro", "保留3位小数"),
                                                       KV_TR("Kelvaro", "保留N位小数")};

// The decimal-places option group: controls in the order 1, 2, 3 places and,
// where the form has it, the option that shows the result text itself.
struct Options {
  std::vector<std::string> controls;
  int start = 1;  // index into controls selected when the form opens
  Label caption;  // the label beside the group
  // The places an option stands for: 1, 2, 3, or none ("保留N位小数").
  static Places placesOf(int index) { return index < 3 ? Places(index + 1) : std::nullopt; }
};

// The usual groups: three options with "保留2位小数" selected at start, or
// all four with "保留N位小数" selected; `label` is the caption beside them.
Options threeOptions(std::vector<std::string> controls, std::string label);
Options fourOptions(std::string label);

// A note frame and the labels in it.
struct Note {
  std::string frame;
  std::string caption = KV_TR("Kelvaro", "说明");
  std::vector<Label> labels;
};

// The editable list of section designations and the label explaining them.
struct SectionBox {
  std::string control = "Combo1";
  std::string prompt;                     // text of the box when the form opens
  std::vector<std::string_view> entries;  // filled into the list on `Load`
  Label format;                           // "等边角钢尺寸型式：L b×b×d"
  std::string source{};                   // the table the entries are taken from, as the notes name it
};

// The menu a back button opens, with its caption.
struct Back {
  std::string menu;
  std::string caption;
};
extern const Back kToVolumes;  // "体积计算"
extern const Back kToWeights;  // "重量计算"

// The drawing in the frame "图形".
enum class Drawing {
  Cylinder,
  Cone,
  Box,
  Tube,
  Torus,
  Sphere,
  Frustum,
  SphericalCap,
  Plate,
  TrianglePlate,
  WebPlate,
  EqualAngle,
  UnequalAngle,
  Channel,
  IBeam,
};

// What `cal` is handed: the read inputs in its argument order (halved where
// marked), and the text of the section box on the section forms.
struct CalInput {
  std::span<const double> values;
  std::string_view selection;
};
// What `cal` leaves: the outcome, and a message it shows itself before the
// flow goes on (the web plate's shape faults), empty when none.
struct CalOutput {
  Outcome outcome{};
  std::string_view ownMessage{};
};
using Cal = CalOutput (*)(const CalInput&);

// The `cal` of a description from a calculation of the core taking its
// inputs as plain doubles: calOf<solids::cylinderVolume>.
template <class... A>
constexpr std::size_t arityOf(Outcome (*)(A...)) {
  return sizeof...(A);
}
template <auto F, std::size_t... I>
Outcome applyTo(std::span<const double> v, std::index_sequence<I...>) {
  return F(v[I]...);
}
template <auto F>
CalOutput calOf(const CalInput& in) {
  constexpr std::size_t n = arityOf(F);
  if (in.values.size() != n) return {Outcome::rejected()};
  return {applyTo<F>(in.values, std::make_index_sequence<n>{})};
}

struct Description {
  std::string form{};     // the form's name
  std::string caption{};  // window caption
  Label title{};          // Label1
  Flow flow = Flow::A;
  std::optional<SectionBox> section{};
  std::vector<BoxRow> inputs{};         // screen order, top to bottom
  std::vector<std::string> calOrder{};  // the inputs in `cal`'s order, when it differs
  std::optional<BoxRow> count{};        // the number of pieces (flow B)
  Label heading{};                      // over the result(s)
  BoxRow result{};                      // flow A: the result; flow B: one piece
  std::optional<BoxRow> total{};        // flow B
  std::vector<std::string> tested{};    // inputs whose zero `cal` rejects
  Cal cal = nullptr;
  std::string message{};  // shown when the result text is empty
  Options options{};
  std::vector<std::string> emptied{};  // the boxes that Load, clear and back empty
  std::vector<Unit> units{};           // Label5(i)
  std::vector<Note> notes{};
  Drawing drawing = Drawing::Cylinder;
  Back back{};
  std::string frame = "Frame1";  // holds the drawing, caption "图形"
};

// The boxes that `Load`, clear and back empty: every input and result box,
// never the number of pieces.
std::vector<std::string> boxesToEmpty(const Description& d);

// A weight form of one piece and a total (flow B), completed with what they
// all share: the window caption is the form's name, and so is the title unless
// one is given; the heading "重  量"; every box but the count emptied; back
// to the weight sub-menu.
Description pieceAndTotal(Description d);

// The description of a form by name, or nullptr.
const Description* find(std::span<const Description> forms, std::string_view name);

// The text of a box, by control name, as the form shows it.
using TextOf = std::function<std::string(const std::string& control)>;

// Reads the form's inputs with the lenient reading (halving where marked),
// puts them in `cal`'s order and calls `cal`.
CalOutput calculate(const Description& form, const TextOf& textOf, std::string_view selection = {});

// What one press of the calculate button (announce) or of an option (silent)
// does: `cal`'s own message, if any, then what the form's flow makes of the
// outcome; a box not written keeps its text.
Effects respond(const Description& form, const TextOf& textOf, std::string_view selection, Places places,
                bool announce);

}  // namespace kelvaro::family
