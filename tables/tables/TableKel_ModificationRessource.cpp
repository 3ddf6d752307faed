#include "tables/tables/TableKel_ModificationRessource.h"

namespace ql {
using namespace OutilsTables;
using TMR = TypeModificationRessource;

TXiModificationRessource_Base::TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                             TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                                             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                             TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FParties(AParties),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSalles(ASalles) {
  IndexRessourceGenreModification =
      DeclarerIndex(true, {u"GenreRessourceEx", u"NumeroRessource", u"GenreModification"});
}

void TXiModificationRessource_Base::DeclarerReferences() {
  TXiClientServeur<TMR>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessourceEx>(), false, false, u"GenreRessourceEx", u"NumeroRessource");
}

Cardinal TXiModificationRessource::ChercherParGenreRessourceExRessourceGenreModification(
    TypeGenreRessourceEx AGenre, Cardinal ARessource, TypeGenreModificationRessource AGenreModification) {
  return ChercherPar(IndexRessourceGenreModification, &TMR::GenreRessourceEx, AGenre, &TMR::NumeroRessource, ARessource,
                     &TMR::GenreModification, AGenreModification);
}

std::vector<Cardinal> TXiModificationRessource::ListeParGenreRessourceExRessource(Cardinal ARessource,
                                                                                  TypeGenreRessourceEx AGenre) {
  return ListePar(IndexRessourceGenreModification, &TMR::GenreRessourceEx, AGenre, &TMR::NumeroRessource, ARessource);
}

TypeGenreRessource TXiModificationRessource::GenreRessourceDeGenreEx(TypeGenreRessourceEx AGenre) {
  switch (AGenre) {
    case TypeGenreRessourceEx::GroupeEx:
      return TypeGenreRessource::Groupe;
    case TypeGenreRessourceEx::ClasseEx:
      return TypeGenreRessource::Classe;
    case TypeGenreRessourceEx::PartieEx:
      return TypeGenreRessource::PartieDivision;
    case TypeGenreRessourceEx::SalleEx:
      return TypeGenreRessource::Salle;
    default:
      return TypeGenreRessource::Professeur;
  }
}

TypeGenreRessourceEx TXiModificationRessource::GenreExDeGenreRessource(TypeGenreRessource AGenre) {
  const Integer genre = Integer(AGenre);
  return genre <= Integer(TypeGenreRessource::Salle) ? TypeGenreRessourceEx(genre) : TypeGenreRessourceEx::InvalideEx;
}

}  // namespace ql
