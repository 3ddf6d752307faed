#include "queries/data/Requetes_ServiceNotation.h"

#include <algorithm>

#include "database/parameters/ParametresKel_Brevet.h"
#include "foundation/containers/Type_IntervalDatetime.h"
#include "queries/data/Requetes_Eleve.h"
#include "queries/data/Requetes_Groupe.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationNiveauMetaMatiere.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {

namespace Requetes_ServiceNotation {
using namespace OutilsTables;

// A list made a set: ascending, each value once.
void EnEnsemble(std::vector<Cardinal>& AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}

bool Contient(const std::vector<Cardinal>& AValeurs, Cardinal AValeur) {
  return std::find(AValeurs.begin(), AValeurs.end(), AValeur) != AValeurs.end();
}

// Whether the walk has met the service already (a loop of stored links ends the walk); marks it.
bool DejaVu(std::vector<Cardinal>& AVus, Cardinal AService) {
  if (Contient(AVus, AService)) return true;
  AVus.push_back(AService);
  return false;
}

constexpr Word CoefficientUn = 256;
}  // namespace Requetes_ServiceNotation

using namespace Requetes_ServiceNotation;

TRequetesServiceNotation::TRequetesServiceNotation(
    TXiClasse* AClasses, TParametresBrevet* AParametresBrevet, TXiMetaMatiere* AMetaMatieres,
    TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriode, TXiRelationNiveauMetaMatiere* ARelationsNiveauMetaMatiere,
    TXiRelationProfMetaMatiere* ARelationsProfMetaMatiere, TXiRelationPeriodeNotationClasse* ARelationsPeriodeClasse,
    TXiRelationPeriodeNotationService* ARelationsPeriodeService, TXiRelationEleveService* ARelationsEleveService,
    TXiMatiere* AMatieres, TParametresAnnee* AParametresAnnee, TRequetesGroupe* ARequetesGroupe,
    TRequetesEleve* ARequetesEleve, TXiRelationDevoirService* ARelationsDevoirService, TXiPeriodeNotation* APeriodes,
    TXiService* AServices, TXiDevoir* ADevoirs)
    : FClasses(AClasses),
      FParametresBrevet(AParametresBrevet),
      FMetaMatieres(AMetaMatieres),
      FRelationsNiveauPeriode(ARelationsNiveauPeriode),
      FRelationsNiveauMetaMatiere(ARelationsNiveauMetaMatiere),
      FRelationsProfMetaMatiere(ARelationsProfMetaMatiere),
      FRelationsPeriodeClasse(ARelationsPeriodeClasse),
      FRelationsPeriodeService(ARelationsPeriodeService),
      FRelationsEleveService(ARelationsEleveService),
      FMatieres(AMatieres),
      FParametresAnnee(AParametresAnnee),
      FRequetesGroupe(ARequetesGroupe),
      FRequetesEleve(ARequetesEleve),
      FRelationsDevoirService(ARelationsDevoirService),
      FPeriodes(APeriodes),
      FServices(AServices),
      FDevoirs(ADevoirs) {}

// ---- Pupils and services ----

bool TRequetesServiceNotation::EstHistoireDesArts(Cardinal AService) const {
  const Cardinal matiere = FServices->NumeroMatiereDuService(AService);
  return FMetaMatieres->EstHistoireDesArts(Champ(*FMatieres, matiere, &TypeMatiere::NumeroMetaMatiere));
}

