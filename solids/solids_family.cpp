// The volume, plate and solid weight and web plate forms, one description
// each. The volume forms share one layout and differ in their member row;
// the single-result weight forms are their volume twins turned into weights.

#include "solids/solids_family.h"

#include "base/texts.h"
#include "solids/solid_calcs.h"

namespace kelvaro::solids {

namespace {

using namespace kelvaro::family;

// Passed as the last argument of input() for boxes that ask for a diameter while the calculation
// takes a radius: a D of 200 must reach cylinderVolume as r = 100.
constexpr bool halved = true;

// `unit` is the number of the unit label beside the box and has to agree with an entry in the
// form's `units`. A volume form numbers its inputs 0, 3 and 4, because 1 and 2 belong to the
// result.
BoxRow input(std::string control, std::string label, std::string caption, int unit, bool half = false) {
  return {std::move(control), std::move(label), std::move(caption), unit, half};
}

// The number of pieces: designed "1", red and centred, never emptied.
BoxRow pieces(std::string control, std::string label, std::string caption, int unit) {
  return {std::move(control), std::move(label), std::move(caption), unit, false, "1", true};
}

// Label and caption are empty on the volume forms, whose result stands under a separate heading;
// the piece-and-total forms give both.
BoxRow result(std::string control, std::string label, std::string caption, int unit) {
  return {std::move(control), std::move(label), std::move(caption), unit};
}

const std::vector<std::string> kOption1to3{"Option1", "Option2", "Option3"};

// The density is only text here. The weights use the 7.85 and the 10^3 written out in
// solid_calcs.cpp, so a change of one needs the other.
const Note kDensityNote{
    "Frame2", KV_TR("Kelvaro", "说明"), {{"Label7", KV_TR("Kelvaro", "钢的密度为7.85*10**3  kg/m**3")}}};

// A member row of the volume forms: name, inputs in screen order, the
// tested input, `cal`, message, drawing.
struct VolumeRow {
  // Also serves as the window caption, and as the title when `title` is empty.
  std::string form;
  // At least one is required, since volumeForm takes the front one as the tested input. The order
  // must also be that of the calculation's parameters, because volumeForm sets no calOrder.
  std::vector<BoxRow> inputs;
  Cal cal;
  std::string message;
  Drawing drawing;
  std::string title = {};  // when it differs from the window caption
  // Replaced only by position, after `title`, so a row with other options has to give a title as
  // well.
  Options options = fourOptions("Label10");
};

// The controls every volume form shares; the result field follows the
// inputs (Text3 after one or two inputs, Text4 after three).
Description volumeForm(VolumeRow row) {
  Description d;
  d.form = row.form;
  d.caption = row.form;
  d.title = {"Label1", row.title.empty() ? row.form : row.title};
  d.flow = Flow::A;
  // row.inputs is moved from here; everything below has to read d.inputs instead.
  d.inputs = std::move(row.inputs);
  d.heading = {"Label4", KV_TR("Kelvaro", "体  积")};
  // With three inputs Text3 is already the third input, so the result moves on to Text4. A single
  // input still leads to Text3, with no Text2 on the form.
  d.result = result(d.inputs.size() == 3 ? "Text4" : "Text3", "", "", 1);
  // Only the first input is tested, matching the volume calculations, which reject a zero first
  // argument and no other.
  d.tested = {d.inputs.front().control};
  d.cal = row.cal;
  d.message = row.message;
  d.options = std::move(row.options);
  // Worked out from the description itself, so it has to come after the inputs and the result are
  // set.
  d.emptied = boxesToEmpty(d);
  // Label5: 0 beside the first input, 1 and 2 the result's m^3, then 3 and
  // 4 beside the second and third inputs.
  d.units = {{0, "mm"}, {1, "m"}, {2, "3", true}};
  // The second input (i = 1) gets unit 3 and the third (i = 2) unit 4, the numbers that the input
  // rows carry. A form with one input adds nothing here.
  for (std::size_t i = 1; i < d.inputs.size(); ++i) d.units.push_back({int(i) + 2, "mm"});
  d.drawing = row.drawing;
  d.back = kToVolumes;
  return d;
}

// A single-result weight form: its volume twin with the volume turned into
// a weight, the kilogram unit, the density note and the weight sub-menu.
Description weightTwin(const Description& twin, std::string form, Cal cal, std::string headingLabel, std::string unit) {
  // The copy keeps the twin's inputs, tested box, message, options, drawing and result box, so a
  // change to a volume form's row reaches its weight form too.
  Description d = twin;
  d.form = form;
  d.caption = form;
  d.title = {"Label1", form};
  d.cal = cal;
  d.heading = {std::move(headingLabel), KV_TR("Kelvaro", "重  量")};
  // Removes the "m" and the raised "3" by position, so it relies on volumeForm listing them second
  // and third. For the tube, units 0, 1, 2, 3, 4 become 0, 1, 3, 4, with the kilogram as 1 and
  // number 2 unused.
  d.units.erase(d.units.begin() + 1, d.units.begin() + 3);
  d.units.insert(d.units.begin() + 1, Unit{1, std::move(unit)});
  d.notes = {kDensityNote};
  d.back = kToWeights;
  return d;
}

std::vector<Description> makeForms() {
  std::vector<Description> forms;

  // Rows shared by several forms. The same height needs two versions, because as second input it
  // is Text2 with unit 3 and as third input Text3 with unit 4.
  const BoxRow diameter = input("Text1", "Label2", KV_TR("Kelvaro", "D--直径"), 0, halved);
  const BoxRow height2 = input("Text2", "Label3", KV_TR("Kelvaro", "H--高度"), 3);
  const BoxRow height3 = input("Text3", "Label6", KV_TR("Kelvaro", "H--高度"), 4);
  // The edges serve both the box and the plates, as unit 3 stands beside the second edge in each.
  // The third input differs: unit 4 on the box, but 5 on the plates, where 4 is the total
  // weight's.
  const BoxRow edgeA = input("Text1", "Label2", KV_TR("Kelvaro", "a--边长"), 0);
  const BoxRow edgeB = input("Text2", "Label3", KV_TR("Kelvaro", "b--边长"), 3);
  // The plates: both edges and the thickness in mm, the count in 块, the
  // two weights in kg.
  const std::vector<Unit> plateUnits = {{0, "mm"}, {1, "kg"}, {2, KV_TR("Kelvaro", "块")},
                                        {3, "mm"}, {4, "kg"}, {5, "mm"}};

  // Volumes, in the order of the sub-menu 体积计算.
  const Description cylinder = volumeForm({KV_TR("Kelvaro", "圆柱体体积计算"),
                                           {diameter, height2},
                                           calOf<cylinderVolume>,
                                           KV_TR("Kelvaro", "输入的半径R有误  "),
                                           Drawing::Cylinder});
  const Description cone = volumeForm({KV_TR("Kelvaro", "圆锥体体积计算"),
                                       {diameter, height2},
                                       calOf<coneVolume>,
                                       KV_TR("Kelvaro", "输入的半径R有误  "),
                                       Drawing::Cone});
  // The one volume form whose title differs from its caption, and the one with three options
  // instead of four.
  const Description box = volumeForm({KV_TR("Kelvaro", "方形体计算"),
                                      {edgeA, edgeB, input("Text3", "Label6", KV_TR("Kelvaro", "c--边长"), 4)},
                                      calOf<boxVolume>,
                                      KV_TR("Kelvaro", "输入的数据有误  "),
                                      Drawing::Box,
                                      KV_TR("Kelvaro", "方形体体积计算"),
                                      threeOptions(kOption1to3, "Label10")});
  // Both diameters are halved. D = 200, d = 100 and H = 1000 reach tubeVolume as 100, 50 and 1000
  // and give about 0.02356 m^3, which tubeWeight turns into about 184.96 kg.
  const Description tube = volumeForm({KV_TR("Kelvaro", "圆筒体积计算"),
                                       {input("Text1", "Label2", KV_TR("Kelvaro", "D--外直径"), 0, halved),
                                        input("Text2", "Label3", KV_TR("Kelvaro", "d--内直径"), 3, halved), height3},
                                       calOf<tubeVolume>,
                                       KV_TR("Kelvaro", "输入的数据有误  "),
                                       Drawing::Tube});
  // These boxes already ask for radii, so neither is halved. R = 60 and r = 40 mean a tube of
  // radius 10 around a centre line of radius 50, about 98 696 mm^3.
  const Description torus = volumeForm({KV_TR("Kelvaro", "圆环体积计算"),
                                        {input("Text1", "Label2", KV_TR("Kelvaro", "R--外半径"), 0),
                                         input("Text2", "Label3", KV_TR("Kelvaro", "r--内半径"), 3)},
                                        calOf<torusVolume>,
                                        KV_TR("Kelvaro", "输入的数据有误  "),
                                        Drawing::Torus});
  // The diameter goes in whole, because sphereVolume computes pi D^3 / 6; halving it would give an
  // eighth of the volume.
  const Description sphere = volumeForm({KV_TR("Kelvaro", "球体体积计算"),
                                         {input("Text1", "Label2", KV_TR("Kelvaro", "D--直径"), 0)},
                                         calOf<sphereVolume>,
                                         KV_TR("Kelvaro", "输入的直径D有误  "),
                                         Drawing::Sphere});
  const Description frustum = volumeForm({KV_TR("Kelvaro", "圆台体积计算"),
                                          {input("Text1", "Label2", KV_TR("Kelvaro", "D--大直径"), 0, halved),
                                           input("Text2", "Label3", KV_TR("Kelvaro", "d--小直径"), 3, halved), height3},
                                          calOf<frustumVolume>,
                                          KV_TR("Kelvaro", "输入的数据有误  "),
                                          Drawing::Frustum});
  // A is the radius of the cap's base, not a diameter, and is therefore not halved.
  const Description cap = volumeForm({KV_TR("Kelvaro", "球冠体积计算"),
                                      {input("Text1", "Label2", KV_TR("Kelvaro", "A--下半径"), 0),
                                       input("Text2", "Label3", KV_TR("Kelvaro", "H--高度"), 3)},
                                      calOf<capVolume>,
                                      KV_TR("Kelvaro", "输入的下半径A有误  "),
                                      Drawing::SphericalCap});
  // The list copies the descriptions, so the named ones remain usable as twins for the weights
  // below.
  forms.insert(forms.end(), {cylinder, cone, box, tube, torus, sphere, frustum, cap});

  // Single-result weights.
  forms.push_back(weightTwin(tube, KV_TR("Kelvaro", "圆筒重量计算"), calOf<tubeWeight>, "Label8", "kg "));
  forms.push_back(weightTwin(frustum, KV_TR("Kelvaro", "圆台重量计算"), calOf<frustumWeight>, "Label4", "kg"));
  forms.push_back(weightTwin(sphere, KV_TR("Kelvaro", "球体重量计算"), calOf<sphereWeight>, "Label4", "kg"));
  forms.push_back(weightTwin(cap, KV_TR("Kelvaro", "球冠重量计算"), calOf<capWeight>, "Label4", "kg"));

  // Piece-and-total weights.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "圆柱体重量计算"),
      .inputs = {diameter, height2},
      .count = pieces("Text4", "Label6", KV_TR("Kelvaro", "N--数量"), 2),
      .result = result("Text3", "Label8", KV_TR("Kelvaro", "单件重量："), 1),
      .total = result("Text5", "Label9", KV_TR("Kelvaro", "总重量："), 4),
      .tested = {"Text1"},
      .cal = calOf<solidCylinderWeight>,
      .message = KV_TR("Kelvaro", "未输入直径值D，或输入值有误   "),
      .options = fourOptions("Label10"),
      .units = {{0, "mm"}, {1, "kg "}, {2, KV_TR("Kelvaro", "个")}, {3, "mm"}, {4, "kg "}},
      .notes = {kDensityNote},
      .drawing = Drawing::Cylinder,
  }));
  // All three sizes are tested, as plateWeight rejects a zero in each. A plate of 1000 x 500 x 10
  // is 0.005 m^3 and weighs 39.25 kg.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "普通钢板重量计算"),
      .inputs = {edgeA, edgeB, input("Text3", "Label6", KV_TR("Kelvaro", "c--厚度"), 5)},
      .count = pieces("Text6", "Label11", KV_TR("Kelvaro", "n--数量"), 2),
      .result = result("Text4", "Label8", KV_TR("Kelvaro", "单件重量："), 1),
      .total = result("Text5", "Label9", KV_TR("Kelvaro", "总重量："), 4),
      .tested = {"Text1", "Text2", "Text3"},
      .cal = calOf<plateWeight>,
      .message = KV_TR("Kelvaro", "输入的边长a或b有误   "),
      .options = threeOptions(kOption1to3, "Label10"),
      .units = plateUnits,
      .notes = {kDensityNote},
      .drawing = Drawing::Plate,
  }));
  // Count and total swap boxes compared with the plain plate: here Text5 is the count and Text6
  // the total, though their unit numbers stay 2 and 4. The thickness is not tested, as in
  // trianglePlateWeight.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "直角三角板重量计算"),
      .inputs = {edgeA, edgeB, input("Text3", "Label6", KV_TR("Kelvaro", "t--厚度"), 5)},
      .count = pieces("Text5", "Label9", KV_TR("Kelvaro", "n--数量"), 2),
      .result = result("Text4", "Label10", KV_TR("Kelvaro", "单件重量："), 1),
      .total = result("Text6", "Label11", KV_TR("Kelvaro", "总重量："), 4),
      .tested = {"Text1", "Text2"},
      .cal = calOf<trianglePlateWeight>,
      .message = KV_TR("Kelvaro", "输入的边长a或b有误   "),
      .options = threeOptions(kOption1to3, "Label8"),
      .units = plateUnits,
      .notes = {kDensityNote},
      .drawing = Drawing::TrianglePlate,
  }));

  // The web plate: `cal` takes a, b, H1, H2, t, R1, R2; the form shows H2
  // above H1 and the radii before the thickness.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "腹板重量计算"),
      .inputs = {input("Text1", "Label8", KV_TR("Kelvaro", "a--上底边"), 2),
                 input("Text2", "Label9", KV_TR("Kelvaro", "b--下底边"), 5),
                 input("Text4", "Label3", KV_TR("Kelvaro", "H2--短高"), 0),
                 input("Text3", "Label2", KV_TR("Kelvaro", "H1--长高"), 3),
                 input("Text9", "Label14", KV_TR("Kelvaro", "R1--圆角"), 8),
                 input("Text10", "Label15", KV_TR("Kelvaro", "R2--圆角"), 9),
                 input("Text5", "Label6", KV_TR("Kelvaro", "t--厚度"), 4)},
      .calOrder = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9", "Text10"},
      .count = pieces("Text7", "Label11", KV_TR("Kelvaro", "n--数量"), 6),
      .result = result("Text6", "Label12", KV_TR("Kelvaro", "单件重量："), 1),
      .total = result("Text8", "Label13", KV_TR("Kelvaro", "总重量："), 7),
      .tested = {"Text1", "Text2", "Text3"},
      .cal = [](const CalInput& in) -> CalOutput {
        // Guards the indexing below; the number has to follow calOrder if an input is added or
        // removed.
        if (in.values.size() != 7) return {Outcome::rejected()};
        const auto& v = in.values;
        // The values are in calOrder, not screen order: v[2] is H1 from Text3 and v[3] is H2 from
        // Text4. With a = 200, b = 300, H1 = 400, H2 = 100, t = 10 and no radii, the area is 105
        // 000 mm^2 and the weight 8.2425 kg.
        const WebPlateOutcome w = webPlateWeight(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        // webPlateWeight compares the edges before the heights, so when both are wrong only the
        // message about a and b is given. Equal values count as wrong in both comparisons.
        switch (w.shape) {
          case WebShape::TopNotShorter:
            return {w.outcome, KV_TR("Kelvaro", "上底边a不能大于等于下底边b，请确认数字是否输入正确  ")};
          case WebShape::LongNotTaller:
            return {w.outcome, KV_TR("Kelvaro", "长高H1不能小于等于短高H2，请确认数字是否输入正确  ")};
          // Also reached when a, b or H1 is not positive or H2 is negative: the outcome is then
          // rejected without a message of its own.
          case WebShape::Fine:
            break;
        }
        return {w.outcome};
      },
      .message = KV_TR("Kelvaro", "输入的边长有误,请重输   "),
      .options = threeOptions(kOption1to3, "Label10"),
      .units = {{0, "mm"},
                {1, "kg"},
                {2, "mm"},
                {3, "mm"},
                {4, "mm"},
                {5, "mm"},
                {6, KV_TR("Kelvaro", "块")},
                {7, "kg"},
                {8, "mm"},
                {9, "mm"}},
      .notes = {kDensityNote},
      .drawing = Drawing::WebPlate,
  }));
  return forms;
}

}  // namespace

std::span<const Description> solidsForms() {
  // Built once, on the first call, and kept until the program ends, so the returned span stays
  // valid. makeForms reads kOption1to3 and kDensityNote, which must be constructed by then, so the
  // first call belongs after static initialisation.
  static const std::vector<Description> forms = makeForms();
  return forms;
}

}  // namespace kelvaro::solids
