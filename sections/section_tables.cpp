/*
 * Keeps four constant tables of rolled sections and turns a chosen designation and a length into
 * the weight of one piece. Callers take a table as a span from its accessor and pass it back in
 * with the section text, so the lookup and the weight formula are written once and serve every
 * table. The weight function looks the text up first and multiplies only when a row was found; a
 * text without a row ends as a rejected outcome. Nothing here changes after compilation, so calls
 * can come in any order and share no mutable state.
 */
#include "sections/section_tables.h"

#include "base/elementary.h"
#include "base/texts.h"

namespace kelvaro::sections {

namespace {

// Leg width ascending, then thickness. "L56x56x6" holds 6.586 kg/m: the
// table's own value, kept as it is.
constexpr SectionRow kEqualAngles[] = {
    {"L20x20x3", 0.889},     {"L20x20x4", 1.145},     {"L25x25x3", 1.124},     {"L25x25x4", 1.459},
    {"L30x30x3", 1.373},     {"L30x30x4", 1.786},     {"L36x36x3", 1.656},     {"L36x36x4", 2.163},
    {"L36x36x5", 2.654},     {"L40x40x3", 1.852},     {"L40x40x4", 2.442},     {"L40x40x5", 2.976},
    {"L45x45x3", 2.088},     {"L45x45x4", 2.736},     {"L45x45x5", 3.369},     {"L45x45x6", 3.985},
    {"L50x50x3", 2.332},     {"L50x50x4", 3.059},     {"L50x50x5", 3.770},     {"L50x50x6", 4.465},
    {"L56x56x3", 2.624},     {"L56x56x4", 3.446},     {"L56x56x5", 4.251},     {"L56x56x6", 6.586},
    {"L63x63x4", 3.907},     {"L63x63x5", 4.822},     {"L63x63x6", 5.721},     {"L63x63x8", 7.469},
    {"L63x63x10", 9.151},    {"L70x70x4", 4.372},     {"L70x70x5", 5.397},     {"L70x70x6", 6.406},
    {"L70x70x7", 7.398},     {"L70x70x8", 8.373},     {"L75x75x5", 5.818},     {"L75x75x6", 6.905},
    {"L75x75x7", 7.976},     {"L75x75x8", 9.030},     {"L75x75x10", 11.089},   {"L80x80x5", 6.211},
    {"L80x80x6", 7.376},     {"L80x80x7", 8.525},     {"L80x80x8", 9.658},     {"L80x80x10", 11.874},
    {"L90x90x6", 8.350},     {"L90x90x7", 9.656},     {"L90x90x8", 10.946},    {"L90x90x10", 13.476},
    {"L90x90x12", 15.940},   {"L100x100x6", 9.366},   {"L100x100x7", 10.830},  {"L100x100x8", 12.276},
    {"L100x100x10", 15.120}, {"L100x100x12", 17.898}, {"L100x100x14", 20.611}, {"L100x100x16", 23.257},
    {"L110x110x7", 11.928},  {"L110x110x8", 13.532},  {"L110x110x10", 16.690}, {"L110x110x12", 19.782},
    {"L110x110x14", 22.809}, {"L125x125x8", 15.504},  {"L125x125x10", 19.133}, {"L125x125x12", 22.696},
    {"L125x125x14", 26.193}, {"L140x140x10", 21.488}, {"L140x140x12", 25.522}, {"L140x140x14", 29.490},
    {"L140x140x16", 33.390}, {"L160x160x10", 24.729}, {"L160x160x12", 29.391}, {"L160x160x14", 33.987},
    {"L160x160x16", 38.518}, {"L180x180x12", 33.159}, {"L180x180x14", 38.383}, {"L180x180x16", 43.542},
    {"L180x180x18", 48.634}, {"L200x200x14", 42.894}, {"L200x200x16", 48.680}, {"L200x200x18", 54.401},
    {"L200x200x20", 60.056}, {"L200x200x24", 71.168},
};

// Long leg ascending, then short leg, then thickness. The rows 100x80 and
// 110x70 carry the same four masses in the table; kept as they are.
constexpr SectionRow kUnequalAngles[] = {
    {"L25x16x3", 0.912},     {"L25x16x4", 1.176},     {"L32x20x3", 1.171},     {"L32x20x4", 1.522},
    {"L40x25x3", 1.484},     {"L40x25x4", 1.936},     {"L45x28x3", 1.687},     {"L45x28x4", 2.203},
    {"L50x32x3", 1.908},     {"L50x32x4", 2.494},     {"L56x36x3", 2.153},     {"L56x36x4", 2.818},
    {"L56x36x5", 3.466},     {"L63x40x4", 3.185},     {"L63x40x5", 3.920},     {"L63x40x6", 4.638},
    {"L63x40x7", 5.339},     {"L70x45x4", 3.570},     {"L70x45x5", 4.403},     {"L70x45x6", 5.218},
    {"L70x45x7", 6.011},     {"L75x50x5", 4.808},     {"L75x50x6", 5.699},     {"L75x50x8", 7.431},
    {"L75x50x10", 9.098},    {"L80x50x5", 5.005},     {"L80x50x6", 5.935},     {"L80x50x7", 6.848},
    {"L80x50x8", 7.745},     {"L90x56x5", 5.661},     {"L90x56x6", 6.717},     {"L90x56x7", 7.756},
    {"L90x56x8", 8.779},     {"L100x63x6", 7.550},    {"L100x63x7", 8.722},    {"L100x63x8", 9.878},
    {"L100x63x10", 12.142},  {"L100x80x6", 8.350},    {"L100x80x7", 9.656},    {"L100x80x8", 10.946},
    {"L100x80x10", 13.476},  {"L110x70x6", 8.350},    {"L110x70x7", 9.656},    {"L110x70x8", 10.946},
    {"L110x70x10", 13.476},  {"L125x80x7", 11.066},   {"L125x80x8", 12.551},   {"L125x80x10", 15.474},
    {"L125x80x12", 18.330},  {"L140x90x8", 14.160},   {"L140x90x10", 17.475},  {"L140x90x12", 20.724},
    {"L140x90x14", 23.908},  {"L160x100x10", 19.872}, {"L160x100x12", 23.592}, {"L160x100x14", 27.247},
    {"L160x100x16", 30.835}, {"L180x110x10", 22.273}, {"L180x110x12", 26.464}, {"L180x110x14", 30.589},
    {"L180x110x16", 34.649}, {"L200x125x12", 29.761}, {"L200x125x14", 34.436}, {"L200x125x16", 39.045},
    {"L200x125x18", 43.588},
};

// Height ascending, then web thickness; one blank after the bracket.
constexpr SectionRow kChannels[] = {
    {"[ 50x37x4.5", 5.438},     {"[ 63x40x4.8", 6.634},     {"[ 65x40x4.8", 6.709},     {"[ 80x43x5.0", 8.045},
    {"[ 100x48x5.3", 10.007},   {"[ 120x53x5.5", 12.059},   {"[ 126x53x5.5", 12.318},   {"[ 140x58x6.0", 14.535},
    {"[ 140x60x8.0", 16.733},   {"[ 160x63x6.5", 17.240},   {"[ 160x65x8.5", 19.752},   {"[ 180x68x7.0", 20.174},
    {"[ 180x70x9.0", 23.000},   {"[ 200x73x7.0", 22.637},   {"[ 200x75x9.0", 25.777},   {"[ 220x77x7.0", 24.999},
    {"[ 220x79x9.0", 28.453},   {"[ 240x78x7.0", 26.860},   {"[ 240x80x9.0", 30.628},   {"[ 240x82x11.0", 34.396},
    {"[ 250x78x7.0", 27.410},   {"[ 250x80x9.0", 31.335},   {"[ 250x82x11.0", 35.260},  {"[ 270x82x7.5", 30.838},
    {"[ 270x84x9.5", 35.077},   {"[ 270x86x11.5", 39.316},  {"[ 280x82x7.5", 31.427},   {"[ 280x84x9.5", 35.823},
    {"[ 280x86x11.5", 40.219},  {"[ 300x85x7.5", 34.463},   {"[ 300x87x9.5", 39.173},   {"[ 300x89x11.5", 43.883},
    {"[ 320x88x8.0", 38.083},   {"[ 320x90x10.0", 43.107},  {"[ 320x92x12.0", 48.131},  {"[ 360x96x9.0", 47.814},
    {"[ 360x98x11.0", 53.466},  {"[ 360x100x13.0", 59.118}, {"[ 400x100x10.5", 58.928}, {"[ 400x102x12.5", 65.208},
    {"[ 400x104x14.5", 71.488},
};

// Height ascending, then web thickness. Three rows carry D without a decimal
// and rows 37 and 38 share the flange width 168; all exactly as in the table.
constexpr SectionRow kIBeams[] = {
    {KV_TR("Kelvaro", "工100x68x4.5"), 11.261},    {KV_TR("Kelvaro", "工120x74x5.0"), 13.987},
    {KV_TR("Kelvaro", "工126x74x5"), 14.223},      {KV_TR("Kelvaro", "工140x80x5.5"), 16.890},
    {KV_TR("Kelvaro", "工160x88x6.0"), 20.513},    {KV_TR("Kelvaro", "工180x94x6.5"), 24.143},
    {KV_TR("Kelvaro", "工200x100x7.0"), 27.929},   {KV_TR("Kelvaro", "工200x102x9.0"), 31.069},
    {KV_TR("Kelvaro", "工220x110x7.5"), 33.070},   {KV_TR("Kelvaro", "工220x112x9.5"), 36.524},
    {KV_TR("Kelvaro", "工240x116x8.0"), 37.477},   {KV_TR("Kelvaro", "工240x118x10.0"), 41.245},
    {KV_TR("Kelvaro", "工250x116x8"), 38.105},     {KV_TR("Kelvaro", "工250x118x10"), 42.030},
    {KV_TR("Kelvaro", "工270x122x8.5"), 42.825},   {KV_TR("Kelvaro", "工270x124x10.5"), 47.064},
    {KV_TR("Kelvaro", "工280x122x8.5"), 43.492},   {KV_TR("Kelvaro", "工280x124x10.5"), 47.888},
    {KV_TR("Kelvaro", "工300x126x9.0"), 48.084},   {KV_TR("Kelvaro", "工300x128x11.0"), 52.794},
    {KV_TR("Kelvaro", "工300x130x13.0"), 57.504},  {KV_TR("Kelvaro", "工320x130x9.5"), 52.777},
    {KV_TR("Kelvaro", "工320x132x11.5"), 57.741},  {KV_TR("Kelvaro", "工320x134x13.5"), 62.765},
    {KV_TR("Kelvaro", "工360x136x10.0"), 60.037},  {KV_TR("Kelvaro", "工360x138x12.0"), 65.689},
    {KV_TR("Kelvaro", "工360x140x14.0"), 71.341},  {KV_TR("Kelvaro", "工400x142x10.5"), 67.598},
    {KV_TR("Kelvaro", "工400x144x12.5"), 73.878},  {KV_TR("Kelvaro", "工400x146x14.5"), 80.158},
    {KV_TR("Kelvaro", "工450x150x11.5"), 80.420},  {KV_TR("Kelvaro", "工450x152x13.5"), 87.485},
    {KV_TR("Kelvaro", "工450x154x15.5"), 94.550},  {KV_TR("Kelvaro", "工500x158x12.0"), 93.654},
    {KV_TR("Kelvaro", "工500x160x14.0"), 101.504}, {KV_TR("Kelvaro", "工500x162x16.0"), 109.354},
    {KV_TR("Kelvaro", "工550x168x12.5"), 105.335}, {KV_TR("Kelvaro", "工550x168x14.5"), 113.970},
    {KV_TR("Kelvaro", "工550x170x16.5"), 122.605}, {KV_TR("Kelvaro", "工560x166x12.5"), 106.316},
    {KV_TR("Kelvaro", "工560x168x14.5"), 115.108}, {KV_TR("Kelvaro", "工560x170x16.5"), 123.900},
    {KV_TR("Kelvaro", "工630x176x13.0"), 121.407}, {KV_TR("Kelvaro", "工630x178x15.0"), 131.298},
    {KV_TR("Kelvaro", "工630x180x17.0"), 141.189},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run and may be kept
// or copied freely. Its length comes from the array itself: a row added to the table shows up here
// without a count to adjust. Row order matters to callers that list the table, since a span passes
// the rows on as they stand.
std::span<const SectionRow> equalAngles() { return kEqualAngles; }
// A mass does not identify a row in this table: "L100x80x6" and "L110x70x6" both hold 8.350. Going
// back from a mass to a section would therefore be ambiguous; the designation is the key.
std::span<const SectionRow> unequalAngles() { return kUnequalAngles; }
// These designations start with a bracket and one blank, and the blank is part of the key. "[
// 100x48x5.3" finds 10.007, while "[100x48x5.3" finds nothing.
std::span<const SectionRow> channels() { return kChannels; }
// The thickness is written with a decimal in some rows and without in others, and a lookup
// compares characters, not numbers. The row ending in 126x74x5 is not found by a text ending in
// 126x74x5.0, so pass on the text the table holds instead of building one from dimensions.
std::span<const SectionRow> iBeams() { return kIBeams; }

// Works on whichever span it is given and reads nothing else, so the caller must pair the text
// with the right table: "L20x20x3" is found among the equal angles but not among the channels. An
// empty span gives an empty result.
std::optional<double> massPerMetre(std::span<const SectionRow> table, std::string_view text) {
  // The rows are ordered by size, not by text: "L100x100x6" would sort before "L20x20x3" as a
  // string. A binary search on the designation would therefore miss rows, and the scan goes from
  // the front. The comparison covers the full length, so "L20x20" does not match "L20x20x3".
  for (const auto& row : table)
    if (row.designation == text) return row.massPerMetre;
  // An empty optional keeps "no such section" apart from a number. Returning 0 instead would let
  // the weight function report a piece of 0 kg for an unknown text.
  return std::nullopt;
}

// Example: "L100x100x10" has 15.120 kg/m, so with L = 6000 the product is 90720 and the result
// 90.72 kg. L is used as passed: 0 gives 0 kg, and its sign carries through to the weight. The
// number of pieces plays no part at this level.
Outcome sectionWeight(std::span<const SectionRow> table, std::string_view sectionText, double L) {
  // The lookup comes before any arithmetic, so an unknown section is rejected whatever L holds.
  const auto m = massPerMetre(table, sectionText);
  // This return must stay ahead of the product below, because dereferencing an empty optional is
  // undefined behaviour.
  if (!m) return Outcome::rejected();
  // The product L x m first, then the factor from kg/m x mm to kg.
  return Outcome::of((L * *m) * powerOfTen(-3));
}

}  // namespace kelvaro::sections
