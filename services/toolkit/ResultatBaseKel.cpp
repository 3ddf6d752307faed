#include "services/toolkit/ResultatBaseKel.h"

namespace ql::ResultatBaseKel {

void Initialiser() {
  for (const TClasseObjetSerialisable classe : {TResultatCourrierModeleOriginalInexistant::ClasseSerialisable(),
                                                TResultatErreurFichierCourrier::ClasseSerialisable(),
                                                TResultatErreurLogiqueMetier::ClasseSerialisable()})
    TObjetSerialisable::GetMetaInfoClasse(classe);
}

void Finaliser() {}

}  // namespace ql::ResultatBaseKel
