#include "tables/tables/TableKel_ResponsableGEP.h"

#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_Situation.h"

namespace ql {
using namespace OutilsTables;
using TRGEP = TypeResponsableGEP;

TXiResponsableGEP_Base::TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                                               TXiSituation* ASituations)
    : FCivilites(ACivilites), FPays(APays), FProfessions(AProfessions), FSituations(ASituations) {
  IndexNomPrenomsAdresseCivilite = DeclarerIndex(true, {u"Nom", u"Prenoms", u"Adresse1", u"NumeroCivilite"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexPays = DeclarerIndex(false, {u"NumeroPays"});
  IndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
  IndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsableGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroProfession", FProfessions, true);
  DeclarerReference(u"NumeroSituation", FSituations, true);
}

void TXiResponsableGEP::InitialiserArticle(TRGEP& AContenu) {
  TXiResponsableGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroCivilite = AContenu.NumeroPays = AContenu.NumeroSituation = AContenu.NumeroProfession = 0;
  AContenu.IdPrv = IdPrvAucun;
}

std::vector<Cardinal> TXiResponsableGEP::ListeParCivilite(Cardinal ACivilite) {
  return ListePar(IndexCivilite, &TRGEP::NumeroCivilite, ACivilite);
}

std::vector<Cardinal> TXiResponsableGEP::ListeParPays(Cardinal APays) {
  return ListePar(IndexPays, &TRGEP::NumeroPays, APays);
}

std::vector<Cardinal> TXiResponsableGEP::ListeParProfession(Cardinal AProfession) {
  return ListePar(IndexProfession, &TRGEP::NumeroProfession, AProfession);
}

std::vector<Cardinal> TXiResponsableGEP::ListeParSituation(Cardinal ASituation) {
  return ListePar(IndexSituation, &TRGEP::NumeroSituation, ASituation);
}

}  // namespace ql
