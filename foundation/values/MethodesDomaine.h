// Operations on domains: building them from dates, texts and months, runs and fortnightly
// patterns, and their text forms for display and printing.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "foundation/values/Domaine.h"

namespace ql {

namespace MethodesDomaine {
inline constexpr StringView MethodesDomaine_RS_Semaine = u"semaine";
inline constexpr StringView MethodesDomaine_RS_DomaineAu = u"au";
inline constexpr StringView MethodesDomaine_RS_DomaineDu = u"du";
inline constexpr StringView MethodesDomaine_RS_DomaineEntreLe = u"entre le";
inline constexpr StringView MethodesDomaine_RS_DomaineEtLe = u"et le";
inline constexpr StringView MethodesDomaine_RS_DomaineLe = u"le";
}  // namespace MethodesDomaine

// Any set of up to 256 elements, for traces.
using TypeEnsembleOctets = SetOf<Byte, 0, 255>;

class TMethodesDomaine : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesDomaine, TClasseNonInstanciable)

 public:
  static Int64 DomaineEnInt64(const TypeDomaine& ADomaine);
  static TypeDomaine Int64EnDomaine(Int64 AValeur);
  static bool PlusTardQue(const TypeDomaine& D1, const TypeDomaine& D2);

  static bool EstContinu(const TypeDomaine& ADomaine);
  // All the weeks from the first to the last.
  static void RendreContinu(TypeDomaine& ADomaine);
  static void SupprimerLesSemaines(Integer APremiere, Integer ADerniere, TypeDomaine& ADomaine);
  static void InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque);
  // The week's rank among the domain's weeks when present; else the number of absent weeks
  // from 1 to it.
  static Integer RangSemaine(Integer ASemaine, const TypeDomaine& ADomaine);
  static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombre);
  // Each run widened by weeks before and after (within 1..52); true when that changed it.
  static bool Etendre(Integer ASemainesAvant, Integer ASemainesApres, TypeDomaine& AEtendu,
                      const TypeDomaine& ADomaine);
  // A fortnightly pattern at the start of the domain: single weeks two apart.
  static void EstEnQuinzaine(const TypeDomaine& ADomaine, Integer& APremiere, bool& AEnQuinzaine,
                             Integer& ADerniere);
  // Fills the gaps of every fortnightly pattern.
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine);

  static TypeDomaine CreerDepuisDate(bool ARemplir, bool ADateIncluse, TDateTime APremiereDate,
                                     TDateTime ADate);
  static TypeDomaine CreerDepuisDates(TDateTime APremiereDate, TDateTime ADebut, TDateTime AFin);
  // Month ranks 1 to 13; empty for other ranks.
  static TypeDomaine SemainesDuMois(Integer ARangMois, TDateTime APremiereDate);
  // Month m is bit m - 1.
  static Cardinal TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(Cardinal AValeur);

  // 52 characters, "1" for a week present, "0" otherwise; and back (a shorter text gives the
  // empty domain).
  static String ToStringWithoutBracket(const TypeDomaine& ADomaine);
  static TypeDomaine CreerDepuisString(StringView AChaine);
  // The run form with every number as a school or calendar week.
  static String ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                             TDateTime APremiereDate);
  static TypeDomaine CreerDepuisStrDomaine(StringView AChaine, bool ACalendaire,
                                           TDateTime APremiereDate);
  // "semaine 5" or "semaine 5 - 9".
  static String ToStrSemaineDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                                    TDateTime APremiereDate);

  // The first and last days of the domain's weeks, framed by an optional leading keyword of the
  // format ("au", "duau", "entrele", "tiret") and written by its pattern of "j", "d", "m" and
  // "y" (or "fyy") letters; "?" for the empty domain.
  static String ToStrDate(const TypeDomaine& ADomaine, Integer AIndexJourDebut, StringView AFormat,
                          Integer AIndexJourFin, TDateTime ADateMax, TDateTime ADateMin,
                          TDateTime ADebutPremiereSemaine);
  // One ToStrDate text per run of weeks, separated by ASeparateur when given.
  static String ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, Integer AIndexJourDebut,
                                         StringView AFormat, Integer AIndexJourFin,
                                         TDateTime ADateMax, TDateTime ADateMin,
                                         TDateTime ADebutPremiereSemaine, StringView ASeparateur);
  static String ToStrDates(const TypeDomaine& ADomaine, Integer AIndexJourDebut,
                           StringView AFormat, Integer AIndexJourFin, TDateTime ADateMax,
                           TDateTime ADateMin, TDateTime ADebutPremiereSemaine);
  static String ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, Integer AIndexJourDebut,
                                         StringView AFormat, TDateTime ADateMin,
                                         TDateTime ADebutPremiereSemaine);

  // The elements in the run form: "[1..3,7]".
  static String TraceDebug(const TypeEnsembleOctets& AEnsemble);
};

}  // namespace ql
