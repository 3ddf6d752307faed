#include "foundation/stores/GlobalesTravail.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/DateTime.h"

namespace ql::GlobalesTravail {

TDateTime DateSemaineCourante;
TypeDomaine DomaineSemaineCourante;
TColor CouleurNeutre = 0;
TypeCriteresExtractionAppelNonFait CriteresExtractionAppelNonFait;
TypeParametreEnvoiBaseProf ParametreEnvoiBaseProf;
TypeVersion VersionPreferencesLues;

namespace {

TFournisseurAnneeScolaire& Fournisseur() {
  static TFournisseurAnneeScolaire f;
  return f;
}

TProcedureDateDuJour& ProcedureDateDuJour() {
  static TProcedureDateDuJour p;
  return p;
}

// The school year of base I; false (and a zeroed year) without provider or base.
bool AnneeScolaire(Integer I, TypeAnneeScolaireBase& AAnnee) {
  AAnnee = TypeAnneeScolaireBase{};
  const TFournisseurAnneeScolaire& f = Fournisseur();
  if (!f || !f(I, AAnnee)) {
    AAnnee = TypeAnneeScolaireBase{};
    return false;
  }
  return true;
}

// Day counts that cannot name a school week are cut before any conversion to an integer.
constexpr double JoursMax = 1.0e7;

// trunc(AJours) div 7 + 1, as whole numbers truncated towards zero.
Integer SemaineDuDecalage(double AJours) {
  const double jours = std::trunc(std::clamp(AJours, -JoursMax, JoursMax));
  return static_cast<Integer>(static_cast<Int64>(jours) / 7 + 1);
}

void DomaineDUneSemaine(Integer ASemaine, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine{};
  // Week 0 or a week past 52 is no school week.
  if (ASemaine >= 1 && ASemaine <= 52) ADomaine.Inclure(ASemaine);
}

}  // namespace

TFournisseurAnneeScolaire DefinirFournisseurAnneeScolaire(TFournisseurAnneeScolaire AFournisseur) {
  TFournisseurAnneeScolaire precedent = std::move(Fournisseur());
  Fournisseur() = std::move(AFournisseur);
  return precedent;
}

TProcedureDateDuJour DefinirProcedureDateDuJour(TProcedureDateDuJour AProcedure) {
  TProcedureDateDuJour precedente = std::move(ProcedureDateDuJour());
  ProcedureDateDuJour() = std::move(AProcedure);
  return precedente;
}

TDateTime DateDuJour() {
  const TProcedureDateDuJour& p = ProcedureDateDuJour();
  return p ? p() : Date();
}

TDateTime GetDateSemaineCourante() { return DateSemaineCourante; }

void DomaineSemaineDuJour(Integer I, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine{};
  TypeAnneeScolaireBase annee;
  if (!AnneeScolaire(I, annee)) return;
  const double t = std::trunc(DateDuJour().Valeur);
  const double f = annee.PremierJourSemaine1.Valeur;
  const double l = annee.DerniereDate.Valeur;
  if (!std::isfinite(t) || !std::isfinite(f) || !std::isfinite(l)) return;
  Integer semaine;
  if (t < f)
    semaine = 1;
  else if (t <= l)
    semaine = SemaineDuDecalage(t - f);
  else
    semaine = std::min(SemaineDuDecalage(l - f), 52);
  DomaineDUneSemaine(semaine, ADomaine);
}

void InitialiserDomaineSemaineCourante() {
  DomaineSemaineDuJour(NumeroBaseCourante, DomaineSemaineCourante);
}

Byte SituationSemainesA(const TypeDomaine& ADomaine) {
  const TypeDomaine semaines = TypeDomaine::DepuisBits(ADomaine.BitsMasques());
  if (semaines.EstVide()) return 3;
  TypeAnneeScolaireBase annee;
  AnneeScolaire(NumeroBaseCourante, annee);
  const TypeDomaine horsA = semaines - annee.SemainesA;
  if (horsA.EstVide()) return 0;
  if (horsA == semaines) return 1;
  return 2;
}

void DatesExtremesDuDomaine(Integer I, const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                            TDateTime& ADerniereDate) {
  APremiereDate = TDateTime();
  ADerniereDate = TDateTime();
  TypeAnneeScolaireBase annee;
  if (!AnneeScolaire(I, annee)) return;
  const Integer a = Domaine::PremiereSemaineDuDomaine(ADomaine);
  const Integer b = Domaine::DerniereSemaineDuDomaine(ADomaine);
  if (a == 0) {
    APremiereDate = annee.DerniereDate;
    ADerniereDate = annee.DerniereDate;
    return;
  }
  const double f = annee.PremierJourSemaine1.Valeur;
  APremiereDate = TDateTime(f + 7.0 * (a - 1));
  if (APremiereDate < annee.PremiereDate) APremiereDate = annee.PremiereDate;
  ADerniereDate = TDateTime(f + 7.0 * b - 1);
  if (ADerniereDate > annee.DerniereDate) ADerniereDate = annee.DerniereDate;
}

void DatesExtremesDuDomaineCourant(const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                                   TDateTime& ADerniereDate) {
  DatesExtremesDuDomaine(NumeroBaseCourante, ADomaine, APremiereDate, ADerniereDate);
}

void DomaineDesDates(TDateTime ADebut, TDateTime AFin, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine{};
  TypeAnneeScolaireBase annee;
  if (!AnneeScolaire(NumeroBaseCourante, annee)) return;
  const double f = annee.PremierJourSemaine1.Valeur;
  const double s = ADebut.Valeur;
  const double e = AFin.Valeur;
  if (!std::isfinite(f) || !std::isfinite(s) || !std::isfinite(e)) return;
  auto debutSemaine = [f](double k) { return f + 7.0 * (k - 1); };
  auto finSemaine = [f](double k) { return f + 7.0 * k - 1; };
  // Only weeks 1 to 52 can come out, which bounds both searches: a start after the first day of
  // week 53 gives no week.
  if (debutSemaine(53) < s) return;
  // The smallest k >= 1 whose week starts at or after the start date, then the week holding the
  // start date (0 before week 1).
  double k = 1;
  while (debutSemaine(k) < s) ++k;
  const double c = debutSemaine(k) == s ? k : k - 1;
  // From c on, the first week that ends at or after the end date (53 stands for any later one).
  double d = 53;
  if (finSemaine(52) >= e) {
    d = c;
    while (finSemaine(d) < e) ++d;
  }
  const double premiere = std::max(c, 1.0);
  const double derniere = std::min(d, 52.0);
  if (premiere <= derniere)
    ADomaine.InclureIntervalle(static_cast<Integer>(premiere), static_cast<Integer>(derniere));
}

void GetServiceMessagesApplicatifs(IPtr<IServiceMessagesApplicatifs>& AService) {
  AService = TSingletonDictionnaireExtensions::Extension<IServiceMessagesApplicatifs>();
}

void Initialiser() { CouleurNeutre = 0x808080; }

void Finaliser() {
  DateSemaineCourante = TDateTime();
  DomaineSemaineCourante = TypeDomaine{};
  CriteresExtractionAppelNonFait = TypeCriteresExtractionAppelNonFait{};
  ParametreEnvoiBaseProf = TypeParametreEnvoiBaseProf{};
  VersionPreferencesLues = TypeVersion{};
}

}  // namespace ql::GlobalesTravail