void TRequetesServiceNotation::ListeServicesDeLEleve(Cardinal AEleve, bool AMasquerHistoireDesArts,
                                                     std::vector<Cardinal>& AServices, TDateTime APremiereDate,
                                                     TDateTime ADerniereDate) {
  AServices.clear();
  if (AEleve == 0) return;
  const bool masquer = AMasquerHistoireDesArts && FParametresBrevet->GetMasquerMatiereHistoireDesArts();
  const auto ajouter = [&](Cardinal AService) {
    if (!masquer || !EstHistoireDesArts(AService)) AServices.push_back(AService);
  };
  std::vector<Cardinal> classes, groupes;
  FRequetesEleve->GetClassesDeLEleve(AEleve, classes, APremiereDate, ADerniereDate);
  for (Cardinal classe : classes) {
    for (Cardinal s : FServices->ListeServicesDeClasse(classe, false)) ajouter(s);
    TypeListeIntervalDatetime intervalles;
    if (!FRequetesEleve->GetIntervallesDansLaClasse(AEleve, classe, intervalles, true, APremiereDate, ADerniereDate))
      continue;
    for (Integer i = 0; i < intervalles.Count(); ++i) {
      const TypeIntervalDatetime intervalle = intervalles.Element(i);
      FRequetesEleve->GetGroupesDeLEleve(AEleve, 0, groupes, intervalle.DateDebut, intervalle.DateFin);
      for (Cardinal groupe : groupes)
        for (Cardinal s : FServices->SelectionParGroupe(groupe, true))
          if (FServices->NumeroClasse(s) == classe) ajouter(s);
    }
  }
  EnEnsemble(AServices);
}

bool TRequetesServiceNotation::EleveSuitLeService(Cardinal AService, Cardinal AEleve, bool AMasquerHistoireDesArts,
                                                  TDateTime APremiereDate, TDateTime ADerniereDate) {
  std::vector<Cardinal> services;
  ListeServicesDeLEleve(AEleve, AMasquerHistoireDesArts, services, APremiereDate, ADerniereDate);
  return AService != 0 && std::binary_search(services.begin(), services.end(), AService);
}

// ALangue 0: any foreign language; 1: the meta-subject "LV1"; 2: "LV2".
void TRequetesServiceNotation::ServicesLangueDeLEleve(Cardinal AEleve, Integer ALangue,
                                                      std::vector<Cardinal>& AServices) {
  std::vector<Cardinal> services;
  ListeServicesDeLEleve(AEleve, false, services, FParametresAnnee->PremiereDate(), FParametresAnnee->DerniereDate());
  AServices.clear();
  for (Cardinal s : services) {
    if (!FServices->EstServiceMatiereNumero(s)) continue;
    const TypeMatiere* matiere = ContenuSiExiste(*FMatieres, FServices->NumeroMatiereDuService(s));
    if (!matiere) continue;
    const bool retenu = ALangue == 0   ? bool(matiere->EstLVE)
                        : ALangue == 1 ? FMetaMatieres->EstLV1(matiere->NumeroMetaMatiere)
                                       : FMetaMatieres->EstLV2(matiere->NumeroMetaMatiere);
    if (retenu) AServices.push_back(s);
  }
}

void TRequetesServiceNotation::ListeServicesLVEDeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices) {
  ServicesLangueDeLEleve(AEleve, 0, AServices);
}
void TRequetesServiceNotation::ListeServicesLV1DeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices) {
  ServicesLangueDeLEleve(AEleve, 1, AServices);
}
void TRequetesServiceNotation::ListeServicesLV2DeLEleve(Cardinal AEleve, std::vector<Cardinal>& AServices) {
  ServicesLangueDeLEleve(AEleve, 2, AServices);
}

bool TRequetesServiceNotation::EleveAUnServiceDuProfesseur(Cardinal AEleve, Cardinal AProfesseur) {
  if (AProfesseur == 0) return false;
  std::vector<Cardinal> services;
  ListeServicesDeLEleve(AEleve, false, services, FParametresAnnee->PremiereDate(), FParametresAnnee->DerniereDate());
  for (Cardinal s : services)
    if (Contient(FServices->EnsembleProfesseursAvecSousServices(s, true), AProfesseur)) return true;
  return false;
}

bool TRequetesServiceNotation::EleveDansLeServiceRec(Cardinal AEleve, Cardinal AService, TDateTime APremiereDate,
                                                     TDateTime ADerniereDate, Cardinal AClasse,
                                                     std::vector<Cardinal>& AVus) {
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service || DejaVu(AVus, AService)) return false;
  if (service->NumeroClasse != 0) {
    const Cardinal classe = AClasse != 0 ? AClasse : service->NumeroClasse;
    if (service->NumeroGroupe != 0)
      return FRequetesEleve->EleveEstDansLaClassePendantLeGroupe(AEleve, classe, APremiereDate, ADerniereDate,
                                                                 service->NumeroGroupe);
    return FRequetesEleve->EleveEstDansLaClasse(AEleve, classe, APremiereDate, ADerniereDate);
  }
  for (Cardinal fils : FServices->ListeServicesFils(AService))
    if (EleveDansLeServiceRec(AEleve, fils, APremiereDate, ADerniereDate, AClasse, AVus)) return true;
  return false;
}

