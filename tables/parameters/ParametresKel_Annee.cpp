#include "tables/parameters/ParametresKel_Annee.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/Calendrier.h"
#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/MethodesDomaine.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/UtilitaireKel_VacancesScolaires.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
namespace ParametresKel_Annee {

enum OrdreAnnee : Integer {
  OrdreNombreSemaines = 1,
  OrdreDomaineFrequence = 2,
  OrdreCouleurFrequence = 3,
  OrdreFrequenceActive = 4,
  OrdrePremiereEtDerniereDate = 5,
  OrdreDateNotationDebut = 9,
  OrdreDateNotationFin = 10,
  OrdreAnneeScolaire = 11,
  OrdreDatePeriode = 12,
};

constexpr Integer CouleurFrequence1 = 0x0038BEEA;
constexpr Integer CouleurFrequence2 = 0x00FFC999;

void VerifierIndiceAnnee(Int64 AValeur, Int64 AMin, Int64 AMax, StringView ANom) {
  OutilsTables::VerifierIndiceParametres(u"de l'année", AValeur, AMin, AMax, ANom);
}

void VerifierNumerateur(Cardinal ANumerateur) {
  VerifierIndiceAnnee(ANumerateur, TParametresAnnee::NumerateurFrequences, TParametresAnnee::NumerateurFrequences,
                      u"numérateur de fréquence");
}

void VerifierFrequence(Int64 AFrequence) { VerifierIndiceAnnee(AFrequence, 0, 2, u"fréquence"); }
void VerifierPeriode(Int64 APeriode) { VerifierIndiceAnnee(APeriode, 0, 5, u"période"); }

TDateTime Aujourdhui() { return DateOf(BoucleEvenements::Maintenant()); }

Double JourEntier(TDateTime ADate) { return std::trunc(ADate.Valeur); }

TDateTime PremierJourDuMois(TDateTime ADate) {
  Word a, m, j;
  DecodeDate(ADate, a, m, j);
  return EncodeDate(a, m, 1);
}


}  // namespace ParametresKel_Annee

using namespace ParametresKel_Annee;

