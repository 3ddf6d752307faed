#include "tables/tables/TableKel_Violation.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ContrainteMatiereClasse.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiViolation_Base::TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiereClasse,
                                     TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FClasses(AClasses),
      FContraintesMatiereClasse(AContraintesMatiereClasse),
      FParties(AParties),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  IndexIdentite = DeclarerIndex(true, {u"FIdentite"});
  IndexRessource =
      DeclarerIndex(false, {u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource", u"FIdentite.FDiagnostic"});
  IndexDiagnostic = DeclarerIndex(false, {u"FIdentite.FDiagnostic"});
  IndexContrainteMatiere = DeclarerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"});
}

void TXiViolation_Base::DeclarerReferences() {
  TXiClientServeur<TypeViolation>::DeclarerReferences();
  DeclarerReference(u"FIdentite.FNumeroContrainteMatiere", FContraintesMatiereClasse, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"FIdentite.FGenreRessource",
                            u"FIdentite.FNumeroRessource");
}

void TXiViolation_Base::ApresChargement() {
  TXiClientServeur<TypeViolation>::ApresChargement();
  const auto interdire = [this](TypeGenreRessource AGenre, Cardinal AVide) {
    if (AVide != 0) InterdireValeurParGenre(u"FIdentite.FNumeroRessource", Integer(AGenre), AVide);
  };
  interdire(TypeGenreRessource::Classe, FClasses->NumeroClasseVide());
  interdire(TypeGenreRessource::PartieDivision, FParties->NumeroPartieVide());
  interdire(TypeGenreRessource::Professeur, FProfesseurs->NumeroProfesseurVide());
  interdire(TypeGenreRessource::Salle, FSalles->NumeroArticleParDefaut());
}

Cardinal TXiViolation::ChercherParIdentite(const TypeIdentiteViolation& AIdentite) {
  return ChercherPar(IndexIdentite, &TypeViolation::FIdentite, AIdentite);
}

std::vector<Cardinal> TXiViolation::ListeParFIdentiteFGenreRessourceFIdentiteFNumeroRessource(
    Cardinal ANumeroRessource, TypeGenreRessource AGenre) {
  TypeViolation cle{};
  cle.FIdentite.FGenreRessource = AGenre;
  cle.FIdentite.FNumeroRessource = ANumeroRessource;
  return IndexRessource->ChercherNumeros(cle, 2);
}

std::vector<Cardinal> TXiViolation::ListeParFIdentiteFNumeroContrainteMatiere(Cardinal AContrainte) {
  return ListeParChampImbrique(IndexContrainteMatiere, &TypeViolation::FIdentite,
                               &TypeIdentiteViolation::FNumeroContrainteMatiere, AContrainte);
}

}  // namespace ql
