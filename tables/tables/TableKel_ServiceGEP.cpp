#include "tables/tables/TableKel_ServiceGEP.h"

#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_MatiereGEP.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_ProfesseurGEP.h"

namespace ql {
using namespace OutilsTables;
using TSGEP = TypeServiceGEP;

TXiServiceGEP_Base::TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase,
                                       TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                                       TXiProfesseurGEP* AProfesseurs)
    : FDisciplines(ADisciplines),
      FEtablissementsBase(AEtablissementsBase),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FProfesseurs(AProfesseurs) {
  IndexMatiereGroupe = DeclarerIndex(false, {u"NumeroMatiere", u"GenreGroupe", u"NumeroGroupe"});
  IndexEtablissementProfesseur =
      DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroProfesseur", u"GenreGroupe", u"NumeroGroupe",
                           u"NumeroMatiere", u"NumeroModalite", u"ModaliteDElection"});
  IndexEtablissementMatricule = DeclarerIndex(true, {u"NumeroEtablissement", u"Matricule"});
  IndexMatiereModalite = DeclarerIndex(
      false, {u"NumeroMatiere", u"NumeroModalite", u"GenreGroupe", u"NumeroGroupe", u"ModaliteDElection"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  IndexGroupe = DeclarerIndex(false, {u"GenreGroupe", u"NumeroGroupe"});
  IndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiServiceGEP_Base::DeclarerReferences() {
  TXiClientServeur<TSGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissement", FEtablissementsBase, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroModalite", FModalites, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreGroupeServiceGEP>(), false, false, u"GenreGroupe", u"NumeroGroupe");
}

std::vector<Cardinal> TXiServiceGEP::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereModalite, &TSGEP::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiServiceGEP::ListeParModalite(Cardinal AModalite) {
  return ListePar(IndexModalite, &TSGEP::NumeroModalite, AModalite);
}

std::vector<Cardinal> TXiServiceGEP::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TSGEP::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiServiceGEP::ListeParGroupe(Cardinal AGroupe, TypeGenreGroupeServiceGEP AGenre) const {
  std::vector<Cardinal> services;
  for (Cardinal n : ListeNumerosArticles()) {
    const TSGEP* service = ContenuSiExiste(*this, n);
    if (service && service->NumeroGroupe == AGroupe && service->GenreGroupe == AGenre) services.push_back(n);
  }
  return services;
}

std::vector<Cardinal> TXiServiceGEP::ListeParGroupeGEP(Cardinal AGroupe) {
  return ListeParGroupe(AGroupe, TypeGenreGroupeServiceGEP::EstUnGroupeGEP);
}

std::vector<Cardinal> TXiServiceGEP::ListeParDivisionGEP(Cardinal ADivision) {
  return ListeParGroupe(ADivision, TypeGenreGroupeServiceGEP::EstUneDivisionGEP);
}

Cardinal TXiServiceGEP::ArticlesParMatiere(Cardinal AMatiere) {
  return Champ(*this, ChercherPar(IndexMatiereGroupe, &TSGEP::NumeroMatiere, AMatiere), &TSGEP::NumeroDiscipline);
}

}  // namespace ql
