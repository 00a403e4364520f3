#pragma once
// A form of the family as its boxes show it, driven through the core: type
// into a box, choose a section, press calculate or click an option, and
// read the boxes and the messages shown so far.

#include <map>
#include <string>
#include <vector>

#include "family/family.h"

namespace kelvaro::family::testing {

class FormScreen {
 public:
  explicit FormScreen(const Description& form) : form_(form) { load(); }

  // The form as it opens: designed texts, then the boxes Load empties.
  void load() {
    boxes_.clear();
    for (const auto& f : form_.inputs) boxes_[f.control] = f.designed;
    if (form_.count) boxes_[form_.count->control] = form_.count->designed;
    boxes_[form_.result.control] = form_.result.designed;
    if (form_.total) boxes_[form_.total->control] = form_.total->designed;
    for (const auto& c : form_.emptied) boxes_[c] = "";
    selection_ = form_.section ? form_.section->prompt : "";
    option_ = form_.options.start;
    messages_.clear();
  }

  FormScreen& type(const std::string& control, const std::string& text) {
    boxes_.at(control) = text;
    return *this;
  }
  FormScreen& choose(const std::string& section) {
    selection_ = section;
    return *this;
  }
  FormScreen& calculate() { return run(true); }
  FormScreen& click(int option) {
    option_ = option;
    return run(false);
  }
  FormScreen& clear() {
    for (const auto& c : form_.emptied) boxes_[c] = "";
    return *this;
  }

  const std::string& operator[](const std::string& control) const { return boxes_.at(control); }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::string& selection() const { return selection_; }
  int option() const { return option_; }

 private:
  FormScreen& run(bool announce) {
    const Effects effects = respond(
        form_, [this](const std::string& c) { return boxes_.at(c); }, selection_, Options::placesOf(option_), announce);
    for (const Effect& e : effects) {
      if (e.kind == Effect::Kind::Message)
        messages_.push_back(e.text);
      else
        boxes_.at(e.control) = e.text;
    }
    return *this;
  }

  const Description& form_;
  std::map<std::string, std::string> boxes_;
  std::string selection_;
  int option_ = 0;
  std::vector<std::string> messages_;
};

}  // namespace kelvaro::family::testing
