#include "business/objects/VerRelationDevoirService.h"

#include <algorithm>
#include <set>
#include <vector>

#include "business/objects/VerNoteDEleve.h"
#include "business/objects/VerService.h"
#include "business/rules/VerPeriodeNotation.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "business/wrappers/TraitementsKel_Devoir.h"
#include "business/wrappers/TraitementsKel_RelationDevoirService.h"
#include "database/base/BaseXiVer.h"
#include "foundation/core/EnsembleCardinal.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_Service.h"

namespace ql::VerRelationDevoirService {

namespace {
TBaseXiVer* BaseRelations() { return GetBaseCourante(); }
bool LireRelation(Cardinal ANumero, TypeRelationDevoirService& ARelation) {
  TBaseXiVer* b = BaseRelations();
  return b && ANumero != 0 && b->XiRelationDevoirService->Lire(ANumero, ARelation);
}
bool LireRelationCourante(TypeRelationDevoirService& ARelation) {
  TBaseXiVer* b = BaseRelations();
  return b && LireRelation(Parcours::NumeroCourant(b->XiRelationDevoirService), ARelation);
}
std::vector<Cardinal> RelationsDuDevoir(Cardinal ADevoir) {
  TBaseXiVer* b = BaseRelations();
  return b && ADevoir != 0 ? b->XiRelationDevoirService->ListeParDevoir(ADevoir) : std::vector<Cardinal>();
}
bool Notee(Cardinal APeriode, Cardinal AService) {
  return BaseRelations()->RequetesServiceNotation->PeriodeActivePourLeService(APeriode, AService);
}
bool RelationSurLaPeriode(Cardinal APeriode, Cardinal AService) {
  TXiRelationDevoirService* t = BaseRelations()->XiRelationDevoirService;
  for (const Cardinal r : t->ListeParService(AService)) {
    TypeRelationDevoirService relation;
    if (t->Lire(r, relation) &&
        (relation.NumeroPeriodeNotationPrincipale == APeriode || relation.NumeroPeriodeNotationSecondaire == APeriode))
      return true;
  }
  return false;
}
// A link that goes round is followed once.
bool DevoirsSurLaPeriode(Cardinal APeriode, Cardinal AService, std::set<Cardinal>& AVus) {
  TXiService* t = BaseRelations()->XiService;
  TypeService s;
  if (AService == 0 || !t->Lire(AService, s) || !AVus.insert(AService).second) return false;
  if (s.NumeroClasse == 0) {
    for (const Cardinal partie : t->ListeServicesFils(AService))
      if (partie != AService && DevoirsSurLaPeriode(APeriode, partie, AVus)) return true;
    return false;
  }
  if (RelationSurLaPeriode(APeriode, AService)) return true;
  for (const Cardinal sous : t->ListeServicesSousMatiere(AService))
    if (DevoirsSurLaPeriode(APeriode, sous, AVus)) return true;
  for (const Cardinal rattache : t->ListeParServiceRattachementGenreService(AService))
    if (DevoirsSurLaPeriode(APeriode, rattache, AVus)) return true;
  return false;
}
TypeEnsembleCardinal& Ensemble(void* AData) { return *static_cast<TypeEnsembleCardinal*>(AData); }
}  // namespace

bool RelationDevoirServiceExiste(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  const Cardinal n = b && ANumeroDevoir != 0 && ANumeroService != 0
                         ? b->XiRelationDevoirService->ChercherParDevoirService(ANumeroDevoir, ANumeroService)
                         : 0;
  return n != 0 && Parcours::Acceder(b->XiRelationDevoirService, n);
}

Cardinal PeriodePrincipaleDuDevoirPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  TypeRelationDevoirService r;
  if (!b || ANumeroDevoir == 0 || ANumeroService == 0 ||
      !LireRelation(b->XiRelationDevoirService->ChercherParDevoirService(ANumeroDevoir, ANumeroService), r))
    return 0;
  return r.NumeroPeriodeNotationPrincipale;
}

