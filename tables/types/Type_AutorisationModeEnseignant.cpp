#include "tables/types/Type_AutorisationModeEnseignant.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql::Type_AutorisationModeEnseignant {
using OutilsTables::CopierChampsDeMemeNom;

namespace {
// Fields of the same name copied; what the older form lacks stays false or 0.
template <typename S, typename D>
void DepuisAncien(const S& AAncien, D& ANouveau) {
  ANouveau = D{};
  CopierChampsDeMemeNom(AAncien, ANouveau);
}

// Every older teacher-mode form: exports allowed, no simulations.
void CompleterModeEnseignant(TypeAutorisationModeEnseignant& ANouveau) {
  ANouveau.AccesExportICAL = true;
  ANouveau.AccesSimulation = false;
}
}  // namespace

void ConvertirAutorisationAbsenceVERAvant12(const TypeNetAutorisationAbsenceVERAvant12& AAncien,
                                            TypeAutorisationAbsence& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
}

void ConvertirAutorisationAbsenceVERAvant11(const TypeNetAutorisationAbsenceVERAvant11& AAncien,
                                            TypeAutorisationAbsence& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.AutoriserSaisie = AAncien.SaisirAbsenceDuJour;
  ANouveau.SaisieNbJoursAvant = AAncien.SaisirAbsenceDuJour ? 1 : 0;
}

