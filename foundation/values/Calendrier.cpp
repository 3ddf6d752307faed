#include "foundation/values/Calendrier.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

constexpr Word Dimanche = 1, Lundi = 2, Mercredi = 4, Vendredi = 6, Samedi = 7;

Int64 DivPlancher(Int64 a, Int64 b) {
  const Int64 q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Int64 ModPlancher(Int64 a, Int64 b) { return a - b * DivPlancher(a, b); }

// Values that are no date at all (NaN, infinities) have no whole-day part.
void VerifierDate(TDateTime d) {
  if (!std::isfinite(d.Valeur) || std::fabs(d.Valeur) > 1e8)
    throw EConvertError(u"Date incorrecte");
}

Int64 JourEntier(TDateTime d) {
  VerifierDate(d);
  return static_cast<Int64>(std::trunc(d.Valeur));
}

TDateTime Jour(Int64 j) { return TDateTime(static_cast<double>(j)); }

Word JourSemaine(Int64 j) { return DayOfWeek(Jour(j)); }

Byte VerifierMois(Integer AMois) {
  if (AMois < 1 || AMois > 12)
    throw EArgumentOutOfRangeException(u"Numéro de mois incorrect : " + IntToStr(AMois));
  return static_cast<Byte>(AMois);
}

Word VerifierJour(Int64 AJour) {
  if (AJour < 1 || AJour > 7)
    throw EArgumentOutOfRangeException(u"Numéro de jour incorrect : " + IntToStr(AJour));
  return static_cast<Word>(AJour);
}

// Calendar (ISO 8601) week: the week of the Thursday of the date's Monday-to-Sunday week.
Integer SemaineIso(TDateTime ADate) {
  const Int64 j = JourEntier(ADate);
  const Int64 jourIso = (JourSemaine(j) + 5) % 7 + 1;  // 1 Monday ... 7 Sunday
  const Int64 jeudi = j - jourIso + 4;
  Word a, m, d;
  DecodeDate(Jour(jeudi), a, m, d);
  return static_cast<Integer>((jeudi - JourEntier(EncodeDate(a, 1, 1))) / 7 + 1);
}

// Year and month of a month rank; rank 1 is the first date's month, rank 0 the one before.
void AnneeEtMoisDuRang(Int64 ARang, TDateTime APremiereDate, Word& AAnnee, Word& AMois) {
  VerifierDate(APremiereDate);
  Word a, m, d;
  DecodeDate(APremiereDate, a, m, d);
  const Int64 z = (m - 1) + (ARang - 1);
  const Int64 annee = a + DivPlancher(z, 12);
  if (annee < 1 || annee > 9999) throw EConvertError(u"Date incorrecte");
  AAnnee = static_cast<Word>(annee);
  AMois = static_cast<Word>(ModPlancher(z, 12) + 1);
}

TDateTime PremierDuRang(Int64 ARang, TDateTime APremiereDate) {
  Word a, m;
  AnneeEtMoisDuRang(ARang, APremiereDate, a, m);
  return EncodeDate(a, m, 1);
}

TDateTime LundiAuPlusTard(TDateTime ADate) {
  const Int64 j = JourEntier(ADate);
  return Jour(j - (JourSemaine(j) - Lundi + 7) % 7);
}

void SemainesDuRang(Int64 ARang, TDateTime APremiereDate, Integer& ADebut, Integer& AFin) {
  const Int64 origine = JourEntier(APremiereDate);
  const Int64 premier = JourEntier(PremierDuRang(ARang, APremiereDate));
  const Int64 dernier = JourEntier(PremierDuRang(ARang + 1, APremiereDate)) - 1;
  // C++ division truncates toward zero, as the rule asks.
  ADebut = static_cast<Integer>(std::max<Int64>((premier - origine) / 7 + 1, 1));
  AFin = static_cast<Integer>((dernier - origine) / 7 + 1);
}

Int64 DebutSemaine(Cardinal ANumeroSemaine, TDateTime APremiereDate) {
  // Signed, so that week 0 is the week before the first date.
  return JourEntier(APremiereDate) + 7 * (Int64(ANumeroSemaine) - 1);
}

}  // namespace

Integer TMethodesCalendrier::NombreJours(Integer AAnnee, Byte AMois) {
  static constexpr Integer jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const Byte m = VerifierMois(AMois);
  const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  return jours[m - 1] + (m == 2 && bissextile ? 1 : 0);
}

