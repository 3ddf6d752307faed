// The per-country defaults and the process-wide distribution country, with the vocabulary of the
// automatic timetable calculation options.
#pragma once

#include "foundation/containers/Type_InformationBase.h"
#include "foundation/values/Duree.h"
#include "foundation/values/MethodesSetOf.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_JourLibre.h"

namespace ql {

// Named through its unit: the foundation's option descriptions have their own TypeGenreOption.
namespace Type_ParametresCalculateur {
enum class TypeGenreOption : Byte {
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  DemiHeureStupide,
  JourneeLibre,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere,
  CoursImpair,
  TrouQuinzaine
};
}  // namespace Type_ParametresCalculateur
QL_ENUM(Type_ParametresCalculateur::TypeGenreOption, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre, VoeuRessource,
        VoeuCours, RegroupementMatiere, CoursImpair, TrouQuinzaine)
using TypeOptions = TableauEnum<Type_ParametresCalculateur::TypeGenreOption, Integer>;

enum class TypeOptionCalculQuinzaines : Byte {
  oqRepartirQuinzaineMemeMatiere,
  oqMaxHoraireMatiereStrictChaqueQuinzaine,
  oqMaxHoraireProfStrictChaqueQuinzaine,
  oqMaxHoraireClasseStrictChaqueQuinzaine
};
QL_ENUM(TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireMatiereStrictChaqueQuinzaine,
        oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = SetOf<TypeOptionCalculQuinzaines, 0, 3>;

enum class TypeElementRegroupementRencontre : Byte { rrProfs, rrResponsables };
QL_ENUM(TypeElementRegroupementRencontre, rrProfs, rrResponsables)
using TypeRegroupementRencontre = SetOf<TypeElementRegroupementRencontre, 0, 1>;

// Valid masks $0F and $03.
class TMethodesOptionsCalculQuinzaines : public TMethodesSetOf<TypeOptionsCalculQuinzaines> {
  QL_CLASSE_STATIQUE(TMethodesOptionsCalculQuinzaines, TMethodesSetOf<TypeOptionsCalculQuinzaines>)
};
class TMethodesRegroupementRencontre : public TMethodesSetOf<TypeRegroupementRencontre> {
  QL_CLASSE_STATIQUE(TMethodesRegroupementRencontre, TMethodesSetOf<TypeRegroupementRencontre>)
};

enum class TypeGenreAssouplissement : Byte {
  aspMaxHoraireProf,
  aspMaxHoraireClasse,
  aspPlageLibreGarantie,
  aspDemiJourneesTravailleesProf,
  aspDemiJourneesTravailleesClasse,
  aspSuccessionMatiere,
  aspMatieresIncompatiblesJournees,
  aspMaxHoraireMatiereAB,
  aspPoidsPedagogiqueJournee,
  aspJoursEcourtesGarantisProf,
  aspJoursEcourtesGarantisClasse
};
QL_ENUM(TypeGenreAssouplissement, aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
        aspDemiJourneesTravailleesProf, aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
        aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB, aspPoidsPedagogiqueJournee,
        aspJoursEcourtesGarantisProf, aspJoursEcourtesGarantisClasse)

enum class TypeChoixOptim : Byte { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
QL_ENUM(TypeChoixOptim, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
enum class TypeTypeOptim : Byte { ttoProfs, ttoClasses };
QL_ENUM(TypeTypeOptim, ttoProfs, ttoClasses)
using TypeListePrioOptim = TypeChoixOptim[3];

struct TypeOptionsSecondairesEtalementCours {
  Integer Regroupement = 0;
  Integer JourneeLibre = 0;
  ByteBool EtatCoche;
};

struct TypeParametresSelonPays {
  Cardinal PlacesParSequenceDef = 0;
  Cardinal SequencesParJourDef = 0;
  ByteBool RegrouperAutourDemiPensionDef;
  ByteBool CompterTrousAutourDPProfDef;
  ByteBool CompterTrousAutourDPClasseDef;
  ByteBool EtalerCoursSurSemaineDef;
  TypeOptions OptionsCalculDef;
  Integer TailleNumeroNationalEleve = 0;
  TypeDuree QuotiteProfesseurParDefautDef;
  Integer NombreSemainesParDefaut = 0;
  TypeDemiJoursLibres JoursLibresDef;
  ByteBool VerrouillageActifDef;
  Integer NbSemainesT1 = 0;
  Integer NbSemainesT2 = 0;
  Integer NbSemainesS1 = 0;
  String IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

namespace Type_ParametresCalculateur {

// The defaults of a country.
TypeParametresSelonPays InitialiserParametresSelonPays(TypeInfoBasePaysDistribution APays);
// The distribution country (France: the only one the program runs with) and its defaults.
TypeInfoBasePaysDistribution PaysDeDistribution();
// "fr".
String CodePaysDeDistribution();
const TypeParametresSelonPays& ParametresSelonPays();

}  // namespace Type_ParametresCalculateur
}  // namespace ql
