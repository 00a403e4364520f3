/*
 * Prints an effect in a form chosen by its kind, leaving out pattern, values and value, which
 * equality ignores too.
 */
#include "base/effects.h"

#include <ostream>

namespace kelvaro {

std::ostream& operator<<(std::ostream& out, const Effect& effect) {
  switch (effect.kind) {
    case Effect::Kind::Message:
      return out << "message \"" << effect.text << '"';
    case Effect::Kind::Write:
      return out << effect.control << " = \"" << effect.text << '"';
    case Effect::Kind::Show:
      return out << "show " << effect.control << " = \"" << effect.text << '"';
  }
  // Reached only by a kind outside the enumerators; nothing is printed then.
  return out;
}

}  // namespace kelvaro