TParametresAnnee::TParametresAnnee(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {}

// --- Stored values ---

TypeDomaine TParametresAnnee::DomainesFrequences(TypeFrequencePlace AFrequence) const {
  VerifierFrequence(Integer(AFrequence));
  return FDomainesFrequences[std::size_t(AFrequence)];
}

Integer TParametresAnnee::CouleursFrequences(Cardinal ANumerateur, Cardinal AFrequence) const {
  VerifierNumerateur(ANumerateur);
  VerifierIndiceAnnee(AFrequence, 1, NombreFrequences, u"numéro de fréquence");
  return FCouleursFrequences[AFrequence - 1];
}

bool TParametresAnnee::FrequencesActives(Cardinal ANumerateur) const {
  VerifierNumerateur(ANumerateur);
  return FFrequencesActives;
}

TDateTime TParametresAnnee::DateDebutPeriode(TypePeriodeNotationOfficielle APeriode) const {
  VerifierPeriode(Integer(APeriode));
  return FDatesPeriodes[std::size_t(APeriode)];
}

// --- Defaults ---

void TParametresAnnee::InitialiserParDefaut() {
  bool depuisVacances = false;
  UtilitaireKel_VacancesScolaires::DatesAnneeScolaireParDefaut(FPremiereDate, FDerniereDate, depuisVacances);
  if (!depuisVacances) {
    // The year begins on the grid's first week day on or after 1 September.
    Integer decalage = Integer(FParametresGrille->PremierJourSemaine()) - Integer(DayOfWeek(FPremiereDate));
    if (decalage < 0) decalage += 7;
    FPremiereDate = TDateTime(FPremiereDate.Valeur + decalage);
    FDerniereDate = TDateTime(FDerniereDate.Valeur + decalage);
  }
  CalculerDatesGrille();
  FNombreSemaines = Cardinal(Type_ParametresCalculateur::ParametresSelonPays().NombreSemainesParDefaut);
  FDomainesFrequences = {};
  FCouleursFrequences = {};
  FCouleursFrequences[0] = CouleurFrequence1;
  FCouleursFrequences[1] = CouleurFrequence2;
  FFrequencesActives = true;
  InitialiserDatesPeriodes();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::CalculerDatesGrille() {
  FPremiereDateGrille = FParametresGrille->DebutSemaine(FPremiereDate);
  FDerniereDateGrille = FParametresGrille->FinSemaine(FDerniereDate);
  // At most 52 whole weeks.
  if (FDerniereDateGrille.Valeur - FPremiereDateGrille.Valeur >= 364) {
    FDerniereDateGrille = TDateTime(FPremiereDateGrille.Valeur + 363);
    FDerniereDate = FDerniereDateGrille;
  }
  const Integer n = TMethodesCalendrier::NumeroSemaine(false, FDerniereDateGrille, FPremiereDateGrille);
  FDomaineAnnee = TypeDomaine();
  FDomaineAnnee.InclureIntervalle(1, std::min(n, TMethodesCalendrier::NombreSemainesMax));
}

void TParametresAnnee::InitialiserDatesPeriodes() {
  const Integer jours = Integer(std::trunc(FDerniereDate.Valeur - FPremiereDate.Valeur));
  const Integer quart = jours / 4;
  const Integer moitie = jours / 2;
  const auto periode = [&](TypePeriodeNotationOfficielle p) -> TDateTime& { return FDatesPeriodes[std::size_t(p)]; };
  periode(TypePeriodeNotationOfficielle::PremierTrimestre) = TDateTime(FPremiereDate.Valeur + quart);
  periode(TypePeriodeNotationOfficielle::SecondTrimestre) = TDateTime(FPremiereDate.Valeur + 2 * quart);
  periode(TypePeriodeNotationOfficielle::TroisiemeTrimestre) = FDerniereDate;
  periode(TypePeriodeNotationOfficielle::PremierSemestre) = TDateTime(FPremiereDate.Valeur + moitie);
  periode(TypePeriodeNotationOfficielle::SecondSemestre) = FDerniereDate;
  periode(TypePeriodeNotationOfficielle::PeriodeContinue) = FDerniereDate;
}

// --- Setters ---

void TParametresAnnee::SetNombreSemaines(Cardinal AValeur) {
  ModifierValeur(FNombreSemaines, AValeur, OrdreNombreSemaines, String());
}

void TParametresAnnee::SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine) {
  VerifierFrequence(Integer(AFrequence));
  TypeDomaine& domaine = FDomainesFrequences[std::size_t(AFrequence)];
  if (domaine == ADomaine) return;  // weeks 1 to 52 only
  DebuterModification();
  domaine = ADomaine;
  EmettreOrdre(OrdreDomaineFrequence,
               {CreerParametreCardinal(Cardinal(AFrequence), u"FP"), CreerParametreDomaine(ADomaine, u"DM")});
}

void TParametresAnnee::SetCouleurFrequence(Cardinal ANumerateur, Cardinal AFrequence, Integer ACouleur) {
  VerifierNumerateur(ANumerateur);
  VerifierIndiceAnnee(AFrequence, 1, NombreFrequences, u"numéro de fréquence");
  Integer& couleur = FCouleursFrequences[AFrequence - 1];
  if (couleur == ACouleur) return;
  DebuterModification();
  couleur = ACouleur;
  EmettreOrdre(OrdreCouleurFrequence, {CreerParametreCardinal(ANumerateur, u"NU"), CreerParametreCardinal(AFrequence, u"NF"),
                                       CreerParametreInteger(ACouleur, u"CO")});
}

void TParametresAnnee::SetFrequenceActive(Cardinal ANumerateur, bool AValeur) {
  VerifierNumerateur(ANumerateur);
  if (FFrequencesActives == AValeur) return;
  DebuterModification();
  FFrequencesActives = AValeur;
  EmettreOrdre(OrdreFrequenceActive, {CreerParametreCardinal(ANumerateur, u"NF"), CreerParametreBooleen(AValeur, u"AC")});
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate, bool AForcer) {
  const bool differe = APremiereDate != FPremiereDate || ADerniereDate != FDerniereDate;
  if (!differe && !AForcer) return;
  DebuterModification();
  FPremiereDate = APremiereDate;
  FDerniereDate = ADerniereDate;
  CalculerDatesGrille();
  if (!EnregistrementInutile())
    EnregistrerModification(OrdrePremiereEtDerniereDate,
                            {CreerParametreDateTime(FPremiereDate, u"PP"), CreerParametreDateTime(FDerniereDate, u"PD"),
                             CreerParametreBooleen(AForcer, u"PF")},
                            3);
  if (differe) {
    std::array<TDateTime, 2> dates{FPremiereDate, FDerniereDate};
    Publier(&dates, u"DATESANNEESCOLAIRE");
  }
}

void TParametresAnnee::SetDateNotationDebut(TDateTime AValeur) {
  ModifierValeur(FDateNotationDebut, AValeur, OrdreDateNotationDebut, String());
}

void TParametresAnnee::SetDateNotationFin(TDateTime AValeur) {
  ModifierValeur(FDateNotationFin, AValeur, OrdreDateNotationFin, String());
}

void TParametresAnnee::SetAnneeScolaire(const String& AValeur) {
  ModifierValeur(FAnneeScolaire, AValeur, OrdreAnneeScolaire, String());
}

void TParametresAnnee::SetDatePeriode(TypePeriodeNotationOfficielle APeriode, TDateTime AValeur) {
  VerifierPeriode(Integer(APeriode));
  TDateTime& date = FDatesPeriodes[std::size_t(APeriode)];
  if (date == AValeur) return;
  DebuterModification();
  date = AValeur;
  EmettreOrdre(OrdreDatePeriode, {CreerParametreCardinal(Cardinal(APeriode), u"PER"), CreerParametreDateTime(AValeur, u"DATE")});
}

// --- Replayed orders ---

void TParametresAnnee::AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& P) {
  const String s;
  switch (AIdentifiant) {
    case OrdreNombreSemaines: SetNombreSemaines(P.GetCardinal(s)); break;
    case OrdreDomaineFrequence: {
      const TypeDomaine domaine = P.GetDomaine(u"DM");
      const Cardinal frequence = P.GetCardinal(u"FP");
      VerifierFrequence(frequence);
      SetDomaineFrequence(TypeFrequencePlace(frequence), domaine);
      break;
    }
    case OrdreCouleurFrequence:
      SetCouleurFrequence(P.GetCardinal(u"NU"), P.GetCardinal(u"NF"), P.GetInteger(u"CO"));
      break;
    case OrdreFrequenceActive: SetFrequenceActive(P.GetCardinal(u"NF"), P.GetBoolean(u"AC")); break;
    case OrdrePremiereEtDerniereDate:
      SetPremiereEtDerniereDate(P.GetDateTime(u"PP"), P.GetDateTime(u"PD"), P.GetBoolean(u"PF"));
      break;
    case OrdreDateNotationDebut: SetDateNotationDebut(P.GetDateTime(s)); break;
    case OrdreDateNotationFin: SetDateNotationFin(P.GetDateTime(s)); break;
    case OrdreAnneeScolaire: SetAnneeScolaire(P.GetChaine(s)); break;
    case OrdreDatePeriode: {
      const TDateTime date = P.GetDateTime(u"DATE");
      const Cardinal periode = P.GetCardinal(u"PER");
      VerifierPeriode(periode);
      SetDatePeriode(TypePeriodeNotationOfficielle(periode), date);
      break;
    }
    default: break;  // 0, 6 to 8 and unknown ids
  }
}

