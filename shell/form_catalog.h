#pragma once
// Which form name builds which form. Each subsystem folder adds its forms;
// the program's main puts all of them into one catalog for the shell.

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace kelvaro {

class Form;
class Shell;

using FormFactory = std::function<std::unique_ptr<Form>(Shell&)>;

class FormCatalog {
 public:
  void add(const QString& formName, FormFactory factory) { factories_[formName] = std::move(factory); }
  const FormFactory* find(const QString& formName) const {
    auto it = factories_.find(formName);
    return it == factories_.end() ? nullptr : &it->second;
  }
  const std::map<QString, FormFactory>& all() const { return factories_; }

 private:
  std::map<QString, FormFactory> factories_;
};

}  // namespace kelvaro
