// Raising an exception of a given class that carries an error result: the form every unit of the
// engine uses to report a failure with its message.
#pragma once

#include "foundation/values/Erreur.h"

namespace ql {

// Raises an E whose parent result is `resultat`.
template <typename E>
[[noreturn]] void LeverAvecResultat(IResultat* resultat) {
  E e;
  e.AjouterResultatParent(resultat);
  throw e;
}

// Raises an E carrying a new error of that message.
template <typename E>
[[noreturn]] void LeverAvecMessage(const String& message) {
  LeverAvecResultat<E>(IPtr<IErreur>(Construire<TErreur>(message)).get());
}

}  // namespace ql
