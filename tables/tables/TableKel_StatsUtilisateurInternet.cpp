#include "tables/tables/TableKel_StatsUtilisateurInternet.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TSUI = TypeStatsUtilisateurInternet;

TypeDomaineJours TypeTableauFixeDeDomaineJour::GetValeur(Integer AIndice) const {
  return AIndice >= 0 && AIndice < 12 ? FValeurs[std::size_t(AIndice)] : TypeDomaineJours{};
}

void TypeTableauFixeDeDomaineJour::SetValeur(Integer AIndice, const TypeDomaineJours& AValeur) {
  if (AIndice >= 0 && AIndice < 12) FValeurs[std::size_t(AIndice)] = AValeur;
}

bool TypeTableauFixeDeDomaineJour::EstJourDansDomaine(Integer AMois, Integer AJour) const {
  if (AMois < 1 || AMois > 12 || AJour < 0 || AJour > 31) return false;
  return FValeurs[std::size_t(AMois - 1)].Contains(Byte(AJour));
}

TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base(TXiEleve* AEleves,
                                                                   TXiInspecteurPedagogique* AInspecteurs,
                                                                   TXiMaitreDeStage* AMaitres,
                                                                   TXiPersonnel* APersonnels,
                                                                   TXiProfesseur* AProfesseurs,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves),
      FInspecteurs(AInspecteurs),
      FMaitres(AMaitres),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
  IndexEspaceUtilisateur = DeclarerIndex(true, {u"Espace", u"NumeroUtilisateur", u"RangUtilisateur"});
  IndexEspace = DeclarerIndex(false, {u"Espace"});
}

void TXiStatsUtilisateurInternet_Base::DeclarerReferences() {
  TXiClientServeur<TSUI>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreEspace>(), false, false, u"Espace", u"NumeroUtilisateur");
}

std::vector<Cardinal> TXiStatsUtilisateurInternet::ListeParEspace(TypeGenreEspace AEspace) {
  return ListePar(IndexEspace, &TSUI::Espace, AEspace);
}

Integer TXiStatsUtilisateurInternet::NombreParEspace(TypeGenreEspace AEspace) {
  return CompterPar(IndexEspace, &TSUI::Espace, AEspace);
}

std::vector<Cardinal> TXiStatsUtilisateurInternet::ListeParEspaceUtilisateur(TypeGenreEspace AEspace,
                                                                              Cardinal AUtilisateur) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles()) {
    const TSUI* stats = ContenuSiExiste(*this, n);
    if (stats->Espace == AEspace && stats->NumeroUtilisateur == AUtilisateur) numeros.push_back(n);
  }
  return numeros;
}

}  // namespace ql