bool AccederAuServiceDuDevoirCourant() {
  TBaseXiVer* b = BaseRelations();
  if (!b) return false;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) && b->XiService->ArticleExiste(r.NumeroService))
      return Parcours::Acceder(b->XiService, r.NumeroService);
  }
  return false;
}

bool AccederALaRelationDuDevoirPourLaClasse(Cardinal ANumeroClasse) {
  TBaseXiVer* b = BaseRelations();
  if (!b || ANumeroClasse == 0) return false;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) && b->XiService->ArticleExiste(r.NumeroService) &&
        b->XiService->NumeroClasse(r.NumeroService) == ANumeroClasse)
      return Parcours::Acceder(b->XiRelationDevoirService, n);
  }
  return false;
}

bool PeriodesDuDevoirCourantNoteesPourLeServiceCourant() {
  TBaseXiVer* b = BaseRelations();
  if (!b) return false;
  const Cardinal service = Parcours::NumeroCourant(b->XiService);
  std::set<Cardinal> periodes;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (!LireRelation(n, r)) continue;
    if (r.NumeroPeriodeNotationPrincipale != 0) periodes.insert(r.NumeroPeriodeNotationPrincipale);
    if (r.NumeroPeriodeNotationSecondaire != 0) periodes.insert(r.NumeroPeriodeNotationSecondaire);
  }
  if (periodes.empty() || service == 0) return false;
  for (const Cardinal p : periodes)
    if (!Notee(p, service)) return false;
  return true;
}

bool PeriodesDuDevoirNoteesPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  if (!BaseRelations() || ANumeroService == 0) return false;
  for (const Cardinal n : RelationsDuDevoir(ANumeroDevoir)) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) &&
        (!Notee(r.NumeroPeriodeNotationPrincipale, ANumeroService) ||
         !Notee(r.NumeroPeriodeNotationSecondaire, ANumeroService)))
      return false;
  }
  return true;
}

bool ServiceADesDevoirsSurLaPeriode(Cardinal ANumeroPeriode, Cardinal ANumeroService) {
  if (!BaseRelations() || ANumeroPeriode == 0) return false;
  std::set<Cardinal> vus;
  return DevoirsSurLaPeriode(ANumeroPeriode, ANumeroService, vus);
}

bool ServiceCourantADesDevoirsSurLaPeriodeCourante() {
  TBaseXiVer* b = BaseRelations();
  return b && ServiceADesDevoirsSurLaPeriode(Parcours::NumeroCourant(b->XiPeriodeNotation),
                                             Parcours::NumeroCourant(b->XiService));
}

bool ServiceADesDevoirsSurUnePeriodeCloturee(Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  if (!b || ANumeroService == 0) return false;
  for (const Cardinal p : b->XiPeriodeNotation->ListeNumerosArticles())
    if (ServiceADesDevoirsSurLaPeriode(p, ANumeroService) &&
        b->RequetesServiceNotation->NotesClotureesPourLeService(p, ANumeroService))
      return true;
  return false;
}

bool ServiceCourantADesDevoirsSurPeriodeCloturee() {
  TBaseXiVer* b = BaseRelations();
  const Cardinal service = b ? Parcours::NumeroCourant(b->XiService) : 0;
  return service != 0 && b->RequetesServiceNotation->ServiceADesDevoirsEnPeriodeCloturee(service);
}

bool PourChaqueRelation(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseRelations();
  return b && Parcours::ParcourirNumeros(b->XiRelationDevoirService->ListeNumerosArticles(),
                                         b->XiRelationDevoirService, ARappel, AData);
}

