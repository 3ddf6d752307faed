// A staff member's rights, one rubric for the product's own application and one for the web
// access, and the shorter rubrics older bases stored. The teachers' rights have a record also
// named TypeAutorisationAbsence (Type_AutorisationModeEnseignant): the staff one lives in the
// namespace of this unit, and code that uses both names it with the unit.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeModeConnectionPersonnel : Byte { MCP_Verdane, MCP_Net };
QL_ENUM(TypeModeConnectionPersonnel, MCP_Verdane, MCP_Net)

namespace Type_AutorisationModePersonnel {
struct TypeAutorisationAbsence {
  ByteBool AutoriserSaisie_Absence;
  ByteBool ModifierMotifs_Absence;
  ByteBool AutoriserSaisie_AbsenceRepas;
  ByteBool AutoriserSaisie_AbsenceInternat;
  ByteBool ConsulterAbsence;
  ByteBool AutoriserSaisie_Suivi;
  ByteBool AutoriserSaisie_FeuilleAppel;
  ByteBool SaisieSimplifiee_FeuilleAppel;
  ByteBool AutoriserEnvoi_Courrier;
  ByteBool AutoriserEnvoi_SMS;
  ByteBool ConsulterDispense;
  ByteBool AutoriserSaisie_Dispense;
  ByteBool AutoriserSaisieDecompteRepasAPreparer;
  ByteBool AutoriserSaisieAbsencesDemiPension;
};
}  // namespace Type_AutorisationModePersonnel
QL_RECORD(Type_AutorisationModePersonnel::TypeAutorisationAbsence, AutoriserSaisie_Absence, ModifierMotifs_Absence,
          AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, ConsulterAbsence, AutoriserSaisie_Suivi,
          AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS,
          ConsulterDispense, AutoriserSaisie_Dispense, AutoriserSaisieDecompteRepasAPreparer,
          AutoriserSaisieAbsencesDemiPension)

struct TypeAutorisationPunitionPersonnel {
  ByteBool ConsulterRetenuesEtTIG;
};
QL_RECORD(TypeAutorisationPunitionPersonnel, ConsulterRetenuesEtTIG)

struct TypeAutorisationVieEtablissement {
  ByteBool ConsulterActualites;
  ByteBool SaisirActualites;
  ByteBool ConsulterAgenda;
  ByteBool UniquementMesEvenements;
  ByteBool AutoriserSaisieAgendas;
  ByteBool ConsulterMenus;
};
QL_RECORD(TypeAutorisationVieEtablissement, ConsulterActualites, SaisirActualites, ConsulterAgenda,
          UniquementMesEvenements, AutoriserSaisieAgendas, ConsulterMenus)

struct TypeAutorisationCompetencePersonnel {
  ByteBool AccesCompetences;
  ByteBool AccesPilier1;
  ByteBool AccesPilier2;
  ByteBool AccesPilier3;
  ByteBool AccesPilier4;
  ByteBool AccesPilier5;
  ByteBool AccesPilier6;
  ByteBool AccesPilier7;
  ByteBool AccesPilierPerso;
  ByteBool SaisirEvaluations;
  ByteBool ValiderItems;
  ByteBool ValiderCompetences;
};
QL_RECORD(TypeAutorisationCompetencePersonnel, AccesCompetences, AccesPilier1, AccesPilier2, AccesPilier3,
          AccesPilier4, AccesPilier5, AccesPilier6, AccesPilier7, AccesPilierPerso, SaisirEvaluations, ValiderItems,
          ValiderCompetences)

struct TypeAutorisationInfosPersonnel {
  ByteBool ModifierFichePersonnel;
  ByteBool EstAutoriseAEnvoyerMailEtablissement;
  ByteBool EstAutoriseATelechargerClient;
};
QL_RECORD(TypeAutorisationInfosPersonnel, ModifierFichePersonnel, EstAutoriseAEnvoyerMailEtablissement,
          EstAutoriseATelechargerClient)

struct TypeRubriqueAutorisation {
  ByteBool SaisieAutorisee;
  Type_AutorisationModePersonnel::TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
};
QL_RECORD(TypeRubriqueAutorisation, SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence,
          AutInfos)

using TypeModeAutorisationPersonnel = TableauEnum<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;

// --- Older stored forms (one byte per right) ------------------------------------------------

struct TypeNetAutorisationAbsenceAvant21 {
  ByteBool AutoriserSaisie_Absence;
  ByteBool ModifierMotifs_Absence;
  ByteBool AutoriserSaisie_AbsenceRepas;
  ByteBool AutoriserSaisie_AbsenceInternat;
  ByteBool AutoriserSaisie_FeuilleAppel;
  ByteBool SaisieSimplifiee_FeuilleAppel;
  ByteBool AutoriserEnvoi_Courrier;
  ByteBool AutoriserEnvoi_SMS;
};
QL_RECORD(TypeNetAutorisationAbsenceAvant21, AutoriserSaisie_Absence, ModifierMotifs_Absence,
          AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
          SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS)
static_assert(sizeof(TypeNetAutorisationAbsenceAvant21) == 8);

struct TypeNetAutorisationVieEtablissementAvant21 {
  ByteBool ConsulterActualites;
  ByteBool ConsulterAgenda;
  ByteBool ConsulterMenus;
};
QL_RECORD(TypeNetAutorisationVieEtablissementAvant21, ConsulterActualites, ConsulterAgenda, ConsulterMenus)

struct TypeNETRubriqueAutorisationAvant21 {
  ByteBool SaisieAutorisee;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
};
QL_RECORD(TypeNETRubriqueAutorisationAvant21, SaisieAutorisee, AutAbsence, AutVieEtablissement, AutCompetence)
static_assert(sizeof(TypeNETRubriqueAutorisationAvant21) == 24);

struct TypeNetRubriqueAutorisationAvantKelvra {
  ByteBool SaisieAutorisee;
  TypeNetAutorisationAbsenceAvant21 AutAbsence;
  TypeNetAutorisationVieEtablissementAvant21 AutVieEtablissement;
};
QL_RECORD(TypeNetRubriqueAutorisationAvantKelvra, SaisieAutorisee, AutAbsence, AutVieEtablissement)
static_assert(sizeof(TypeNetRubriqueAutorisationAvantKelvra) == 12);

using TypeNetModeAutorisationPersonnelAvant21 =
    TableauEnum<TypeModeConnectionPersonnel, TypeNETRubriqueAutorisationAvant21>;
using TypeNetModeAutorisationPersonnelAvantKelvra =
    TableauEnum<TypeModeConnectionPersonnel, TypeNetRubriqueAutorisationAvantKelvra>;

// The connection mode of this application.
constexpr TypeModeConnectionPersonnel ModeConnectionPersonnelCourant() { return TypeModeConnectionPersonnel::MCP_Verdane; }

// The rights that did not exist start false.
void ConvertirAutorisationAbsenceAvant21(const TypeNetAutorisationAbsenceAvant21& AAncien,
                                         Type_AutorisationModePersonnel::TypeAutorisationAbsence& ANouveau);
void ConvertirAutorisationVieEtablissementAvant21(const TypeNetAutorisationVieEtablissementAvant21& AAncien,
                                                  TypeAutorisationVieEtablissement& ANouveau);
void ConvertirRubriqueAutorisationAvant21(const TypeNETRubriqueAutorisationAvant21& AAncien,
                                          TypeRubriqueAutorisation& ANouveau);
void ConvertirRubriqueAutorisationAvantKelvra(const TypeNetRubriqueAutorisationAvantKelvra& AAncien,
                                              TypeRubriqueAutorisation& ANouveau);

}  // namespace ql
