#include "tables/tables/TableKel_RelationProfMetaMatiere.h"

#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRPMM = TypeRelationProfMetaMatiere;

TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                                                                 TXiProfesseur* AProfesseurs)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs) {
  IndexMetaNiveauProf = DeclarerIndex(true, {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"});
  IndexMetaProfNiveau = DeclarerIndex(false, {u"NumeroMetaMatiere", u"NumeroProfesseur", u"NumeroNiveau"});
  IndexNiveauProfMeta = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroProfesseur", u"NumeroMetaMatiere"});
  IndexProfMeta = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TRPMM>::DeclarerReferences();
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

Cardinal TXiRelationProfMetaMatiere::ChercherParMetaMatiereNiveauProfesseur(Cardinal AMetaMatiere, Cardinal ANiveau,
                                                                           Cardinal AProfesseur) {
  return ChercherPar(IndexMetaNiveauProf, &TRPMM::NumeroMetaMatiere, AMetaMatiere, &TRPMM::NumeroNiveau, ANiveau,
                     &TRPMM::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationProfMetaMatiere::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaProfNiveau, &TRPMM::NumeroMetaMatiere, AMetaMatiere);
}

std::vector<Cardinal> TXiRelationProfMetaMatiere::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauProfMeta, &TRPMM::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiRelationProfMetaMatiere::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfMeta, &TRPMM::NumeroProfesseur, AProfesseur);
}

}  // namespace ql
