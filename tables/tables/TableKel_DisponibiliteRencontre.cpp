#include "tables/tables/TableKel_DisponibiliteRencontre.h"

#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TDR = TypeDisponibiliteRencontre;

namespace TableKel_DisponibiliteRencontre {

bool EstMinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites, Cardinal AMinute) {
  if (AMinute >= Type_GenreRencontre::MinutesParJour) return false;
  return AIndisponibilites[AMinute / 32].Contains(Byte(AMinute % 32));
}

void DefinirMinuteIndisponible(TypeIndisponibiliteRencontre& AIndisponibilites, Cardinal AMinute, bool AIndisponible) {
  if (AMinute >= Type_GenreRencontre::MinutesParJour) return;
  TypeEnsembleMinutes& ensemble = AIndisponibilites[AMinute / 32];
  if (AIndisponible)
    ensemble.Include(Byte(AMinute % 32));
  else
    ensemble.Exclude(Byte(AMinute % 32));
}

}  // namespace TableKel_DisponibiliteRencontre

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs, TXiRencontre* ARencontres,
                                                               TXiResponsable* AResponsables,
                                                               TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FRencontres(ARencontres), FResponsables(AResponsables), FSessions(ASessions) {
  IndexSessionElement = DeclarerIndex(true, {u"NumeroSessionRencontre", u"GenreElement", u"NumeroElement"});
  IndexElementSession = DeclarerIndex(false, {u"GenreElement", u"NumeroElement", u"NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TDR>::DeclarerReferences();
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRencontre>(), false, false, u"GenreElement", u"NumeroElement");
}

Cardinal TXiDisponibiliteRencontre::ChercherParSessionRencontreGenreElementElement(Cardinal ASession,
                                                                                   TypeGenreRencontre AGenre,
                                                                                   Cardinal AElement) {
  return ChercherPar(IndexSessionElement, &TDR::NumeroSessionRencontre, ASession, &TDR::GenreElement, AGenre,
                     &TDR::NumeroElement, AElement);
}

std::vector<Cardinal> TXiDisponibiliteRencontre::ListeParSessionRencontre(Cardinal ASession) {
  return ListePar(IndexSessionElement, &TDR::NumeroSessionRencontre, ASession);
}

std::vector<Cardinal> TXiDisponibiliteRencontre::ListeParGenreElementElement(Cardinal AElement,
                                                                             TypeGenreRencontre AGenre) {
  return ListePar(IndexElementSession, &TDR::GenreElement, AGenre, &TDR::NumeroElement, AElement);
}

std::vector<Cardinal> TXiDisponibiliteRencontre::ListeParElement(Cardinal AElement) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles())
    if (ContenuSiExiste(*this, n)->NumeroElement == AElement) numeros.push_back(n);
  return numeros;
}

}  // namespace ql
