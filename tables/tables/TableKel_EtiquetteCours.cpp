#include "tables/tables/TableKel_EtiquetteCours.h"

namespace ql {
using namespace OutilsTables;
using TEC = TypeEtiquetteCours;
using OrigineEC = TypeOrigineCreationEtiquetteCours;

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() {
  IndexRaison = DeclarerIndex(true, {u"Raison"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TEC&)>(this, &TXiEtiquetteCours_Base::FiltreOrigineCreation));
}

void TXiEtiquetteCours::AfterConstruction() {
  TXiEtiquetteCours_Base::AfterConstruction();
  FEtiquettesProtegees = Construire<TEnsembleNumerosArticles>(this);
}

void TXiEtiquetteCours::InitialiserArticle(TEC& AContenu) {
  TXiEtiquetteCours_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OrigineEC::OCEC_Utilisateur;
}

TypeModeIndexation TXiEtiquetteCours::FiltreOrigineCreation(const TEC& AContenu) {
  return ql::OriginesPredefinies().Contains(AContenu.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                                      : TypeModeIndexation::modeNonIndexe;
}

Cardinal TXiEtiquetteCours::ChercherParRaison(const String& ARaison) { return ChercherPar(IndexRaison, &TEC::Raison, ARaison); }

Cardinal TXiEtiquetteCours::ChercherParRaisonApprochee(const String& ARaison, bool AApproximative) {
  // Trimmed before the walk too: the tolerant search trims what it compares, not the key it starts at.
  if (!AApproximative) return ChercherParRaison(ARaison);
  return ChercherParTexteTolerant(IndexRaison, &TEC::Raison, Trim(ARaison));
}

Cardinal TXiEtiquetteCours::ChercherParOrigineCreation(OrigineEC AOrigine) {
  return ChercherPar(IndexOrigine, &TEC::OrigineCreation, AOrigine);
}

Cardinal TXiEtiquetteCours::ChercherParOrigineCreationBis(OrigineEC AOrigine) {
  return ql::OriginesPredefinies().Contains(AOrigine) ? ChercherParOrigineCreation(AOrigine) : 0;
}

String TXiEtiquetteCours::RaisonDeLEtiquette(Cardinal AEtiquette) const { return Champ(*this, AEtiquette, &TEC::Raison); }

String TXiEtiquetteCours::LibelleParGenre(Cardinal AEtiquette, TypeGenreRessource AGenre) const {
  const TEC* etiquette = ContenuSiExiste(*this, AEtiquette);
  // A kind read from outside may lie beyond the five resource kinds.
  if (!etiquette || std::size_t(AGenre) >= TypeLibellesEtiquettesParGenre::Nombre) return {};
  return etiquette->Libelles[AGenre];
}

String TXiEtiquetteCours::RaisonDeOrigine(OrigineEC AOrigine) {
  return AOrigine == OrigineEC::OCEC_Utilisateur ? String() : RaisonDeLEtiquette(ChercherParOrigineCreation(AOrigine));
}

String TXiEtiquetteCours::LibelleParGenreDeOrigine(OrigineEC AOrigine, TypeGenreRessource AGenre) {
  return AOrigine == OrigineEC::OCEC_Utilisateur ? String()
                                                 : LibelleParGenre(ChercherParOrigineCreation(AOrigine), AGenre);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineDeMotifAbsence(Byte AGenreMotif) {
  return AGenreMotif >= 1 && AGenreMotif <= 4 ? OrigineEC(AGenreMotif) : OrigineEC::OCEC_Pre_ATraiter;
}

}  // namespace ql