bool TRequetesServiceNotation::EleveDansLeService(Cardinal AEleve, Cardinal AService, TDateTime APremiereDate,
                                                  TDateTime ADerniereDate, Cardinal AClasse) {
  if (AEleve == 0) return false;
  std::vector<Cardinal> vus;
  return EleveDansLeServiceRec(AEleve, AService, APremiereDate, ADerniereDate, AClasse, vus);
}

bool TRequetesServiceNotation::EleveDansLeServiceALaDate(Cardinal AEleve, Cardinal AService, TDateTime ADate,
                                                         Cardinal AClasse) {
  return EleveDansLeService(AEleve, AService, ADate, ADate, AClasse);
}

bool TRequetesServiceNotation::GetRelationDevoirServiceDeLEleve(Cardinal AEleve, Cardinal ADevoir,
                                                                Cardinal& ARelation) {
  ARelation = 0;
  const TypeDevoir* devoir = ContenuSiExiste(*FDevoirs, ADevoir);
  if (!devoir || AEleve == 0) return false;
  std::vector<Cardinal> classes;
  FRequetesEleve->GetClassesDeLEleveALaDate(AEleve, classes, devoir->DateDevoir);
  if (classes.size() != 1) return false;
  for (Cardinal relation : FRelationsDevoirService->ListeParDevoir(ADevoir)) {
    const Cardinal service = Champ(*FRelationsDevoirService, relation, &TypeRelationDevoirService::NumeroService);
    if (FServices->ArticleExiste(service) && FServices->NumeroClasse(service) == classes[0]) {
      ARelation = relation;
      return true;
    }
  }
  return false;
}

Cardinal TRequetesServiceNotation::GetServiceDuDevoirPourLEleve(Cardinal AEleve, Cardinal ADevoir) {
  Cardinal relation = 0;
  if (!GetRelationDevoirServiceDeLEleve(AEleve, ADevoir, relation)) return 0;
  return Champ(*FRelationsDevoirService, relation, &TypeRelationDevoirService::NumeroService);
}

Word TRequetesServiceNotation::GetBonusDeLEleve(Cardinal AEleve, Cardinal AService, bool ASansTestBonus,
                                                Cardinal APeriode) {
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (APeriode == 0 || AEleve == 0 || !service || !EstServiceMatiere(*service) || service->IdentServiceRattachement != 0)
    return 0;
  const Cardinal relation = FRelationsPeriodeService->ChercherRelationPourService(APeriode, AService);
  const TypeRelationPeriodeNotationService* periode = ContenuSiExiste(*FRelationsPeriodeService, relation);
  if (!periode || (!ASansTestBonus && !periode->AvecBonus)) return 0;
  for (Cardinal n : FRelationsEleveService->ListeParEleve(AEleve)) {
    const TypeRelationEleveService* r = ContenuSiExiste(*FRelationsEleveService, n);
    if (r && r->NumeroRelationPeriodeNotationService == relation) return r->Bonus;
  }
  return 0;
}

// ---- Periods and closure ----

bool TRequetesServiceNotation::PeriodeActivePourLeService(Cardinal APeriode, Cardinal AService) {
  if (APeriode == 0) return true;
  const TypeRelationPeriodeNotationService* relation = ContenuSiExiste(
      *FRelationsPeriodeService, FRelationsPeriodeService->ChercherRelationPourService(APeriode, AService));
  return relation && relation->PeriodeActive;
}

