// The school-year calendar: conversions between dates, school weeks (week 1 starts on the
// year's first date) and month ranks (rank 1 is the month holding the first date).
// Days of the week are numbered 1 Sunday ... 7 Saturday.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TMethodesCalendrier : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesCalendrier, TClasseNonInstanciable)

 public:
  static constexpr Integer NombreSemainesMax = 52;

  // Month numbers outside 1..12 and day numbers outside 1..7 raise
  // EArgumentOutOfRangeException; dates that are not finite raise EConvertError.
  static Integer NombreJours(Integer AAnnee, Byte AMois);
  static Integer NumeroSemaine(bool ACalendaire, TDateTime ADate, TDateTime APremiereDate);
  // AJour from 0 (the first date's weekday) to 6.
  static void DateEnSemaineEtJour(Integer& ASemaine, Integer& AJour, TDateTime ADate,
                                  TDateTime APremiereDate);
  // -1 when the text is not a date.
  static TDateTime ChaineEnDate(StringView AChaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  static TDateTime PremierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  static TDateTime DernierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  static String StrAnneeScolaire(TDateTime ADate);
  static String NumeroSemaineEnChaine(Cardinal ANumeroSemaine, bool ACalendaire,
                                      TDateTime APremiereDate);
  static Byte NumeroDuMoisDeRang(Cardinal ARangMois, TDateTime APremiereDate);
  static TDateTime PremierJourDuMois(Cardinal ARangMois, bool AChercherLundi,
                                     TDateTime APremiereDate);
  static TDateTime Date(Cardinal ANumeroSemaine, Integer AJourSemaine, TDateTime APremiereDate);
  static String PlusXSemainesEnChaine(Integer ANombreSemaines, TDateTime ADate);
  static String StrNumeroMoisEnFrancais(Byte ANumeroDuMois, bool AvecMoisLong,
                                        bool APremiereLettreMajuscule);
  // Replaces the two-digit month number after the first space by the month's name; a text
  // without it or with a month outside 1..12 raises EConvertError.
  static void ConvertirLeMoisEnFrancais(String& AChaineDate, bool AvecMoisLong,
                                        bool APremiereLettreMajuscule);
  static void CalculerSemainesDuMoisNumero(Byte AMois, Integer& ADebut, bool ACorrigerHorsAnnee,
                                           Integer& AFin, TDateTime APremiereDate);
  static void CalculerSemainesEtMoisPourLaSemaineNumero(Cardinal ANumeroSemaine, Integer& ADebut,
                                                        Byte& ANumeroMois, Byte& AMois,
                                                        Integer& AFin, TDateTime APremiereDate);
  static void AnalyserMois(Byte AMoisRelatif, Word& AAnnee, Word& ADernierJour,
                           Word& APremierJour, Word& AMois, TDateTime APremiereDate);
  static void AnalyserMois(Byte AMoisRelatif, Word& AAnnee, Word& AMois, TDateTime APremiereDate);
  static Integer GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate);
  static String JourPlateformeToStr(Cardinal AJourPlateforme, bool NomLong);
};

}  // namespace ql
