/*
 * Logs a reported error through Qt, fatally or as a warning, as one shared setting says.
 */
#include "kit/programming_error.h"

#include <QtGlobal>

namespace kelvaro {
namespace {

OnProgrammingError response = OnProgrammingError::Warn;

}  // namespace

void setOnProgrammingError(OnProgrammingError r) { response = r; }

void programmingError(const QString& what) {
  // qFatal does not return, so no else is needed.
  if (response == OnProgrammingError::Stop) qFatal("programming error: %s", qUtf8Printable(what));
  qWarning("programming error: %s", qUtf8Printable(what));
}

}  // namespace kelvaro