bool TRequetesServiceNotation::Cloture(Cardinal APeriode, Cardinal AService, bool ANotes) {
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service) return false;
  const auto close = [&](Cardinal AClasse) {
    return ANotes ? FRelationsPeriodeClasse->NoteCloturee(APeriode, AClasse)
                  : FRelationsPeriodeClasse->AppCloturee(APeriode, AClasse);
  };
  if (service->NumeroClasse != 0) return close(service->NumeroClasse);
  if (service->NumeroGroupe != 0)
    for (Cardinal fils : FServices->ListeServicesFils(AService))
      if (close(FServices->NumeroClasse(fils))) return true;
  return false;
}

bool TRequetesServiceNotation::NotesClotureesPourLeService(Cardinal APeriode, Cardinal AService) {
  return FServices->ArticleExiste(AService) && PeriodeActivePourLeService(APeriode, AService) &&
         Cloture(APeriode, AService, true);
}

bool TRequetesServiceNotation::AppreciationsClotureesPourLeService(Cardinal APeriode, Cardinal AService) {
  return Cloture(APeriode, AService, false);
}

bool TRequetesServiceNotation::PeriodeClotureePourLeService(Cardinal APeriode, Cardinal AService) {
  return NotesClotureesPourLeService(APeriode, AService) || AppreciationsClotureesPourLeService(APeriode, AService);
}

bool TRequetesServiceNotation::ServiceAUnePeriodeCloturee(Cardinal AService) {
  for (Cardinal n : FRelationsPeriodeService->ListeParService(AService))
    if (PeriodeClotureePourLeService(
            Champ(*FRelationsPeriodeService, n, &TypeRelationPeriodeNotationService::NumeroPeriodeNotation), AService))
      return true;
  return false;
}

bool TRequetesServiceNotation::ServiceAUnePeriodeNonCloturee(Cardinal AService) {
  for (Cardinal n : FRelationsPeriodeService->ListeParService(AService))
    if (!PeriodeClotureePourLeService(
            Champ(*FRelationsPeriodeService, n, &TypeRelationPeriodeNotationService::NumeroPeriodeNotation), AService))
      return true;
  return false;
}

bool TRequetesServiceNotation::DevoirServiceEnPeriodeCloturee(Cardinal ARelationDevoirService) {
  const TypeRelationDevoirService* relation = ContenuSiExiste(*FRelationsDevoirService, ARelationDevoirService);
  if (!relation) return false;
  return NotesClotureesPourLeService(relation->NumeroPeriodeNotationPrincipale, relation->NumeroService) ||
         (relation->NumeroPeriodeNotationSecondaire != 0 &&
          NotesClotureesPourLeService(relation->NumeroPeriodeNotationSecondaire, relation->NumeroService));
}

bool TRequetesServiceNotation::DevoirsEnPeriodeClotureeRec(Cardinal AService, std::vector<Cardinal>& AVus) {
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service || DejaVu(AVus, AService)) return false;
  for (Cardinal relation : FRelationsDevoirService->ListeParService(AService))
    if (DevoirServiceEnPeriodeCloturee(relation)) return true;
  const TypeService contenu = *service;  // the recursion may not keep the record in place
  if (EstServiceMatiere(contenu))
    for (Cardinal sousService : FServices->ListeServicesSousMatiere(AService))
      if (DevoirsEnPeriodeClotureeRec(sousService, AVus)) return true;
  if (contenu.NumeroClasse == 0) {
    for (Cardinal fils : FServices->ListeServicesFils(AService))
      if (DevoirsEnPeriodeClotureeRec(fils, AVus)) return true;
  } else if (contenu.NumeroGroupe != 0) {
    return DevoirsEnPeriodeClotureeRec(FServices->NumeroServiceRattachement(AService), AVus);
  }
  return false;
}

bool TRequetesServiceNotation::ServiceADesDevoirsEnPeriodeCloturee(Cardinal AService) {
  std::vector<Cardinal> vus;
  return DevoirsEnPeriodeClotureeRec(AService, vus);
}

Byte TRequetesServiceNotation::EtatVerrouillageDevoir(Cardinal ADevoir) {
  const TypeDevoir* devoir = ContenuSiExiste(*FDevoirs, ADevoir);
  if (!devoir) return 0;
  Byte etat = devoir->Verrouille ? 1 : 0;
  for (Cardinal relation : FRelationsDevoirService->ListeParDevoir(ADevoir))
    if (DevoirServiceEnPeriodeCloturee(relation)) {
      etat |= 2;
      break;
    }
  return etat;
}

