#include "tables/tables/TableKel_SessionRencontre.h"

#include "platform/rtl/BoucleEvenements.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSR = TypeSessionRencontre;

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TParametresAnnee* AParametresAnnee,
                                                   TXiPeriodeCalendrier* APeriodesCalendrier)
    : FParametresAnnee(AParametresAnnee), FPeriodesCalendrier(APeriodesCalendrier) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TSR>::DeclarerReferences();
  DeclarerReference(u"NumeroPeriodeCalendrier", FPeriodesCalendrier, false);
}

void TXiSessionRencontre::InitialiserArticle(TSR& AContenu) {
  TXiSessionRencontre_Base::InitialiserArticle(AContenu);
  AContenu.Libelle.clear();
  const TDateTime aujourdhui = DateOf(BoucleEvenements::Maintenant());
  if (aujourdhui > FParametresAnnee->DerniereDate())
    AContenu.Jour = FParametresAnnee->DerniereDate();
  else if (aujourdhui < FParametresAnnee->PremiereDate())
    AContenu.Jour = FParametresAnnee->PremiereDate();
  else
    AContenu.Jour = aujourdhui;
  AContenu.Duree = DureeSessionParDefaut;
  AContenu.DebutSession = DebutSessionParDefaut;
  AContenu.DureeRencontreParDefaut = DureeRencontreParDefautInitiale;
  AContenu.NumeroPeriodeCalendrier = FPeriodesCalendrier->NumeroArticleParDefaut();
  AContenu.ChoixMatiereRencontre = TypeGenreChoixMatiereRencontre::GCMR_LaPlusEnseignee;
}

std::vector<Cardinal> TXiSessionRencontre::ListeParPeriodeCalendrier(Cardinal APeriode) {
  return ListePar(IndexPeriodeCalendrier, &TSR::NumeroPeriodeCalendrier, APeriode);
}

TDateTime TXiSessionRencontre::Jour(Cardinal ASession) const {
  TSR session;
  LireVerifie(ASession, session);
  return session.Jour;
}

}  // namespace ql
