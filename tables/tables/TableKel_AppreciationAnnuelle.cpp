#include "tables/tables/TableKel_AppreciationAnnuelle.h"

#include <algorithm>

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TAppAn = TypeAppreciationAnnuelle;

TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                                           TXiNiveau* ANiveaux, TXiService* AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
  IndexCle = DeclarerIndex(true, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"});
  IndexEleveNiveauMeta = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere"});
  IndexService = DeclarerIndex(false, {u"NumeroService"});
  IndexEleveServiceMeta = DeclarerIndex(false, {u"NumeroEleve", u"NumeroService", u"NumeroMetaMatiere"});
  IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiAppreciationAnnuelle_Base::DeclarerReferences() {
  TXiClientServeur<TAppAn>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroService", FServices, true);
}

std::vector<Cardinal> TXiAppreciationAnnuelle::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveServiceMeta, &TAppAn::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiAppreciationAnnuelle::ListeParMetaMatiere(Cardinal AMetaMatiere) {
  return ListePar(IndexMetaMatiere, &TAppAn::NumeroMetaMatiere, AMetaMatiere);
}
std::vector<Cardinal> TXiAppreciationAnnuelle::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TAppAn::NumeroNiveau, ANiveau);
}
std::vector<Cardinal> TXiAppreciationAnnuelle::ListeParService(Cardinal AService) {
  return ListePar(IndexService, &TAppAn::NumeroService, AService);
}

Cardinal TXiAppreciationAnnuelle::LongueurMax(bool AAvecService) {
  return LongueurMaxTexte(*this, &TAppAn::Libelle,
                          [&](const TAppAn& a) { return (a.NumeroService != 0) == AAvecService; });
}

Cardinal TXiAppreciationAnnuelle::LongueurMaxBilanAnnuelProfesseur() { return LongueurMax(true); }
Cardinal TXiAppreciationAnnuelle::LongueurMaxBilanAnnuelGenerale() { return LongueurMax(false); }

}  // namespace ql