bool TRequetesServiceNotation::DevoirModifiable(Cardinal ADevoir) { return EtatVerrouillageDevoir(ADevoir) == 0; }

bool TRequetesServiceNotation::ServiceActifPourLaPeriodeDeCalcul(Cardinal AService,
                                                                 const TypePeriodeNotationCalcul& APeriode) {
  if (!FServices->ArticleExiste(AService)) return true;
  const Cardinal service = FServices->EstServiceClasseEtGroupe(AService) ? FServices->NumeroServicePere(AService) : AService;
  switch (APeriode.ChoixNotation) {
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode: {
      const TypeRelationPeriodeNotationService* relation = ContenuSiExiste(
          *FRelationsPeriodeService, FRelationsPeriodeService->ChercherRelation(APeriode.NumeroPeriodeNotation, service));
      return !relation || relation->PeriodeActive;
    }
    case TypeChoixNotation::AnneeComplete: {
      const TypeEnsembleCardinal& propres = FPeriodes->EtatPropre().PeriodesPredefinies;
      for (Cardinal n : FRelationsPeriodeService->ListeParService(service)) {
        const TypeRelationPeriodeNotationService* relation = ContenuSiExiste(*FRelationsPeriodeService, n);
        if (relation && relation->PeriodeActive && propres.Contient(relation->NumeroPeriodeNotation)) return true;
      }
      return false;
    }
    default:
      return true;
  }
}

void TRequetesServiceNotation::ListeSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode,
                                                       std::vector<Cardinal>& AServices) {
  AServices.clear();
  if (FServices->EstServiceMatiereNumero(AService) && ServiceActifPourLaPeriodeDeCalcul(AService, APeriode))
    AServices = FServices->ListeServicesSousMatiere(AService);
}

Integer TRequetesServiceNotation::NombreSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode) {
  std::vector<Cardinal> services;
  ListeSousServicesActifs(AService, APeriode, services);
  return Integer(services.size());
}

bool TRequetesServiceNotation::PeriodeExclueDeLaClasse(Cardinal APeriode, Cardinal AClasse) {
  if (FPeriodes->EtatPropre().PeriodesPredefinies.Contient(APeriode)) return false;
  const Cardinal niveau = Champ(*FClasses, AClasse, &TypeClasse::NumeroNiveau);
  return FRelationsNiveauPeriode->ChercherParPeriodeNotationNiveau(APeriode, niveau) == 0;
}

// ---- Settings of a service for a period of computation ----

const TypeRelationPeriodeNotationService* TRequetesServiceNotation::RelationPourPeriode(
    const TypePeriodeNotationCalcul& APeriode, Cardinal AService) {
  if (APeriode.ChoixNotation == TypeChoixNotation::TousLesDevoirs || APeriode.NumeroPeriodeNotation == 0) return nullptr;
  return ContenuSiExiste(*FRelationsPeriodeService, GetRelationDuServicePourPeriode(APeriode, AService));
}

Cardinal TRequetesServiceNotation::GetRelationDuServicePourPeriode(const TypePeriodeNotationCalcul& APeriode,
                                                                   Cardinal AService) {
  if (APeriode.ChoixNotation == TypeChoixNotation::TousLesDevoirs || APeriode.NumeroPeriodeNotation == 0) return 0;
  return FRelationsPeriodeService->ChercherRelationPourService(APeriode.NumeroPeriodeNotation, AService);
}

TypeArrondi TRequetesServiceNotation::GetArrondiDuService(const TypePeriodeNotationCalcul& APeriode,
                                                          Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r ? r->Arrondi : TypeArrondi::PasDArrondi;
}

TypeArrondi TRequetesServiceNotation::GetArrondiMoyClasseGroupeDuService(const TypePeriodeNotationCalcul& APeriode,
                                                                         Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r ? r->ArrondiMoyClasseGroupe : TypeArrondi::PasDArrondi;
}

Word TRequetesServiceNotation::GetCoefficientDuServicePourPeriode(const TypePeriodeNotationCalcul& APeriode,
                                                                  Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r ? r->CoefficientService : CoefficientUn;
}