// --- Readers ---

Integer TParametresAnnee::AnneeDeDebut() const { return YearOf(FPremiereDate); }

Integer TParametresAnnee::SemaineCourante() const {
  TDateTime aujourdhui = Aujourdhui();
  if (aujourdhui < FPremiereDate) aujourdhui = FPremiereDate;
  if (aujourdhui > FDerniereDate) aujourdhui = FDerniereDate;
  return TMethodesCalendrier::NumeroSemaine(false, aujourdhui, FPremiereDateGrille);
}

Integer TParametresAnnee::NumeroSemaineDansAnnee(TDateTime ADate, bool& ADansAnnee) const {
  ADansAnnee = false;
  if (JourEntier(ADate) < JourEntier(FPremiereDateGrille)) return 0;
  if (JourEntier(ADate) > JourEntier(FDerniereDateGrille))
    return TMethodesCalendrier::NumeroSemaine(false, FDerniereDateGrille, FPremiereDateGrille);
  ADansAnnee = true;
  return TMethodesCalendrier::NumeroSemaine(false, ADate, FPremiereDateGrille);
}

TDateTime TParametresAnnee::DateDebutSemaine(Integer ASemaine) const {
  return TDateTime(FPremiereDateGrille.Valeur + 7.0 * ASemaine - 7);
}