void ConvertirAutorisationPunitionVERAvant12(const TypeNetAutorisationPunitionVERAvant12& AAncien,
                                             TypeAutorisationPunition& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationPunitionVERAvant11(const TypeNetAutorisationPunitionVERAvant11& AAncien,
                                             TypeAutorisationPunition& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationSanctionVERAvant12(const TypeNetAutorisationSanctionVERAvant12& AAncien,
                                             TypeAutorisationSanction& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationSanctionVERAvant11(const TypeNetAutorisationSanctionVERAvant11& AAncien,
                                             TypeAutorisationSanction& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationNetVERAvant12(const TypeNetAutorisationNetVERAvant12& AAncien, TypeAutorisationNet& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationNetVERAvant11(const TypeNetAutorisationNetVERAvant11& AAncien, TypeAutorisationNet& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationCahierDeTexteVERAvant12(const TypeNetAutorisationCahierDeTexteVERAvant12& AAncien,
                                                  TypeAutorisationCahierDeTexte& ANouveau) {
  ANouveau = AAncien;
}
void ConvertirAutorisationCahierDeTexteVERAvant11(const TypeNetAutorisationCahierDeTexteVERAvant11& AAncien,
                                                  TypeAutorisationCahierDeTexte& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
}

void ConvertirAutorisationStageTYMAvant20(const TypeNetAutorisationStageTYMAvant20& AAncien,
                                          TypeAutorisationStage& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.LimiterConsultEleves = AAncien.ConsulterStage;
  ANouveau.LimiterSaisieClasse = AAncien.ConsulterStage;
}

void ConvertirAutorisationStageVERAvant20(const TypeNetAutorisationStageVERAvant20& AAncien,
                                          TypeAutorisationStage& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  // The stored limits are not used.
  ANouveau.LimiterConsultEleves = AAncien.ConsulterStage;
  ANouveau.LimiterSaisieClasse = AAncien.ConsulterStage;
}

void ConvertirAutorisationStageVERAvant12(const TypeNetAutorisationStageVERAvant12& AAncien,
                                          TypeAutorisationStage& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.LimiterConsultEleves = AAncien.ConsulterStage;
  ANouveau.LimiterSaisieClasse = AAncien.ConsulterStage;
}

void ConvertirAutorisationStageVERAvant11(const TypeNetAutorisationStageVERAvant11& AAncien,
                                          TypeAutorisationStage& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.LimiterConsultEleves = AAncien.ConsulterStage;
  ANouveau.LimiterSaisieEleves = true;
  ANouveau.LimiterSaisieClasse = false;
}

void ConvertirAutorisationCompetenceTYMAvant20(const TypeNetAutorisationCompetenceTYMAvant20& AAncien,
                                               TypeAutorisationCompetence& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.SaisirPilierPerso = AAncien.SaisirCompetences;
  ANouveau.SaisirEvaluations = AAncien.SaisirCompetences;
}

void ConvertirAutorisationCompetenceVERAvant12(const TypeNetAutorisationCompetenceVERAvant12& AAncien,
                                               TypeAutorisationCompetence& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ANouveau.SaisirPilierPerso = AAncien.SaisirCompetences;
  ANouveau.SaisirEvaluations = AAncien.SaisirCompetences;
}

void ConvertirAutorisationModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& AAncien,
                                                TypeAutorisationModeEnseignant& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  CompleterModeEnseignant(ANouveau);
}

void ConvertirAutorisationModeEnseignantTYMAvant20(const TypeNetAutorisationModeEnseignantTYMAvant20& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ConvertirAutorisationCompetenceTYMAvant20(AAncien.AutCompetence, ANouveau.AutCompetence);
  ConvertirAutorisationStageTYMAvant20(AAncien.AutStage, ANouveau.AutStage);
  Type_AutorisationQuillary::ConvertirAutorisationProfPrincipalTYMAvant20(AAncien.AutProfPrincipal,
                                                                          ANouveau.AutProfPrincipal);
  CompleterModeEnseignant(ANouveau);
  ANouveau.ModifierFicheProf = false;
}

void ConvertirAutorisationModeEnseignantVERAvant20(const TypeNetAutorisationModeEnseignantVERAvant20& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ConvertirAutorisationStageVERAvant20(AAncien.AutStage, ANouveau.AutStage);
  CompleterModeEnseignant(ANouveau);
}

void ConvertirAutorisationModeEnseignantVERAvant12(const TypeNetAutorisationModeEnseignantVERAvant12& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ConvertirAutorisationAbsenceVERAvant12(AAncien.AutAbsence, ANouveau.AutAbsence);
  ConvertirAutorisationPunitionVERAvant12(AAncien.AutPunition, ANouveau.AutPunition);
  ConvertirAutorisationSanctionVERAvant12(AAncien.AutSanction, ANouveau.AutSanction);
  ConvertirAutorisationCahierDeTexteVERAvant12(AAncien.AutCahierDeTexte, ANouveau.AutCahierDeTexte);
  Type_AutorisationQuillary::ConvertirAutorisationProfPrincipalVERAvant12(AAncien.AutProfPrincipal,
                                                                          ANouveau.AutProfPrincipal);
  ConvertirAutorisationNetVERAvant12(AAncien.AutNet, ANouveau.AutNet);
  ConvertirAutorisationCompetenceVERAvant12(AAncien.AutCompetence, ANouveau.AutCompetence);
  ANouveau.AutCompetence.SaisirPilier4 = AAncien.SaisirB2i;
  ConvertirAutorisationStageVERAvant12(AAncien.AutStage, ANouveau.AutStage);
  CompleterModeEnseignant(ANouveau);
  ANouveau.ModifierFicheProf = false;
}

void ConvertirAutorisationModeEnseignantVERAvant11(const TypeNetAutorisationModeEnseignantVERAvant11& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau) {
  DepuisAncien(AAncien, ANouveau);
  ConvertirAutorisationAbsenceVERAvant11(AAncien.AutAbsence, ANouveau.AutAbsence);
  ConvertirAutorisationPunitionVERAvant11(AAncien.AutPunition, ANouveau.AutPunition);
  ConvertirAutorisationSanctionVERAvant11(AAncien.AutSanction, ANouveau.AutSanction);
  ConvertirAutorisationCahierDeTexteVERAvant11(AAncien.AutCahierDeTexte, ANouveau.AutCahierDeTexte);
  Type_AutorisationQuillary::ConvertirAutorisationProfPrincipalVERAvant11(AAncien.AutProfPrincipal,
                                                                          ANouveau.AutProfPrincipal);
  ConvertirAutorisationNetVERAvant11(AAncien.AutNet, ANouveau.AutNet);
  ANouveau.AutCompetence = TypeAutorisationCompetence{};
  ANouveau.AutCompetence.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
  ANouveau.AutCompetence.SaisirPilier4 = AAncien.SaisirB2i;
  ConvertirAutorisationStageVERAvant11(AAncien.AutStage, ANouveau.AutStage);
  CompleterModeEnseignant(ANouveau);
  ANouveau.ModifierFicheProf = false;
}

}  // namespace ql::Type_AutorisationModeEnseignant
