#include "tables/tables/TableKel_Evaluation.h"

#include <algorithm>

#include "engine/journal/OvFactoryGUID.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {
using namespace OutilsTables;
using TEval = TypeEvaluation;

TXiEvaluation_Base::TXiEvaluation_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                       TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiService* AServices)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FServices(AServices) {
  IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
  IndexServiceLibelle = DeclarerIndex(false, {u"NumeroService", u"Libelle"});
  IndexExtraitServiceLibelle = DeclarerIndex(false, {u"!EstExtrait", u"NumeroService", u"Libelle"});
  IndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
  IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiEvaluation_Base::DeclarerReferences() {
  TXiClientServeur<TEval>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroService", FServices, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, true, u"GenreRessource", u"NumeroRessource");
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, false, u"GenreIndividu", u"NumeroIndividu");
}

Cardinal TXiEvaluation_Base::ChercherParIdentifiantGUID(const TGUID& AGUID) {
  return ChercherPar(IndexGUID, &TEval::IdentifiantGUID, AGUID);
}

void TXiEvaluation::InitialiserArticle(TEval& AContenu) {
  TXiEvaluation_Base::InitialiserArticle(AContenu);
  AContenu.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
  AContenu.GenreIndividu = TypeGenreIndividu::tGI_Professeur;
  AContenu.GenreRessource = TypeGenreRessource::Classe;
  AContenu.EstExtrait = true;
  AContenu.NumeroIndividu = 0;
  AContenu.NumeroService = 0;
  AContenu.NumeroRessource = 0;
  AContenu.NumeroMatiere = 0;
}

void TXiEvaluation::RendreGUIDUnique(Cardinal ANumero, TEval& AContenu) {
  // A new random GUID clashes with vanishing probability: the loop ends.
  for (Cardinal n = ChercherParIdentifiantGUID(AContenu.IdentifiantGUID); n != 0 && n != ANumero;
       n = ChercherParIdentifiantGUID(AContenu.IdentifiantGUID))
    AContenu.IdentifiantGUID = TOvFactoryGUID::CreateTGUID();
}

std::vector<Cardinal> TXiEvaluation::ListeParService(Cardinal AService) {
  return ListePar(IndexServiceLibelle, &TEval::NumeroService, AService);
}

std::vector<Cardinal> TXiEvaluation::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TEval::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiEvaluation::ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre) {
  return ListePar(IndexRessource, &TEval::GenreRessource, AGenre, &TEval::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiEvaluation::ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividuLibelle, &TEval::GenreIndividu, AGenre, &TEval::NumeroIndividu, AIndividu);
}

std::vector<Cardinal> TXiEvaluation::ListeParClasse(Cardinal AClasse) {
  std::vector<Cardinal> evaluations;
  for (Cardinal service : FServices->ListeServicesDeClasse(AClasse, true)) {
    const std::vector<Cardinal> duService = ListeParService(service);
    evaluations.insert(evaluations.end(), duService.begin(), duService.end());
  }
  return evaluations;
}

std::vector<Cardinal> TXiEvaluation::ListeValideesEntre(TDateTime ADebut, TDateTime AFin) {
  return TableKel_Evaluation::ListeValideesEntre(*this, ListeNumerosArticles(), ADebut, AFin);
}

std::vector<Cardinal> TXiEvaluation::ListeDuServiceValideesEntre(Cardinal AService, TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> duService = ListeParService(AService);
  std::sort(duService.begin(), duService.end());
  return TableKel_Evaluation::ListeValideesEntre(*this, duService, ADebut, AFin);
}

bool TXiEvaluation::EstEvaluationDeIndividu(Cardinal ANumero, TypeGenreIndividu AGenre, Cardinal AIndividu) {
  const TEval* evaluation = ContenuSiExiste(*this, ANumero);
  if (!evaluation) return false;
  if (evaluation->GenreIndividu == AGenre && evaluation->NumeroIndividu == AIndividu) return true;
  constexpr TypeGenreIndividu professeur = TypeGenreIndividu::tGI_Professeur;
  return evaluation->GenreIndividu == professeur && AGenre == professeur &&
         FServices->EstProfesseurDuService(evaluation->NumeroService, AIndividu);
}

Cardinal TXiEvaluation::RessourceDe(Cardinal ANumero, TypeGenreRessource AGenre,
                                    Cardinal (TXiService::*AChampService)(Cardinal) const) {
  const TEval* evaluation = ContenuSiExiste(*this, ANumero);
  if (!evaluation) return 0;
  switch (evaluation->GenreIndividu) {
    case TypeGenreIndividu::tGI_Personnel:
      return evaluation->GenreRessource == AGenre ? evaluation->NumeroRessource : 0;
    case TypeGenreIndividu::tGI_Professeur: return (FServices->*AChampService)(evaluation->NumeroService);
    default: return 0;
  }
}

Cardinal TXiEvaluation::NumeroClasse(Cardinal ANumero) {
  return RessourceDe(ANumero, TypeGenreRessource::Classe, &TXiService::NumeroClasse);
}

Cardinal TXiEvaluation::NumeroGroupe(Cardinal ANumero) {
  return RessourceDe(ANumero, TypeGenreRessource::Groupe, &TXiService::NumeroGroupe);
}

Cardinal TXiEvaluation::NumeroMatiere(Cardinal ANumero) {
  const TEval* evaluation = ContenuSiExiste(*this, ANumero);
  if (!evaluation) return 0;
  switch (evaluation->GenreIndividu) {
    case TypeGenreIndividu::tGI_Personnel: return evaluation->NumeroMatiere;
    case TypeGenreIndividu::tGI_Professeur: return FServices->NumeroMatiere(evaluation->NumeroService);
    default: return 0;
  }
}

bool TXiEvaluation::ExtraireEvaluationsDesServices(const std::vector<Cardinal>& AServices) {
  TypeEnsembleCardinal evaluations;
  for (Cardinal service : AServices) evaluations.UnirTableau(ListeParService(service));
  if (evaluations.Count() == 0) return false;
  return FixerEstExtraitTableau(NumerosDeEnsemble(evaluations), true);
}

}  // namespace ql
