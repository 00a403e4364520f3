/*
 * Builds the shared parts of form descriptions and runs a calculation from one. respond is the
 * entry for a press: it has calculate read the boxes through textOf and call the form's cal, then
 * passes the outcome to flowA or flowB and returns the resulting effects. No state is kept between
 * presses.
 */
#include "family/family.h"

#include "base/navigation.h"
#include "base/texts.h"

namespace kelvaro::family {

const Back kToVolumes{std::string(kVolumeMenu), KV_TR("Kelvaro", "体积计算界面 BACK UP")};
const Back kToWeights{std::string(kWeightMenu), KV_TR("Kelvaro", "重量计算界面 BACK UP")};

Options threeOptions(std::vector<std::string> controls, std::string label) {
  // Start index 1 makes placesOf return 2 places; index 3 in fourOptions returns none.
  return {std::move(controls), 1, {std::move(label), KV_TR("Kelvaro", "计算结果数据小数位数")}};
}

Options fourOptions(std::string label) {
  return {
      {"Option1", "Option2", "Option3", "Option4"}, 3, {std::move(label), KV_TR("Kelvaro", "计算结果数据小数位数")}};
}

std::vector<std::string> boxesToEmpty(const Description& d) {
  std::vector<std::string> boxes;
  for (const auto& f : d.inputs) boxes.push_back(f.control);
  boxes.push_back(d.result.control);
  if (d.total) boxes.push_back(d.total->control);
  return boxes;
}

Description pieceAndTotal(Description d) {
  d.caption = d.form;
  if (d.title.text.empty()) d.title = {"Label1", d.form};
  d.flow = Flow::B;
  d.heading = {"Label4", KV_TR("Kelvaro", "重  量")};
  // Inputs, result and total must already be filled in by the caller, since the list is taken from
  // them here.
  d.emptied = boxesToEmpty(d);
  d.back = kToWeights;
  return d;
}

// The pointer refers into the caller's forms, so it lasts only as long as they do.
const Description* find(std::span<const Description> forms, std::string_view name) {
  for (const auto& d : forms)
    if (d.form == name) return &d;
  return nullptr;
}

CalOutput calculate(const Description& form, const TextOf& textOf, std::string_view selection) {
  std::vector<const BoxRow*> order;
  if (form.calOrder.empty()) {
    for (const auto& f : form.inputs) order.push_back(&f);
  } else {
    // With calOrder {"Text2", "Text1"}, values[0] comes from Text2. A name matching no input adds
    // nothing, leaving fewer values, which calOf rejects.
    for (const auto& name : form.calOrder)
      for (const auto& f : form.inputs)
        if (f.control == name) order.push_back(&f);
  }
  std::vector<std::string> texts;
  texts.reserve(order.size());
  for (const BoxRow* f : order) texts.push_back(textOf(f->control));
  std::vector<InputRead> reads;
  for (std::size_t i = 0; i < order.size(); ++i) reads.push_back({texts[i], order[i]->halved});
  const std::vector<double> values = readInputs(reads);
  // The span covers a local vector, so cal must not keep it after returning.
  return form.cal(CalInput{values, selection});
}

Effects respond(const Description& form, const TextOf& textOf, std::string_view selection, Places places,
                bool announce) {
  const CalOutput out = calculate(form, textOf, selection);
  Effects effects;
  if (!out.ownMessage.empty()) effects.push_back(Effect::message(out.ownMessage));
  const FlowFields fields{.result = form.result.control,
                          .total = form.total ? std::string_view(form.total->control) : std::string_view(),
                          .message = form.message};
  // Flow B dereferences count, so such a form must have one.
  const Effects flow = form.flow == Flow::A
                           ? flowA(out.outcome, places, announce, fields)
                           : flowB(out.outcome, readLenient(textOf(form.count->control)), places, announce, fields);
  effects.insert(effects.end(), flow.begin(), flow.end());
  return effects;
}

}  // namespace kelvaro::family
