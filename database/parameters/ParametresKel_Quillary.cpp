#include "database/parameters/ParametresKel_Quillary.h"

namespace ql {

TParametresQuillary::TParametresQuillary()
    : FCompteurs(Construire<TCompteurIdentBaseDOrigine>(false)),
      FArticlesSupprimes(Construire<TArticlesSupprimes>()) {}

TParametresQuillary::~TParametresQuillary() = default;

void TParametresQuillary::InitialiserParDefaut() {
  FCompteurs->Vider();
  FArticlesSupprimes->Vider();
}

}  // namespace ql