Word TRequetesServiceNotation::GetCoefficientNoteHauteDuService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r ? r->CoefficientNoteHaute : CoefficientUn;
}

Word TRequetesServiceNotation::GetCoefficientNoteBasseDuService(const TypePeriodeNotationCalcul& APeriode,
                                                                Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r ? r->CoefficientNoteBasse : CoefficientUn;
}

bool TRequetesServiceNotation::GetUniquementNotesSupA10DuService(const TypePeriodeNotationCalcul& APeriode,
                                                                 Cardinal AService) {
  const auto* r = RelationPourPeriode(APeriode, AService);
  return r && r->UniquementNotesSupA10;
}

TypeArrondi TRequetesServiceNotation::GetArrondiDuServiceSansPeriode(Cardinal AService) {
  const auto* r =
      ContenuSiExiste(*FRelationsPeriodeService, FRelationsPeriodeService->ChercherRelationPourService(0, AService));
  return r ? r->Arrondi : TypeArrondi::PasDArrondi;
}

// ---- Levels and meta-subjects ----

Cardinal TRequetesServiceNotation::GetNiveauDuService(Cardinal AService) {
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service) return 0;
  if (service->NumeroClasse != 0) return Champ(*FClasses, service->NumeroClasse, &TypeClasse::NumeroNiveau);
  return service->NumeroGroupe != 0 ? FRequetesGroupe->GetNiveauDuGroupeSurLAnnee(service->NumeroGroupe) : 0;
}

void TRequetesServiceNotation::ListeNiveauxDuService(Cardinal AService, std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service) return;
  if (service->NumeroClasse != 0) {
    const Cardinal niveau = Champ(*FClasses, service->NumeroClasse, &TypeClasse::NumeroNiveau);
    if (niveau != 0) ANiveaux.push_back(niveau);
  } else if (service->NumeroGroupe != 0) {
    FRequetesGroupe->GetNiveauxDuGroupeSurLAnnee(service->NumeroGroupe, ANiveaux);
    std::erase(ANiveaux, 0u);
    EnEnsemble(ANiveaux);
  }
}

void TRequetesServiceNotation::ListeNiveauxDesServicesDuProfesseur(Cardinal AProfesseur,
                                                                   std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal s : FServices->ListeParProfesseur(AProfesseur)) {
    ListeNiveauxDuService(s, niveaux);
    ANiveaux.insert(ANiveaux.end(), niveaux.begin(), niveaux.end());
  }
  EnEnsemble(ANiveaux);
}

void TRequetesServiceNotation::ListeNiveauxDesServicesDuProfesseurEnMatiere(Cardinal AProfesseur, Cardinal AMatiere,
                                                                            std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal s : FServices->ListeParProfesseur(AProfesseur)) {
    const TypeService* service = ContenuSiExiste(*FServices, s);
    if (!service || !EstServiceMatiere(*service) || service->NumeroMatiere != AMatiere) continue;
    ListeNiveauxDuService(s, niveaux);
    ANiveaux.insert(ANiveaux.end(), niveaux.begin(), niveaux.end());
  }
  EnEnsemble(ANiveaux);
}

void TRequetesServiceNotation::ListeMatieresDuProfesseurAuNiveau(Cardinal AProfesseur, Cardinal ANiveau,
                                                                 std::vector<Cardinal>& AMatieres) {
  AMatieres.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal s : FServices->ListeParProfesseur(AProfesseur)) {
    if (!FServices->EstServiceMatiereNumero(s)) continue;
    ListeNiveauxDuService(s, niveaux);
    if (Contient(niveaux, ANiveau)) AMatieres.push_back(FServices->NumeroMatiere(s));
  }
  EnEnsemble(AMatieres);
}

void TRequetesServiceNotation::ListeServicesDeMetaMatiereAuNiveau(Cardinal ANiveau, Cardinal AMetaMatiere,
                                                                  std::vector<Cardinal>& AServices) {
  AServices.clear();
  if (AMetaMatiere == 0) return;
  for (Cardinal matiere : FMatieres->ListeParMetaMatiere(AMetaMatiere))
    for (Cardinal s : FServices->ListeServicesDeMatiere(matiere))
      if (GetNiveauDuService(s) == ANiveau) AServices.push_back(s);
  EnEnsemble(AServices);
}

