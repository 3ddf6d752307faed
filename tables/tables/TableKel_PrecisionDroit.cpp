#include "tables/tables/TableKel_PrecisionDroit.h"

#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TPrecD = TypePrecisionDroit;

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AProfils,
                                               TXiCopieGroupeUtilisateur* AGroupesUtilisateur,
                                               TXiCopieUtilisateur* AUtilisateurs, TXiCours* ACours,
                                               TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FProfils(AProfils),
      FGroupesUtilisateur(AGroupesUtilisateur),
      FUtilisateurs(AUtilisateurs),
      FCours(ACours),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  IndexSurPour = DeclarerIndex(true, {u"Sur.Genre", u"Sur.NumeroSur", u"Pour.Genre", u"Pour.NumeroPour", u"Genre"});
  IndexPourGenre =
      DeclarerIndex(false, {u"Pour.Genre", u"Pour.NumeroPour", u"Genre", u"Sur.Genre", u"Sur.NumeroSur"});
  IndexGenrePour =
      DeclarerIndex(false, {u"Genre", u"Pour.Genre", u"Pour.NumeroPour", u"Sur.Genre", u"Sur.NumeroSur"});
}

void TXiPrecisionDroit_Base::DeclarerReferences() {
  TXiClientServeur<TPrecD>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenrePrecisionDroitPour>(), false, false, u"Pour.Genre",
                            u"Pour.NumeroPour");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenrePrecisionDroitSur>(), false, false, u"Sur.Genre", u"Sur.NumeroSur");
}

std::vector<Cardinal> TXiPrecisionDroit::ListeParPourGenrePourNumeroPour(Cardinal APour,
                                                                         TypeGenrePrecisionDroitPour AGenre) {
  TPrecD cle{};
  cle.Pour.Genre = AGenre;
  cle.Pour.NumeroPour = APour;
  return IndexPourGenre->ChercherNumeros(cle, 2);
}

std::vector<Cardinal> TXiPrecisionDroit::ListeParSurGenreSurNumeroSur(Cardinal ASur, TypeGenrePrecisionDroitSur AGenre) {
  TPrecD cle{};
  cle.Sur.Genre = AGenre;
  cle.Sur.NumeroSur = ASur;
  return IndexSurPour->ChercherNumeros(cle, 2);
}

}  // namespace ql
