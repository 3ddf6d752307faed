#include "tables/TableKel_Etablissement.h"

#include "tables/OutilsTables.h"
#include "tables/TableKel_Coordonnees.h"
#include "tables/TableKel_GenreEtablissement.h"
#include "tables/TableKel_Zone.h"

namespace ql {
using namespace OutilsTables;
using E = TypeEtablissement;

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres,
                                             TXiZone* AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  IndexRNE = DeclarerIndexFiltreMethode(
      {u"NumeroRNE"}, Delegate<TypeModeIndexation(const E&)>(this, &TXiEtablissement_Base::FiltreNumeroRNE));
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexGenre = DeclarerIndex(false, {u"NumeroGenreEtablissement"});
  IndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<E>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroGenreEtablissement", FGenres, true);
  DeclarerReference(u"NumeroZone", FZones, true);
}

TypeModeIndexation TXiEtablissement::FiltreNumeroRNE(const E& AContenu) {
  return AContenu.NumeroRNE.empty() ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
}

Cardinal TXiEtablissement::ChercherParRNE(const String& ARNE) {
  return ARNE.empty() ? 0 : ChercherPar(IndexRNE, &E::NumeroRNE, ARNE);
}

std::vector<Cardinal> TXiEtablissement::ListeParNom(const String& ANom) { return ListePar(IndexNom, &E::Nom, ANom); }

std::vector<Cardinal> TXiEtablissement::ListeParCoordonnees(Cardinal ACoordonnees) {
  return ListePar(IndexCoordonnees, &E::NumeroCoordonnees, ACoordonnees);
}

std::vector<Cardinal> TXiEtablissement::ListeParGenreEtablissement(Cardinal AGenre) {
  return ListePar(IndexGenre, &E::NumeroGenreEtablissement, AGenre);
}

std::vector<Cardinal> TXiEtablissement::ListeParZone(Cardinal AZone) { return ListePar(IndexZone, &E::NumeroZone, AZone); }

}  // namespace ql