void TRequetesServiceNotation::ListeServicesDeMetaMatiereAuNiveauDuProfesseur(Cardinal AProfesseur,
                                                                              Cardinal AMetaMatiere,
                                                                              std::vector<Cardinal>& AServices,
                                                                              Cardinal ANiveau) {
  ListeServicesDeMetaMatiereAuNiveau(ANiveau, AMetaMatiere, AServices);
  std::erase_if(AServices, [&](Cardinal s) {
    return !Contient(FServices->EnsembleProfesseursAvecSousServices(s, true), AProfesseur);
  });
}

void TRequetesServiceNotation::EnsembleNiveauxDeMatiere(Cardinal AMatiere, std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  if (AMatiere == 0) return;
  for (Cardinal s : FServices->ListeServicesDeMatiere(AMatiere)) {
    const Cardinal niveau = GetNiveauDuService(s);
    if (niveau != 0) ANiveaux.push_back(niveau);
  }
  EnEnsemble(ANiveaux);
}

void TRequetesServiceNotation::EnsembleNiveauxDeMetaMatiere(Cardinal AMetaMatiere, std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  if (AMetaMatiere == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal matiere : FMatieres->ListeParMetaMatiere(AMetaMatiere)) {
    EnsembleNiveauxDeMatiere(matiere, niveaux);
    ANiveaux.insert(ANiveaux.end(), niveaux.begin(), niveaux.end());
  }
  EnEnsemble(ANiveaux);
}

Cardinal TRequetesServiceNotation::GetRelationNiveauMetaMatiereDuService(Cardinal AService) {
  if (!FServices->ArticleExiste(AService)) return 0;
  const Cardinal meta = Champ(*FMatieres, FServices->NumeroMatiereDuService(AService), &TypeMatiere::NumeroMetaMatiere);
  if (meta == 0) return 0;
  return FRelationsNiveauMetaMatiere->ChercherParMetaMatiereNiveau(meta, GetNiveauDuService(AService));
}

Cardinal TRequetesServiceNotation::GetRelationProfMetaMatiereDuService(Cardinal AService) {
  if (!FServices->ArticleExiste(AService)) return 0;
  const Cardinal meta = Champ(*FMatieres, FServices->NumeroMatiereDuService(AService), &TypeMatiere::NumeroMetaMatiere);
  if (meta == 0) return 0;
  return FRelationsProfMetaMatiere->ChercherParMetaMatiereNiveauProfesseur(meta, GetNiveauDuService(AService),
                                                                          FServices->NumeroProfesseur(AService));
}

Cardinal TRequetesServiceNotation::GetRelationProfMetaMatiereDuDevoir(Cardinal ADevoir, Cardinal& AService) {
  AService = ADevoir != 0 ? FRelationsDevoirService->PremierServiceDuDevoir(ADevoir) : 0;
  return GetRelationProfMetaMatiereDuService(AService);
}

void TRequetesServiceNotation::InfosProfesseursDesSousServices(Cardinal AService, std::vector<Cardinal>& AProfesseurs,
                                                               bool& AUniquementAutresProfesseurs,
                                                               bool& APlusieursProfesseurs) {
  AProfesseurs.clear();
  AUniquementAutresProfesseurs = false;
  APlusieursProfesseurs = false;
  const TypeService* service = ContenuSiExiste(*FServices, AService);
  if (!service) return;
  const Cardinal propre = service->NumeroProfesseur;
  for (Cardinal s : FServices->ListeServicesSousMatiere(AService)) AProfesseurs.push_back(FServices->NumeroProfesseur(s));
  EnEnsemble(AProfesseurs);
  AUniquementAutresProfesseurs = !AProfesseurs.empty() && !Contient(AProfesseurs, propre);
  APlusieursProfesseurs = AProfesseurs.size() > 1;
}

