#pragma once
// Which form name builds which form. Each subsystem folder adds its forms,
// each under the name its description gives; the program's main puts all of
// them into one catalog for the shell.

#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "kit/programming_error.h"

namespace kelvaro {

class Form;
class FormHost;

using FormFactory = std::function<std::unique_ptr<Form>(FormHost&)>;

class FormCatalog {
 public:
  // The name is the one the form's description gives; a name added twice is
  // a programming error (the first builder stays).
  void add(const QString& formName, FormFactory factory) {
    if (!factories_.emplace(formName, std::move(factory)).second)
      programmingError(QStringLiteral("the form %1 is registered twice").arg(formName));
  }
  // Nullptr for a name no folder registered.
  const FormFactory* find(const QString& formName) const {
    auto it = factories_.find(formName);
    return it == factories_.end() ? nullptr : &it->second;
  }
  const std::map<QString, FormFactory>& all() const { return factories_; }

 private:
  std::map<QString, FormFactory> factories_;
};

}  // namespace kelvaro
