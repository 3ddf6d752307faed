// Base of singleton holders whose class-level state is released at program end, in reverse
// order of registration.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"

namespace ql {

class TClasseFinalisable : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TClasseFinalisable, TClasseNonInstanciable)

 public:
  using Finaliseur = void (*)();

  // Appends a holder to the list of finalisable classes. A holder calls it when it creates its
  // state on first use; `finaliser` releases that state.
  static void InscrireFinalisation(TClass classe, Finaliseur finaliser);
  // Shorthand for a holder class T with a static Finaliser().
  template <typename T>
  static void InscrireFinalisation() {
    InscrireFinalisation(T::ClassInfo(), &T::Finaliser);
  }
};

namespace ClasseFinalisable {
// Finalises the registered classes, last registered first, swallowing their exceptions; stops
// after 101 growths of the list by finalisers that register new classes. Run at program end.
void FinaliserClasses();
// Number of classes currently registered.
int NombreClassesInscrites();
}  // namespace ClasseFinalisable

}  // namespace ql