bool TRequetesServiceNotation::ServicesActifsDansLaPeriode(Cardinal APeriode, Cardinal AServiceA, Cardinal AServiceB,
                                                           bool ADefaut, bool& ALesDeuxActifs) {
  const auto actif = [&](Cardinal AService) {
    const TypeRelationPeriodeNotationService* r = ContenuSiExiste(
        *FRelationsPeriodeService, FRelationsPeriodeService->ChercherRelationPourService(APeriode, AService));
    return r && r->PeriodeActive;
  };
  if (actif(AServiceA) && actif(AServiceB)) {
    ALesDeuxActifs = true;
    return true;
  }
  return ADefaut;
}

// ---- Grading periods of a date ----

void TRequetesServiceNotation::GetPeriodeDeNotationDeLaDate(Integer AGenre, TypePeriodeDeNotation& AInfos,
                                                            TDateTime ADate) {
  using PO = TypePeriodeNotationOfficielle;
  AInfos = TypePeriodeDeNotation{};
  if (ADate < FParametresAnnee->PremiereDate() || ADate >= FParametresAnnee->DerniereDate()) return;
  if (AGenre == 1) {
    AInfos.GenreNotation = TypeGenreNotation::Trimestrielle;
    AInfos.NotationTrimestrielle = ADate < FParametresAnnee->DateDebutPeriode(PO::PremierTrimestre)
                                       ? TypeNotationTrimestrielle::Trimestre1
                                   : ADate < FParametresAnnee->DateDebutPeriode(PO::SecondTrimestre)
                                       ? TypeNotationTrimestrielle::Trimestre2
                                       : TypeNotationTrimestrielle::Trimestre3;
  } else if (AGenre == 2) {
    AInfos.GenreNotation = TypeGenreNotation::Semestrielle;
    AInfos.NotationSemestrielle = ADate < FParametresAnnee->DateDebutPeriode(PO::PremierSemestre)
                                      ? TypeNotationSemestrielle::Semestre1
                                      : TypeNotationSemestrielle::Semestre2;
  }
}

bool TRequetesServiceNotation::GetPeriodeNotationDeLaDate(Cardinal& APeriode, Integer AGenre, TDateTime ADate) {
  TypePeriodeDeNotation infos;
  if (ADate.Valeur != 0) {
    GetPeriodeDeNotationDeLaDate(AGenre, infos, ADate);
    // A date outside the year has no rhythm: it must not find the periods without one.
    const Cardinal trouvee = infos.GenreNotation != TypeGenreNotation::Aucun ? FPeriodes->ChercherParInfos(infos) : 0;
    if (trouvee != 0) {
      APeriode = trouvee;
      return true;
    }
  }
  const TypePeriodeNotation* periode = ContenuSiExiste(*FPeriodes, APeriode);
  if (!periode) return false;
  const TypePeriodeDeNotation& propres = periode->InfosPeriodeNotation;
  infos = TypePeriodeDeNotation{};
  if (propres.GenreNotation == TypeGenreNotation::Trimestrielle && AGenre == 2) {
    infos.GenreNotation = TypeGenreNotation::Semestrielle;
    infos.NotationSemestrielle = propres.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3
                                     ? TypeNotationSemestrielle::Semestre2
                                     : TypeNotationSemestrielle::Semestre1;
  } else if (propres.GenreNotation == TypeGenreNotation::Semestrielle && AGenre == 1) {
    infos.GenreNotation = TypeGenreNotation::Trimestrielle;
    infos.NotationTrimestrielle = propres.NotationSemestrielle == TypeNotationSemestrielle::Semestre2
                                      ? TypeNotationTrimestrielle::Trimestre3
                                      : TypeNotationTrimestrielle::Trimestre1;
  } else if ((propres.GenreNotation == TypeGenreNotation::Trimestrielle && AGenre == 1) ||
             (propres.GenreNotation == TypeGenreNotation::Semestrielle && AGenre == 2)) {
    // Asked in its own kind: the period with its own infos.
    infos = propres;
  } else {
    return false;
  }
  const Cardinal trouvee = FPeriodes->ChercherParInfos(infos);
  if (trouvee == 0) return false;
  APeriode = trouvee;
  return true;
}

}  // namespace ql
