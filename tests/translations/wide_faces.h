#pragma once
// The forms as a machine shows them whose faces under the design's names are
// wider than the design's: every control's face stretched to `percent` per
// cent of its width, as the form is built, before the shell lays it out.

#include <QFont>
#include <QWidget>

#include <memory>

#include "kit/form.h"
#include "kit/form_catalog.h"

namespace kelvaro {

inline FormCatalog withWideFaces(const FormCatalog& forms, int percent) {
  FormCatalog wide;
  for (const auto& [name, factory] : forms.all())
    wide.add(name, [factory = factory, percent](FormHost& host) {
      std::unique_ptr<Form> form = factory(host);
      if (!form) return form;
      QList<QWidget*> widgets = form->findChildren<QWidget*>();
      widgets.prepend(form.get());
      for (QWidget* w : widgets) {
        QFont font = w->font();
        font.setStretch(percent);
        w->setFont(font);
      }
      return form;
    });
  return wide;
}

}  // namespace kelvaro
