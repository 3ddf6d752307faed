// The questions between teaching services, pupils and grading periods: which services a pupil
// follows between two dates, which periods are active or closed for a service, whether an
// assignment may still be changed, a service's settings for a period, the levels of services and
// the grading period of a date. The grade book, the report cards and the averages ask them before
// they fill a mark array. Sets of record numbers come back ascending; number 0 gives 0, false or
// an empty result.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_PeriodeDeNotation.h"

namespace ql {

class TXiClasse;
class TParametresBrevet;
class TXiMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationNiveauMetaMatiere;
class TXiRelationProfMetaMatiere;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationEleveService;
class TXiMatiere;
class TParametresAnnee;
class TRequetesGroupe;
class TRequetesEleve;
class TXiRelationDevoirService;
class TXiPeriodeNotation;
class TXiService;
class TXiDevoir;
struct TypePeriodeNotationCalcul;
struct TypeRelationPeriodeNotationService;

class TRequetesServiceNotation : public TRequetesXi {
  QL_CLASS(TRequetesServiceNotation, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesServiceNotation(TXiClasse* AClasses, TParametresBrevet* AParametresBrevet, TXiMetaMatiere* AMetaMatieres,
                           TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriode,
                           TXiRelationNiveauMetaMatiere* ARelationsNiveauMetaMatiere,
                           TXiRelationProfMetaMatiere* ARelationsProfMetaMatiere,
                           TXiRelationPeriodeNotationClasse* ARelationsPeriodeClasse,
                           TXiRelationPeriodeNotationService* ARelationsPeriodeService,
                           TXiRelationEleveService* ARelationsEleveService, TXiMatiere* AMatieres,
                           TParametresAnnee* AParametresAnnee, TRequetesGroupe* ARequetesGroupe,
                           TRequetesEleve* ARequetesEleve, TXiRelationDevoirService* ARelationsDevoirService,
                           TXiPeriodeNotation* APeriodes, TXiService* AServices, TXiDevoir* ADevoirs);

  // --- Pupils and services ---
  // The whole-class services of the pupil's classes in the span, and the services of the pupil's
  // groups that belong to the class he was in while in the group; with AMasquerHistoireDesArts
  // and the diploma setting on, the art-history services are left out.
  void ListeServicesDeLEleve(Cardinal AEleve, bool AMasquerHistoireDesArts, std::vector<Cardinal>& AServices,
                             TDateTime APremiereDate, TDateTime ADerniereDate);
  bool EleveSuitLeService(Cardinal AService, Cardinal AEleve, bool AMasquerHistoireDesArts, TDateTime APremiereDate,
                          TDateTime ADerniereDate);
  // Among the pupil's services over the year, the subject services of a foreign language / of
  // the meta-subject "LV1" / "LV2".
  void ListeServicesLVEDeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices);
  void ListeServicesLV1DeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices);
  void ListeServicesLV2DeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices);
  bool EleveAUnServiceDuProfesseur(Cardinal AEleve, Cardinal AProfesseur);
  // AClasse (when not 0) stands for the class of a service that has one.
  bool EleveDansLeService(Cardinal AEleve, Cardinal AService, TDateTime APremiereDate, TDateTime ADerniereDate,
                          Cardinal AClasse = 0);
  bool EleveDansLeServiceALaDate(Cardinal AEleve, Cardinal AService, TDateTime ADate, Cardinal AClasse = 0);
  // The first relation of the assignment whose service belongs to the pupil's only class at the
  // assignment's date.
  bool GetRelationDevoirServiceDeLEleve(Cardinal AEleve, Cardinal ADevoir, Cardinal& ARelation);
  Cardinal GetServiceDuDevoirPourLEleve(Cardinal AEleve, Cardinal ADevoir);
  // The pupil's bonus (bit 15: a malus) in the service for the period; 0 when none applies.
  Word GetBonusDeLEleve(Cardinal AEleve, Cardinal AService, bool ASansTestBonus, Cardinal APeriode);

  // --- Periods and closure ---
  bool PeriodeActivePourLeService(Cardinal APeriode, Cardinal AService);
  bool NotesClotureesPourLeService(Cardinal APeriode, Cardinal AService);
  bool AppreciationsClotureesPourLeService(Cardinal APeriode, Cardinal AService);
  bool PeriodeClotureePourLeService(Cardinal APeriode, Cardinal AService);
  bool ServiceAUnePeriodeCloturee(Cardinal AService);
  bool ServiceAUnePeriodeNonCloturee(Cardinal AService);
  bool DevoirServiceEnPeriodeCloturee(Cardinal ARelationDevoirService);
  // Through the service's sub-subject services, its children or the service it is attached to.
  bool ServiceADesDevoirsEnPeriodeCloturee(Cardinal AService);
  // Bit 0: the assignment is locked; bit 1: one of its services has its grades closed in the
  // assignment's period. 0 for a missing assignment.
  Byte EtatVerrouillageDevoir(Cardinal ADevoir);
  bool DevoirModifiable(Cardinal ADevoir);
  bool ServiceActifPourLaPeriodeDeCalcul(Cardinal AService, const TypePeriodeNotationCalcul& APeriode);
  void ListeSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode,
                               std::vector<Cardinal>& AServices);
  Integer NombreSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode);
  bool PeriodeExclueDeLaClasse(Cardinal APeriode, Cardinal AClasse);

  // --- Settings of a service for a period of computation ---
  Cardinal GetRelationDuServicePourPeriode(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  TypeArrondi GetArrondiDuService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  TypeArrondi GetArrondiMoyClasseGroupeDuService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  Word GetCoefficientDuServicePourPeriode(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  Word GetCoefficientNoteHauteDuService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  Word GetCoefficientNoteBasseDuService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  bool GetUniquementNotesSupA10DuService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService);
  TypeArrondi GetArrondiDuServiceSansPeriode(Cardinal AService);

  // --- Levels and meta-subjects ---
  // The class's level, or the only level of the group over the year; else 0.
  Cardinal GetNiveauDuService(Cardinal AService);
  void ListeNiveauxDuService(Cardinal AService, std::vector<Cardinal>& ANiveaux);
  void ListeNiveauxDesServicesDuProfesseur(Cardinal AProfesseur, std::vector<Cardinal>& ANiveaux);
  void ListeNiveauxDesServicesDuProfesseurEnMatiere(Cardinal AProfesseur, Cardinal AMatiere,
                                                    std::vector<Cardinal>& ANiveaux);
  void ListeMatieresDuProfesseurAuNiveau(Cardinal AProfesseur, Cardinal ANiveau, std::vector<Cardinal>& AMatieres);
  void ListeServicesDeMetaMatiereAuNiveau(Cardinal ANiveau, Cardinal AMetaMatiere, std::vector<Cardinal>& AServices);
  void ListeServicesDeMetaMatiereAuNiveauDuProfesseur(Cardinal AProfesseur, Cardinal AMetaMatiere,
                                                      std::vector<Cardinal>& AServices, Cardinal ANiveau);
  void EnsembleNiveauxDeMatiere(Cardinal AMatiere, std::vector<Cardinal>& ANiveaux);
  void EnsembleNiveauxDeMetaMatiere(Cardinal AMetaMatiere, std::vector<Cardinal>& ANiveaux);
  Cardinal GetRelationNiveauMetaMatiereDuService(Cardinal AService);
  Cardinal GetRelationProfMetaMatiereDuService(Cardinal AService);
  Cardinal GetRelationProfMetaMatiereDuDevoir(Cardinal ADevoir, Cardinal& AService);
  void InfosProfesseursDesSousServices(Cardinal AService, std::vector<Cardinal>& AProfesseurs,
                                       bool& AUniquementAutresProfesseurs, bool& APlusieursProfesseurs);
  // True with ALesDeuxActifs set when both services are active in the period; ADefaut otherwise.
  bool ServicesActifsDansLaPeriode(Cardinal APeriode, Cardinal AServiceA, Cardinal AServiceB, bool ADefaut,
                                   bool& ALesDeuxActifs);

  // --- Grading periods of a date ---
  // AGenre 1: trimesters, 2: semesters. A period date of the year parameters is the first day of
  // the period after it.
  void GetPeriodeDeNotationDeLaDate(Integer AGenre, TypePeriodeDeNotation& AInfos, TDateTime ADate);
  bool GetPeriodeNotationDeLaDate(Cardinal& APeriode, Integer AGenre, TDateTime ADate);

 private:
  TXiClasse* FClasses;
  TParametresBrevet* FParametresBrevet;
  TXiMetaMatiere* FMetaMatieres;
  TXiRelationNiveauPeriodeNotation* FRelationsNiveauPeriode;
  TXiRelationNiveauMetaMatiere* FRelationsNiveauMetaMatiere;
  TXiRelationProfMetaMatiere* FRelationsProfMetaMatiere;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeClasse;
  TXiRelationPeriodeNotationService* FRelationsPeriodeService;
  TXiRelationEleveService* FRelationsEleveService;
  TXiMatiere* FMatieres;
  TParametresAnnee* FParametresAnnee;
  TRequetesGroupe* FRequetesGroupe;
  TRequetesEleve* FRequetesEleve;
  TXiRelationDevoirService* FRelationsDevoirService;
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;
  TXiDevoir* FDevoirs;

  bool EstHistoireDesArts(Cardinal AService) const;
  bool EleveDansLeServiceRec(Cardinal AEleve, Cardinal AService, TDateTime APremiereDate, TDateTime ADerniereDate,
                             Cardinal AClasse, std::vector<Cardinal>& AVus);
  bool DevoirsEnPeriodeClotureeRec(Cardinal AService, std::vector<Cardinal>& AVus);
  // The service's relation with the period of computation; null when none applies.
  const TypeRelationPeriodeNotationService* RelationPourPeriode(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService);
  bool Cloture(Cardinal APeriode, Cardinal AService, bool ANotes);
  void ServicesLangueDeLEleve(Cardinal AEleve, Integer ALangue, std::vector<Cardinal>& AServices);
};

}  // namespace ql