bool AjouterPeriodesDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (!LireRelationCourante(r)) return false;
  Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  if (r.NumeroPeriodeNotationSecondaire != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterPeriodePrincipaleDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r)) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  return false;
}
bool AjouterPeriodeSecondaireDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r) && r.NumeroPeriodeNotationSecondaire != 0)
    Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterPeriodesNonNullesDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (!LireRelationCourante(r)) return false;
  if (r.NumeroPeriodeNotationPrincipale != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  if (r.NumeroPeriodeNotationSecondaire != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterIdentDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r)) Ensemble(AData).Ajouter(r.Ident);
  return false;
}
bool RelationCouranteSurPeriodeCloturee(void*) {
  TBaseXiVer* b = BaseRelations();
  const Cardinal n = b ? Parcours::NumeroCourant(b->XiRelationDevoirService) : 0;
  return n != 0 && b->RequetesServiceNotation->DevoirServiceEnPeriodeCloturee(n);
}

}  // namespace ql::VerRelationDevoirService

namespace ql::VerRelationDevoirService {

namespace {
// Shared by nested walks so that one assignment is visited once; emptied by the outermost walk
// when it starts and ends (unless repeats are asked for).
std::set<Cardinal> DevoirsDejaParcourus;
Integer ImbricationParcoursDevoirs = 0;

struct TParcoursDevoirs {
  TRappelParcours Rappel;
  void* Data;
  bool AvecSousServices, AvecServicesRattaches, AvecDoublons, SansPeriodesCloturees, SurLaPeriodeCourante;
  const std::vector<Cardinal>& Professeurs;
  std::set<Cardinal> ServicesVus;
};

bool EstDesProfesseurs(Cardinal AProfesseur, const std::vector<Cardinal>& AProfesseurs) {
  return AProfesseur != 0 && std::find(AProfesseurs.begin(), AProfesseurs.end(), AProfesseur) != AProfesseurs.end();
}
// The teacher filter: the service's teacher or its first co-teacher (a sub-subject service's
// parent's), with the service cursor on AService.
bool ServiceDesProfesseurs(const TypeService& AService, const std::vector<Cardinal>& AProfesseurs) {
  if (AProfesseurs.empty() || EstDesProfesseurs(AService.NumeroProfesseur, AProfesseurs)) return true;
  TXiService* t = BaseRelations()->XiService;
  if (AService.GenreService == TypeGenreService::GS_Matiere)
    return EstDesProfesseurs(VerService::PremierCoEnseignantDuServiceCourant(), AProfesseurs);
  const Cardinal pere = AService.IdentServicePere != 0 ? t->NumeroDepuisIdent(AService.IdentServicePere) : 0;
  TypeService p;
  if (pere == 0 || !t->Lire(pere, p)) return false;
  if (EstDesProfesseurs(p.NumeroProfesseur, AProfesseurs)) return true;
  TGardeCurseur garde(t);
  Parcours::Acceder(t, pere);
  return EstDesProfesseurs(VerService::PremierCoEnseignantDuServiceCourant(), AProfesseurs);
}

bool ParcourirDevoirsDuService(Cardinal AService, TParcoursDevoirs& P);
bool ParcourirDevoirsDesServices(const std::vector<Cardinal>& AServices, Cardinal AExclu, TParcoursDevoirs& P) {
  for (const Cardinal s : AServices)
    if (s != AExclu && ParcourirDevoirsDuService(s, P)) return true;
  return false;
}
bool ParcourirDevoirsDuService(Cardinal AService, TParcoursDevoirs& P) {
  TBaseXiVer* b = BaseRelations();
  TXiService* t = b->XiService;
  TypeService s;
  if (!t->Lire(AService, s) || !P.ServicesVus.insert(AService).second) return false;
  Parcours::Acceder(t, AService);
  if (s.NumeroClasse == 0) return ParcourirDevoirsDesServices(t->ListeServicesFils(AService), AService, P);
  if (ServiceDesProfesseurs(s, P.Professeurs)) {
    std::vector<std::pair<Cardinal, Cardinal>> relations;  // (assignment, relation)
    for (const Cardinal r : b->XiRelationDevoirService->ListeParService(AService))
      relations.emplace_back(OutilsTables::Champ(*b->XiRelationDevoirService, r, &TypeRelationDevoirService::NumeroDevoir), r);
    std::sort(relations.begin(), relations.end());
    for (const auto& [devoir, relation] : relations) {
      TypeRelationDevoirService r;
      if (!LireRelation(relation, r) || !Parcours::Acceder(b->XiRelationDevoirService, relation) ||
          !Parcours::Acceder(b->XiDevoir, devoir))
        continue;
      Cardinal classe = s.NumeroClasse;
      if (P.SurLaPeriodeCourante && !VerPeriodeNotation::DevoirCourantDansPeriodeCourante(&classe)) continue;
      if (P.SansPeriodesCloturees &&
          (b->XiRelationPeriodeNotationClasse->NoteCloturee(r.NumeroPeriodeNotationPrincipale, classe) ||
           b->XiRelationPeriodeNotationClasse->NoteCloturee(r.NumeroPeriodeNotationSecondaire, classe)))
        continue;
      if (!P.AvecDoublons && !DevoirsDejaParcourus.insert(devoir).second) continue;
      Parcours::Acceder(t, AService);  // a callback's own walk may have moved it
      if (P.Rappel(P.Data)) return true;
    }
  }
  if (s.GenreService != TypeGenreService::GS_Matiere) return false;
  if (P.AvecSousServices && ParcourirDevoirsDesServices(t->ListeServicesSousMatiere(AService), AService, P)) return true;
  return P.AvecServicesRattaches &&
         ParcourirDevoirsDesServices(t->ListeParServiceRattachementGenreService(AService), AService, P);
}

template <typename F>
Integer CompterDevoirsDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches, bool ASansPeriodesCloturees,
                                       bool ASurLaPeriodeCourante, const std::vector<Cardinal>& AProfesseurs, F ATest) {
  struct TCompte {
    F Test;
    Integer Nombre;
  } compte{ATest, 0};
  PourChaqueDevoirDuServiceCourantDesProfesseurs(
      [](void* AData) {
        auto& c = *static_cast<TCompte*>(AData);
        if (c.Test()) ++c.Nombre;
        return false;
      },
      &compte, AAvecSousServices, AAvecServicesRattaches, false, ASansPeriodesCloturees, ASurLaPeriodeCourante,
      AProfesseurs);
  return compte.Nombre;
}
Integer CompterPourLEleve(bool AAvecSousServices, bool AAvecServicesRattaches, bool (*ATest)()) {
  return CompterDevoirsDuServiceCourant(AAvecSousServices, AAvecServicesRattaches, false, false, {}, ATest);
}
}  // namespace

