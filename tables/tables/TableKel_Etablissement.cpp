#include "tables/tables/TableKel_Etablissement.h"

#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_GenreEtablissement.h"
#include "tables/tables/TableKel_Zone.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres,
                                             TXiZone* AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  IndexRNE = DeclarerIndexFiltreMethode(
      {u"NumeroRNE"}, Delegate<TypeModeIndexation(const TypeEtablissement&)>(this, &TXiEtablissement_Base::FiltreNumeroRNE));
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexGenre = DeclarerIndex(false, {u"NumeroGenreEtablissement"});
  IndexZone = DeclarerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroGenreEtablissement", FGenres, true);
  DeclarerReference(u"NumeroZone", FZones, true);
}

TypeModeIndexation TXiEtablissement::FiltreNumeroRNE(const TypeEtablissement& AContenu) {
  return AContenu.NumeroRNE.empty() ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
}

Cardinal TXiEtablissement::ChercherParRNE(const String& ARNE) {
  return ARNE.empty() ? 0 : ChercherPar(IndexRNE, &TypeEtablissement::NumeroRNE, ARNE);
}

std::vector<Cardinal> TXiEtablissement::ListeParNom(const String& ANom) { return ListePar(IndexNom, &TypeEtablissement::Nom, ANom); }

std::vector<Cardinal> TXiEtablissement::ListeParCoordonnees(Cardinal ACoordonnees) {
  return ListePar(IndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, ACoordonnees);
}

std::vector<Cardinal> TXiEtablissement::ListeParGenreEtablissement(Cardinal AGenre) {
  return ListePar(IndexGenre, &TypeEtablissement::NumeroGenreEtablissement, AGenre);
}

std::vector<Cardinal> TXiEtablissement::ListeParZone(Cardinal AZone) { return ListePar(IndexZone, &TypeEtablissement::NumeroZone, AZone); }

}  // namespace ql
