// Process-wide working values of the application (the week selected in the timetable screens,
// the neutral grid colour, criteria and settings that several screens share) and the helpers
// that turn today's date and date intervals into week domains of a base's school year.
//
// The school year of a base is known to a layer above this one: that layer installs a
// provider (DefinirFournisseurAnneeScolaire). Without one, the helpers answer the empty domain
// and dates 0.
#pragma once

#include <functional>

#include "foundation/values/Domaine.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/Interface.h"

namespace ql {

// The service behind the application messages, registered in the extension registry by the
// application frame.
struct IServiceMessagesApplicatifs : virtual IInterface {
  QL_INTERFACE(IServiceMessagesApplicatifs, "{6BB7A66D-7A95-4F8B-98E8-55DCF8CF96BC}")
};

// Classes, teachers and days (0 to 6, as in the week grid) of the extraction of the roll calls
// not taken.
struct TypeCriteresExtractionAppelNonFait {
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabProfesseurs;
  TypeEnsembleCardinal TabJours;
};

struct TypeParametreEnvoiBaseProf {
  bool ParamEnvoyerBaseParEmail = false;
  String MessageMail1;
  String MessageMail2;
};

// The dates of a base's school year that the week helpers need.
struct TypeAnneeScolaireBase {
  TDateTime PremierJourSemaine1;  // first day of week 1
  TDateTime PremiereDate;         // first date of the school year
  TDateTime DerniereDate;         // last date of the school year
  TypeDomaine SemainesA;          // the A weeks of the A/B alternation of courses
};

namespace GlobalesTravail {

// The base number that stands for the current base in a question to the provider.
inline constexpr Integer NumeroBaseCourante = -1;

// Fills AAnnee for the base of number ANumeroBase (NumeroBaseCourante: the current base);
// false when that base is not open.
using TFournisseurAnneeScolaire =
    std::function<bool(Integer ANumeroBase, TypeAnneeScolaireBase& AAnnee)>;
// Installs the provider and returns the previous one; an empty one removes it.
TFournisseurAnneeScolaire DefinirFournisseurAnneeScolaire(TFournisseurAnneeScolaire AFournisseur);

// Today's date; Date() unless replaced (tests). An empty procedure puts Date() back.
using TProcedureDateDuJour = std::function<TDateTime()>;
TProcedureDateDuJour DefinirProcedureDateDuJour(TProcedureDateDuJour AProcedure);
TDateTime DateDuJour();

// First day of the week selected in the timetable and roll-call screens (0 at start).
extern TDateTime DateSemaineCourante;
// The domain of the current week (InitialiserDomaineSemaineCourante); empty at start.
extern TypeDomaine DomaineSemaineCourante;
// The colour of the roll-call cells that hold neither an absence nor a lateness.
extern TColor CouleurNeutre;
extern TypeCriteresExtractionAppelNonFait CriteresExtractionAppelNonFait;
extern TypeParametreEnvoiBaseProf ParametreEnvoiBaseProf;
// The version read from the header of the user-preferences stream being loaded.
extern TypeVersion VersionPreferencesLues;

TDateTime GetDateSemaineCourante();

// The single week of today in the school year of base I: week 1 before it starts, the week of
// its last date after it ends (at most 52). Empty without provider or base.
void DomaineSemaineDuJour(Integer I, TypeDomaine& ADomaine);
// DomaineSemaineDuJour of the current base, into DomaineSemaineCourante.
void InitialiserDomaineSemaineCourante();
// Against the A weeks of the current base: 0 every week of the domain is an A week, 1 none is,
// 2 some are, 3 the domain has no week.
Byte SituationSemainesA(const TypeDomaine& ADomaine);
// First day of the domain's first week (not before the first date of the year) and last day of
// its last week (not after the last date); the last date twice for an empty domain.
void DatesExtremesDuDomaine(Integer I, const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                            TDateTime& ADerniereDate);
void DatesExtremesDuDomaineCourant(const TypeDomaine& ADomaine, TDateTime& APremiereDate,
                                   TDateTime& ADerniereDate);
// The weeks of the current base from the one holding ADebut to the first one ending at or after
// AFin.
void DomaineDesDates(TDateTime ADebut, TDateTime AFin, TypeDomaine& ADomaine);

// The service registered under IServiceMessagesApplicatifs's GUID; null when none.
void GetServiceMessagesApplicatifs(IPtr<IServiceMessagesApplicatifs>& AService);

// Start-up: the neutral colour is set. End: the values are released.
void Initialiser();
void Finaliser();

}  // namespace GlobalesTravail
}  // namespace ql