bool PourChaqueDevoirDuServiceCourantDesProfesseurs(TRappelParcours ARappel, void* AData, bool AAvecSousServices,
                                                    bool AAvecServicesRattaches, bool AAvecDoublons,
                                                    bool ASansPeriodesCloturees, bool ADevoirSurLaPeriodeCourante,
                                                    const std::vector<Cardinal>& AProfesseurs) {
  TBaseXiVer* b = BaseRelations();
  if (!b) return false;
  const Cardinal service = Parcours::NumeroCourant(b->XiService);
  if (!AAvecDoublons && ImbricationParcoursDevoirs == 0) DevoirsDejaParcourus.clear();
  struct TSortie {
    bool AvecDoublons;
    ~TSortie() {
      if (--ImbricationParcoursDevoirs == 0 && !AvecDoublons) DevoirsDejaParcourus.clear();
    }
  };
  TGardeCurseur gardeServices(b->XiService);
  TGardeCurseur gardeRelations(b->XiRelationDevoirService);
  TGardeCurseur gardeDevoirs(b->XiDevoir);
  ++ImbricationParcoursDevoirs;
  const TSortie sortie{AAvecDoublons};
  TParcoursDevoirs p{ARappel, AData, AAvecSousServices, AAvecServicesRattaches, AAvecDoublons, ASansPeriodesCloturees,
                     ADevoirSurLaPeriodeCourante, AProfesseurs, {}};
  return service != 0 && ParcourirDevoirsDuService(service, p);
}

void DeplacerDevoirVersLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  TypeService cible;
  if (!b || !b->XiDevoir->ArticleExiste(ANumeroDevoir) || !b->XiService->Lire(ANumeroService, cible) ||
      b->RequetesServiceNotation->EtatVerrouillageDevoir(ANumeroDevoir) != 0)
    return;
  TGardeCurseur gardeDevoirs(b->XiDevoir);
  TGardeCurseur gardeServices(b->XiService);
  TGardeCurseur gardeRelations(b->XiRelationDevoirService);
  Parcours::Acceder(b->XiDevoir, ANumeroDevoir);
  if (VerUtilisateurConnecte::UnAutreProfesseurEstConnecte() &&
      (!Parcours::Acceder(b->XiService, b->XiDevoir->NumeroService(ANumeroDevoir)) ||
       !VerService::ProfesseurEnseigneDansLeServiceCourant(VerUtilisateurConnecte::GetNumeroUtilisateurConnecte())))
    return;
  Parcours::Acceder(b->XiService, ANumeroService);
  if (!PeriodesDuDevoirCourantNoteesPourLeServiceCourant()) return;
  TraitementsKel_Devoir::ModifierServiceDevoir(ANumeroDevoir, ANumeroService);
  for (const Cardinal n : RelationsDuDevoir(ANumeroDevoir)) {
    TypeRelationDevoirService r;
    if (!LireRelation(n, r) || !Parcours::Acceder(b->XiRelationDevoirService, n)) continue;
    if (!VerPeriodeNotation::DevoirCourantDansPeriodeCourante(nullptr)) continue;
    if (cible.NumeroGroupe == 0) {
      TraitementsKel_RelationDevoirService::ModifierServiceDeLaRelationCourante(ANumeroService);
      continue;
    }
    const Cardinal classe = b->XiService->ArticleExiste(r.NumeroService) ? b->XiService->NumeroClasse(r.NumeroService) : 0;
    for (const Cardinal partie : b->XiService->ListeServicesFils(ANumeroService))
      if (partie != ANumeroService && classe != 0 && b->XiService->NumeroClasse(partie) == classe) {
        TraitementsKel_RelationDevoirService::ModifierServiceDeLaRelationCourante(partie);
        break;
      }
  }
}

bool ServiceCourantAUnDevoir() {
  return PourChaqueDevoirDuServiceCourantDesProfesseurs([](void*) { return true; }, nullptr, true, false, false, false,
                                                        false, {});
}
Integer NombreDeDevoirsDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches,
                                        bool ASansPeriodesCloturees, const std::vector<Cardinal>& AProfesseurs) {
  return CompterDevoirsDuServiceCourant(AAvecSousServices, AAvecServicesRattaches, ASansPeriodesCloturees, false,
                                        AProfesseurs, [] { return true; });
}
Integer NombreDeDevoirsNotesDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantANoteDansDevoirCourant);
}
Integer NombreDeDevoirsAvecNoteDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantANoteChiffreeDansDevoirCourant);
}
Integer NombreDeDevoirsAbsentDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantAbsentAuDevoirCourant);
}
Integer NombreDeDevoirsDispenseDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantDispenseDuDevoirCourant);
}
Integer NombreDeDevoirsNonNoteDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantNonNoteAuDevoirCourant);
}
Integer NombreDeDevoirsInapteDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantInapteAuDevoirCourant);
}
Integer NombreDeDevoirsNonRenduDuServiceCourant(bool S, bool R) {
  return CompterPourLEleve(S, R, &VerNoteDEleve::EleveCourantNonRenduAuDevoirCourant);
}

}  // namespace ql::VerRelationDevoirService