Integer TMethodesCalendrier::NumeroSemaine(bool ACalendaire, TDateTime ADate,
                                           TDateTime APremiereDate) {
  if (ACalendaire) return SemaineIso(ADate);
  return static_cast<Integer>(DivPlancher(JourEntier(ADate) - JourEntier(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(Integer& ASemaine, Integer& AJour, TDateTime ADate,
                                              TDateTime APremiereDate) {
  const Int64 d = JourEntier(ADate) - JourEntier(APremiereDate);
  const Int64 semaines = DivPlancher(d, 7);
  ASemaine = static_cast<Integer>(semaines + 1);
  AJour = static_cast<Integer>(d - 7 * semaines);
}

TDateTime TMethodesCalendrier::ChaineEnDate(StringView AChaine) {
  try {
    return StrToDate(AChaine);
  } catch (const EConvertError&) {
    return TDateTime(-1.0);
  }
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  return PremierJourSemaineLePlusProche(Lundi, ADate);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(Integer APremierJourSemaine,
                                                              TDateTime ADate) {
  const Word premier = VerifierJour(APremierJourSemaine);
  const Int64 j = JourEntier(ADate);
  return Jour(j + (premier - JourSemaine(j) + 10) % 7 - 3);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(Integer APremierJourSemaine,
                                                              TDateTime ADate) {
  const Word premier = VerifierJour(APremierJourSemaine);
  const Int64 j = JourEntier(ADate);
  return Jour(j + (premier - JourSemaine(j) + 9) % 7 - 3);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  VerifierDate(ADate);
  Word a, m, d;
  DecodeDate(ADate, a, m, d);
  const Int64 rentree = JourEntier(EncodeDate(m >= 8 ? a : a - 1, 9, 1));
  const Int64 recul = (JourSemaine(rentree) - Lundi + 7) % 7;
  // From Thursday on, the Monday after is nearer the real start than the one before.
  return Jour(rentree - recul + (recul >= 3 ? 7 : 0));
}

String TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  VerifierDate(ADate);
  const Integer a = YearOf(ADate);
  return IntToStr(a) + u"-" + IntToStr(a + 1);
}

String TMethodesCalendrier::NumeroSemaineEnChaine(Cardinal ANumeroSemaine, bool ACalendaire,
                                                  TDateTime APremiereDate) {
  if (ACalendaire) return IntToStr(SemaineIso(Jour(DebutSemaine(ANumeroSemaine, APremiereDate))));
  return UIntToStr(ANumeroSemaine);
}

Byte TMethodesCalendrier::NumeroDuMoisDeRang(Cardinal ARangMois, TDateTime APremiereDate) {
  VerifierDate(APremiereDate);
  return static_cast<Byte>(ModPlancher(MonthOf(APremiereDate) - 1 + (Int64(ARangMois) - 1), 12) + 1);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(Cardinal ARangMois, bool AChercherLundi,
                                                 TDateTime APremiereDate) {
  const TDateTime premier = PremierDuRang(ARangMois, APremiereDate);
  return AChercherLundi ? LundiAuPlusTard(premier) : premier;
}

TDateTime TMethodesCalendrier::Date(Cardinal ANumeroSemaine, Integer AJourSemaine,
                                    TDateTime APremiereDate) {
  const Word jour = VerifierJour(AJourSemaine);
  const Word w = JourSemaine(JourEntier(APremiereDate));
  const double decalage = 7.0 * (Int64(ANumeroSemaine) - 1) + (jour - w) + (jour < w ? 7 : 0);
  return TDateTime(APremiereDate.Valeur + decalage);
}

String TMethodesCalendrier::PlusXSemainesEnChaine(Integer ANombreSemaines, TDateTime ADate) {
  return DateToStr(TDateTime(ADate.Valeur + 7.0 * ANombreSemaines));
}

String TMethodesCalendrier::StrNumeroMoisEnFrancais(Byte ANumeroDuMois, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const Byte m = VerifierMois(ANumeroDuMois);
  const TFormatSettings& fs = TFormatSettings::Courant();
  String nom = AvecMoisLong ? fs.LongMonthNames[m - 1] : fs.ShortMonthNames[m - 1];
  if (APremiereLettreMajuscule && !nom.empty()) nom = AnsiUpperCase(nom.substr(0, 1)) + nom.substr(1);
  return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(String& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const std::size_t espace = AChaineDate.find(u' ');
  if (espace == String::npos || AChaineDate.size() < espace + 3)
    throw EConvertError(u"'" + AChaineDate + u"' ne contient pas de numéro de mois");
  const Integer mois = StrToInt(AChaineDate.substr(espace + 1, 2));
  if (mois < 1 || mois > 12)
    throw EConvertError(u"Numéro de mois incorrect : " + IntToStr(mois));
  AChaineDate.replace(espace + 1, 2,
                      StrNumeroMoisEnFrancais(static_cast<Byte>(mois), AvecMoisLong,
                                              APremiereLettreMajuscule));
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(Byte AMois, Integer& ADebut,
                                                       bool ACorrigerHorsAnnee, Integer& AFin,
                                                       TDateTime APremiereDate) {
  SemainesDuRang(AMois, APremiereDate, ADebut, AFin);
  if (ACorrigerHorsAnnee) AFin = std::min(AFin, NombreSemainesMax);
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(
    Cardinal ANumeroSemaine, Integer& ADebut, Byte& ANumeroMois, Byte& AMois, Integer& AFin,
    TDateTime APremiereDate) {
  const Int64 debut = DebutSemaine(ANumeroSemaine, APremiereDate);
  Word ad, md, jd, af, mf, jf;
  DecodeDate(Jour(debut), ad, md, jd);
  DecodeDate(Jour(debut + 6), af, mf, jf);
  // A week belongs to the month holding at least four of its days.
  const bool moisDuDebut = (ad == af && md == mf) || jf < 4;
  const Word annee = moisDuDebut ? ad : af;
  const Word mois = moisDuDebut ? md : mf;

  const Word premierJour = DayOfWeek(EncodeDate(annee, mois, 1));
  const bool commenceTard = premierJour == Vendredi || premierJour == Samedi || premierJour == Dimanche;
  const Word dernierJour =
      DayOfWeek(EncodeDate(annee, mois, static_cast<Word>(NombreJours(annee, static_cast<Byte>(mois)))));
  const bool finitTot = dernierJour >= Lundi && dernierJour <= Mercredi;

  Word ap, mp, jp;
  DecodeDate(APremiereDate, ap, mp, jp);
  const Integer etendu =
      (annee != ap || (ANumeroSemaine == Cardinal(NombreSemainesMax) && mois == mp)) ? mois + 12 : mois;
  const Integer rang = etendu + 1 - mp;

  SemainesDuRang(rang, APremiereDate, ADebut, AFin);
  if (rang > 1 && commenceTard) ++ADebut;
  if (rang <= 12 && finitTot) --AFin;
  AFin = std::min(AFin, NombreSemainesMax);
  AMois = static_cast<Byte>((etendu - 1) % 12 + 1);
  ANumeroMois = static_cast<Byte>(rang);
}

void TMethodesCalendrier::AnalyserMois(Byte AMoisRelatif, Word& AAnnee, Word& ADernierJour,
                                       Word& APremierJour, Word& AMois, TDateTime APremiereDate) {
  AnneeEtMoisDuRang(AMoisRelatif, APremiereDate, AAnnee, AMois);
  const Word j = DayOf(APremiereDate);
  // The thirteenth month ends on the eve of the first date's anniversary.
  ADernierJour = AMoisRelatif == 13 ? static_cast<Word>(j - 1)
                                    : static_cast<Word>(NombreJours(AAnnee, static_cast<Byte>(AMois)));
  APremierJour = AMoisRelatif == 1 ? j : 1;
}

void TMethodesCalendrier::AnalyserMois(Byte AMoisRelatif, Word& AAnnee, Word& AMois,
                                       TDateTime APremiereDate) {
  AnneeEtMoisDuRang(AMoisRelatif, APremiereDate, AAnnee, AMois);
}

Integer TMethodesCalendrier::GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate) {
  Word a, m;
  AnneeEtMoisDuRang(AMoisRelatif, APremiereDate, a, m);
  return m;
}

String TMethodesCalendrier::JourPlateformeToStr(Cardinal AJourPlateforme, bool NomLong) {
  const Word jour = VerifierJour(AJourPlateforme);
  const TFormatSettings& fs = TFormatSettings::Courant();
  return NomLong ? fs.LongDayNames[jour - 1] : fs.ShortDayNames[jour - 1];
}

}  // namespace ql