String TParametresAnnee::LibelleSemaine(Integer ASemaine, StringView ASeparateur) const {
  if (ASemaine == 0) return String();
  const TDateTime debut = DateDebutSemaine(ASemaine);
  const TDateTime dernierJourOuvre(debut.Valeur + FParametresGrille->JourOuvreDeRang(FParametresGrille->DerniereColonne()));
  return DateToStr(std::max(FPremiereDate, debut)) + String(ASeparateur) + DateToStr(std::min(FDerniereDate, dernierJourOuvre));
}

void TParametresAnnee::DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                                      TDateTime& ADerniereDate) const {
  const Integer premiere = ADomaine.PremiereSemaine();
  if (premiere == 0) {
    APremiereDate = FDerniereDate;
    ADerniereDate = FDerniereDate;
    return;
  }
  const Integer derniere = ADomaine.DerniereSemaine();
  APremiereDate = std::max(FPremiereDate, TDateTime(FPremiereDateGrille.Valeur + 7.0 * (premiere - 1)));
  ADerniereDate = std::min(FDerniereDate, TDateTime(FPremiereDateGrille.Valeur + 7.0 * derniere - 1));
}

TypeDomaine TParametresAnnee::DomaineDepuisDates(TDateTime APremiereDate, TDateTime ADerniereDate) const {
  return TMethodesDomaine::CreerDepuisDates(FPremiereDateGrille, APremiereDate, ADerniereDate);
}

bool TParametresAnnee::EstSemaineA(Integer ASemaine) const {
  return ASemaine >= 0 && ASemaine <= 55 &&
         FDomainesFrequences[std::size_t(TypeFrequencePlace::QZ1)].Contient(ASemaine);
}

TDateTime TParametresAnnee::DateDansAnnee(TDateTime ADate) const {
  const TDateTime date = ADate.EstVide() ? Aujourdhui() : ADate;
  if (date < FPremiereDate) return FPremiereDate;
  if (date > FDerniereDate) return FDerniereDate;
  return date;
}

bool TParametresAnnee::EstDansAnnee(TDateTime ADate) const { return FPremiereDate <= ADate && ADate <= FDerniereDate; }

TDateTime TParametresAnnee::DebutSemaineCourante() const { return DateDansAnnee(DateDebutSemaine(SemaineCourante())); }

TDateTime TParametresAnnee::FinSemaineCourante() const {
  return DateDansAnnee(TDateTime(DateDebutSemaine(SemaineCourante()).Valeur + 6));
}

TDateTime TParametresAnnee::DebutSemainePrecedente() const {
  return DateDansAnnee(TDateTime(DateDebutSemaine(SemaineCourante()).Valeur - 7));
}

TDateTime TParametresAnnee::FinSemainePrecedente() const {
  return DateDansAnnee(TDateTime(DebutSemainePrecedente().Valeur + 6));
}

TDateTime TParametresAnnee::DebutMoisCourant() const {
  const TDateTime mois = PremierJourDuMois(Aujourdhui());
  if (!(mois < FDerniereDate)) return PremierJourDuMois(FDerniereDate);
  return std::max(mois, FPremiereDate);
}

TDateTime TParametresAnnee::FinMoisCourant() const {
  const TDateTime fin(IncMonth(PremierJourDuMois(DebutMoisCourant()), 1).Valeur - 1);
  return std::min(fin, FDerniereDate);
}

std::vector<String> TParametresAnnee::ListeMois() const {
  std::vector<String> mois;
  const TFormatSettings& reglages = TFormatSettings::Courant();
  for (TDateTime c = FPremiereDate; c < FDerniereDate; c = IncMonth(PremierJourDuMois(c), 1)) {
    Word a, m, j;
    DecodeDate(c, a, m, j);
    String libelle = reglages.LongMonthNames[m - 1] + u" " + IntToStr(a);
    libelle = AnsiUpperCase(libelle.substr(0, 1)) + libelle.substr(1);
    mois.push_back(libelle);
  }
  return mois;
}

void TParametresAnnee::RemplirListeMois(std::vector<String>& AListe) const {
  const std::vector<String> mois = ListeMois();
  AListe.insert(AListe.end(), mois.begin(), mois.end());
}

}  // namespace ql
