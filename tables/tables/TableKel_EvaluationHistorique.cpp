#include "tables/tables/TableKel_EvaluationHistorique.h"

#include "tables/tables/TableKel_Evaluation.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"

namespace ql {
using namespace OutilsTables;
using TEvalHist = TypeEvaluationHistorique;

TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                                           TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                           TXiProfesseurHistorique* AProfesseursHistoriques)
    : FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques) {
  IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
  IndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
  IndexExtraitLibelle = DeclarerIndex(false, {u"!EstExtrait", u"Libelle"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexMatiereLVE = DeclarerIndex(false, {u"NumeroMatiereLVE"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiEvaluationHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TEvalHist>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMatiereLVE", FMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, false, u"GenreIndividu", u"NumeroIndividu");
}

std::vector<Cardinal> TXiEvaluationHistorique_Base::ListeValideesEntre(TDateTime ADebut, TDateTime AFin) {
  return TableKel_Evaluation::ListeValideesEntre(*this, ListeNumerosArticles(), ADebut, AFin);
}

std::vector<Cardinal> TXiEvaluationHistorique::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TEvalHist::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiEvaluationHistorique::ListeParMatiereLVE(Cardinal AMatiere) {
  return ListePar(IndexMatiereLVE, &TEvalHist::NumeroMatiereLVE, AMatiere);
}

std::vector<Cardinal> TXiEvaluationHistorique::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TEvalHist::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiEvaluationHistorique::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                             TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividuLibelle, &TEvalHist::GenreIndividu, AGenre, &TEvalHist::NumeroIndividu, AIndividu);
}

bool TXiEvaluationHistorique::EstEvaluationDeIndividu(Cardinal ANumero, TypeGenreIndividu AGenre,
                                                      Cardinal AIndividu) const {
  const TEvalHist* evaluation = ContenuSiExiste(*this, ANumero);
  return evaluation && evaluation->GenreIndividu == AGenre && evaluation->NumeroIndividu == AIndividu;
}

bool TXiEvaluationHistorique::FixerEstExtrait(Cardinal ANumero, bool AValeur) {
  return TableKel_Evaluation::FixerEstExtrait(*this, ANumero, AValeur);
}

bool TXiEvaluationHistorique::FixerEstExtraitTous(bool AValeur) {
  return TableKel_Evaluation::FixerEstExtraitTous(*this, IndexExtraitLibelle, AValeur);
}

bool TXiEvaluationHistorique::FixerEstExtraitTableau(const std::vector<Cardinal>& AEvaluations, bool AValeur) {
  return TableKel_Evaluation::FixerEstExtraitTableau(*this, IndexExtraitLibelle, AEvaluations, AValeur);
}

}  // namespace ql
