#include "tables/tables/TableKel_RelationMatiereMatiereGEP.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MatiereGEP.h"

namespace ql {
using namespace OutilsTables;
using TRMMGEP = TypeRelationMatiereMatiereGEP;

TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres, TXiMatiereGEP* AMatieresGEP)
    : FMatieres(AMatieres), FMatieresGEP(AMatieresGEP) {
  IndexMatiereMatiereGEP = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroMatiereGEP"});
  IndexMatiereGEPMatiere = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMatiere"});
}

void TXiRelationMatiereMatiereGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRMMGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMatiereGEP", FMatieresGEP, true);
}

std::vector<Cardinal> TXiRelationMatiereMatiereGEP::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereMatiereGEP, &TRMMGEP::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiRelationMatiereMatiereGEP::ListeParMatiereGEP(Cardinal AMatiereGEP) {
  return ListePar(IndexMatiereGEPMatiere, &TRMMGEP::NumeroMatiereGEP, AMatiereGEP);
}

std::vector<Cardinal> TXiRelationMatiereMatiereGEP::ListeMatieresGEPDeMatiere(Cardinal AMatiere) {
  std::vector<Cardinal> matieres;
  for (Cardinal n : ListeParMatiere(AMatiere)) matieres.push_back(Champ(*this, n, &TRMMGEP::NumeroMatiereGEP));
  return matieres;
}

Cardinal TXiRelationMatiereMatiereGEP::MatiereGEPDeMatiere(Cardinal AMatiere, Cardinal AEtablissementBase) {
  for (Cardinal m : ListeMatieresGEPDeMatiere(AMatiere))
    if (m != 0 && FMatieresGEP->GetArticleExistant(m)->Contenu.NumeroEtablissementBase == AEtablissementBase) return m;
  return 0;
}

}  // namespace ql
