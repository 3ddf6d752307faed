#include "tables/tables/TableKel_FamilleGenerique.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {

TXiFamilleGenerique_Base::TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  IndexGenreLibelleProfesseur = DeclarerIndex(true, {u"Genre", u"Libelle", u"NumeroProfesseur"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiFamilleGenerique_Base::DeclarerReferences() {
  TXiClientServeur<TypeFamilleGenerique>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

}  // namespace ql
