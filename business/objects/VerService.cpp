#include "business/objects/VerService.h"

#include <algorithm>
#include <set>

#include "business/rules/VerParcours.h"
#include "business/rules/VerPeriodeNotation.h"
#include "database/base/BaseXiVer.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Service.h"

namespace ql::VerService {

namespace {
TXiService* TableServices() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->XiService : nullptr;
}
Cardinal ServiceCourant() { return Parcours::NumeroCourant(TableServices()); }
bool LireService(Cardinal ANumero, TypeService& AService) {
  TXiService* t = TableServices();
  return t && ANumero != 0 && t->Lire(ANumero, AService);
}
bool EstMatiere(const TypeService& S) { return S.GenreService == TypeGenreService::GS_Matiere; }
Cardinal NumeroDIdent(Cardinal AIdent) {
  TXiService* t = TableServices();
  return t && AIdent != 0 ? t->NumeroDepuisIdent(AIdent) : 0;
}

// The subject-level class part of AClasse under the group subject-level service reached from a
// sub-subject class part N; 0 when there is none.
Cardinal ServiceMatiereDeLaPartie(Cardinal N) {
  TXiService* t = TableServices();
  TypeService s;
  if (!LireService(N, s) || EstMatiere(s) || s.NumeroClasse == 0 || s.NumeroGroupe == 0) return 0;
  const Cardinal sousServiceDeGroupe = NumeroDIdent(s.IdentServicePere);
  TypeService g;
  if (!LireService(sousServiceDeGroupe, g)) return 0;
  const Cardinal serviceDeGroupe = NumeroDIdent(g.IdentServicePere);
  if (serviceDeGroupe == 0) return 0;
  for (const Cardinal partie : t->ListeServicesFils(serviceDeGroupe))
    if (t->NumeroClasse(partie) == s.NumeroClasse) return partie;
  return 0;
}
// The service whose attachment counts for N: its subject-level class part, or the parent of a
// sub-subject service that is no class part, or N itself.
Cardinal ServiceDeRattachementLu(Cardinal N) {
  TypeService s;
  if (!LireService(N, s)) return 0;
  if (const Cardinal matiere = ServiceMatiereDeLaPartie(N); matiere != 0) return matiere;
  if (!EstMatiere(s) && !(s.NumeroClasse != 0 && s.NumeroGroupe != 0)) {
    const Cardinal pere = NumeroDIdent(s.IdentServicePere);
    if (pere != 0) return pere;
  }
  return N;
}
bool EstRattacheNumero(Cardinal N, Cardinal* AIdent, std::set<Cardinal>& AVus) {
  TXiService* t = TableServices();
  TypeService s;
  if (!LireService(N, s) || !AVus.insert(N).second) return false;
  if (s.NumeroGroupe != 0 && s.NumeroClasse == 0) {
    for (const Cardinal partie : t->ListeServicesFils(N))
      if (EstRattacheNumero(partie, nullptr, AVus)) return true;
    return false;
  }
  const Cardinal lu = ServiceDeRattachementLu(N);
  TypeService r;
  if (!LireService(lu, r)) return false;
  if (AIdent) *AIdent = r.IdentServiceRattachement;
  if (r.IdentServiceRattachement != 0) return true;
  for (const Cardinal partie : t->ListeServicesFils(lu)) {
    TypeService p;
    if (LireService(ServiceDeRattachementLu(partie), p) && p.IdentServiceRattachement != 0) {
      if (AIdent) *AIdent = p.IdentServiceRattachement;
      return true;
    }
  }
  return false;
}
bool EstRattacheNumero(Cardinal N, Cardinal* AIdent) {
  std::set<Cardinal> vus;
  return EstRattacheNumero(N, AIdent, vus);
}

void GenresNotation(Cardinal N, TypeEnsembleGenreNotation& AGenres, std::set<Cardinal>& AVus) {
  TBaseXiVer* b = GetBaseCourante();
  TypeService s;
  if (!b || !LireService(N, s) || !AVus.insert(N).second) return;
  if (s.NumeroClasse != 0) {
    AGenres.Include(b->XiClasse->GenreNotation(s.NumeroClasse));
    if (EstMatiere(s) && s.NumeroGroupe == 0)
      for (const Cardinal r : b->XiService->ListeParServiceRattachementGenreService(N)) GenresNotation(r, AGenres, AVus);
    return;
  }
  for (const Cardinal partie : b->XiService->ListeServicesFils(N)) GenresNotation(partie, AGenres, AVus);
}

bool EnseigneDansLaFamille(Cardinal N, Cardinal AProfesseur, std::set<Cardinal>& AVus) {
  TXiService* t = TableServices();
  TypeService s;
  if (!LireService(N, s) || !AVus.insert(N).second) return false;
  if (s.NumeroProfesseur == AProfesseur) return true;
  if (!EstMatiere(s)) return false;
  for (const Cardinal sous : t->ListeServicesSousMatiere(N))
    if (t->NumeroProfesseur(sous) == AProfesseur) return true;
  if (s.NumeroGroupe == 0)
    for (const Cardinal r : t->ListeParServiceRattachementGenreService(N))
      if (EnseigneDansLaFamille(r, AProfesseur, AVus)) return true;
  return false;
}
bool CompatibleAvecLeRythme(Cardinal N, TypeGenreNotation ARythme, std::set<Cardinal>& AVus) {
  TBaseXiVer* b = GetBaseCourante();
  TypeService s;
  if (!b || !LireService(N, s) || !AVus.insert(N).second) return false;
  if (s.NumeroClasse != 0) {
    if (b->XiClasse->GenreNotation(s.NumeroClasse) == ARythme) return true;
    if (EstMatiere(s) && s.NumeroGroupe == 0)
      for (const Cardinal r : b->XiService->ListeParServiceRattachementGenreService(N))
        if (CompatibleAvecLeRythme(r, ARythme, AVus)) return true;
    return false;
  }
  for (const Cardinal partie : b->XiService->ListeServicesFils(N))
    if (CompatibleAvecLeRythme(partie, ARythme, AVus)) return true;
  return false;
}
Integer Compter(bool (*AParcours)(TRappelParcours, void*)) {
  Integer n = 0;
  AParcours([](void* AData) {
    ++*static_cast<Integer*>(AData);
    return false;
  }, &n);
  return n;
}
}  // namespace

bool ServiceCourantCompatibleAvecLaPeriodeCourante() {
  const TypePeriodeNotationCalcul& choix = VerPeriodeNotation::PeriodeNotationCalculCourante();
  if (choix.ChoixNotation != TypeChoixNotation::NotationParDefaut) return true;
  std::set<Cardinal> vus;
  return CompatibleAvecLeRythme(ServiceCourant(), choix.InfosPeriodeNotation.GenreNotation, vus);
}

Integer NombreDeServicesDeLaMatiereCourante() { return Compter(&VerParcours::ParcourirServicesDeLaMatiere); }
Integer NombreDeServicesDuGroupeCourant() { return Compter(&VerParcours::ParcourirServicesDuGroupe); }
Integer NombreDeServicesDeLaClasseCourante(bool AAvecServicesDeGroupes) {
  Integer n = 0;
  VerParcours::ParcourirServicesDeLaClasse([](void* AData) {
    ++*static_cast<Integer*>(AData);
    return false;
  }, &n, AAvecServicesDeGroupes);
  return n;
}

bool AccederAuServiceDeRattachement() {
  TypeService s;
  if (!LireService(ServiceCourant(), s) || s.IdentServiceRattachement == 0) return true;
  const Cardinal cible = NumeroDIdent(s.IdentServiceRattachement);
  // A missing target leaves the cursor on the starting service.
  return cible != 0 && Parcours::Acceder(TableServices(), cible);
}

void AccederAuServiceMatiere() {
  if (const Cardinal matiere = ServiceMatiereDeLaPartie(ServiceCourant()); matiere != 0)
    Parcours::Acceder(TableServices(), matiere);
}

bool EstRattache(Cardinal* AIdent) {
  if (AIdent) *AIdent = 0;
  return EstRattacheNumero(ServiceCourant(), AIdent);
}

Cardinal IdentServiceDeRattachementEffectif() {
  Cardinal ident = 0;
  EstRattache(&ident);
  return ident;
}

Cardinal NumeroServiceDeRattachementEffectif() { return NumeroDIdent(IdentServiceDeRattachementEffectif()); }

bool AccederAuServiceDeRattachementEffectif() {
  const Cardinal n = NumeroServiceDeRattachementEffectif();
  return n != 0 && Parcours::Acceder(TableServices(), n);
}

Integer NombreDeServicesRattachesAuServiceCourant() {
  TXiService* t = TableServices();
  return t ? Integer(t->ListeParServiceRattachementGenreService(ServiceCourant()).size()) : 0;
}

Integer NombreDeServicesFilsRattaches() {
  TXiService* t = TableServices();
  TypeService s;
  const Cardinal n = ServiceCourant();
  if (!LireService(n, s) || !EstMatiere(s) || s.NumeroGroupe == 0 || s.NumeroClasse != 0) return 0;
  Integer total = 0;
  for (const Cardinal partie : t->ListeServicesFils(n))
    if (EstRattacheNumero(partie, nullptr)) ++total;
  return total;
}

bool ServiceCourantEstServicePrincipal() {
  TypeService s;
  if (!LireService(ServiceCourant(), s) || !EstMatiere(s)) return false;
  return s.NumeroGroupe == 0 || !EstRattache();
}

bool ServiceCourantEstFacultatif() {
  TypeService s;
  return LireService(ServiceCourant(), s) && EstMatiere(s) && s.IdentServiceRattachement == 0 && s.Facultatif;
}

TypeEnsembleGenreNotation EnsembleGenresNotationDuService(Cardinal ANumeroService) {
  TypeEnsembleGenreNotation genres;
  std::set<Cardinal> vus;
  GenresNotation(ANumeroService, genres, vus);
  return genres;
}

Integer NombreDeSousServicesDuService(Cardinal ANumeroService) {
  return Integer(GetTableauSousServicesDuService(ANumeroService).size());
}

std::vector<Cardinal> GetTableauSousServicesDuService(Cardinal ANumeroService) {
  TypeService s;
  if (!LireService(ANumeroService, s) || !EstMatiere(s)) return {};
  return TableServices()->ListeServicesSousMatiere(ANumeroService);
}

bool PourChaqueService(TRappelParcours ARappel, void* AData) {
  TXiService* t = TableServices();
  return t && Parcours::ParcourirNumeros(t->ListeNumerosArticles(), t, ARappel, AData);
}

bool PourChaqueServiceFils(TRappelParcours ARappel, void* AData) {
  TXiService* t = TableServices();
  return t && Parcours::ParcourirNumeros(t->ListeServicesFils(ServiceCourant()), t, ARappel, AData);
}

bool PourChaqueServiceDuGroupeCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b) return false;
  const Cardinal groupe = Parcours::NumeroCourant(b->XiGroupe);
  if (groupe == 0) return false;
  std::vector<Cardinal> services;
  for (const Cardinal n : b->XiService->SelectionParGroupe(groupe, true))
    if (b->XiService->NumeroClasse(n) == 0) services.push_back(n);
  TGardeCurseur garde(b->XiService);
  for (const Cardinal n : services) {
    if (!Parcours::Acceder(b->XiService, n)) continue;
    TGardeCurseur groupes(b->XiGroupe);
    if (ARappel(AData)) return true;
  }
  return false;
}

bool ProfesseurEnseigneDansLeServiceOuSesSousServices(Cardinal ANumeroProfesseur) {
  std::set<Cardinal> vus;
  return EnseigneDansLaFamille(ServiceCourant(), ANumeroProfesseur, vus);
}

bool ProfesseurEnseigneDansLeServiceCourant(Cardinal ANumeroProfesseur) {
  return ProfesseurEnseigneDansLeService(ANumeroProfesseur, ServiceCourant());
}

bool ProfesseurEnseigneDansLeService(Cardinal ANumeroProfesseur, Cardinal ANumeroService) {
  TXiService* t = TableServices();
  if (!t || ANumeroProfesseur == 0 || !t->ArticleExiste(ANumeroService)) return false;
  const std::vector<Cardinal> profs = t->EnsembleProfesseursDuService(ANumeroService);
  return std::find(profs.begin(), profs.end(), ANumeroProfesseur) != profs.end();
}

bool ServiceCourantEstEnCoEnseignement() {
  TXiService* t = TableServices();
  const Cardinal n = ServiceCourant();
  return t && t->ArticleExiste(n) && t->EstEnCoEnseignement(n);
}

namespace {
// The teachers of the current service's sub-subject services, ascending, each once.
std::vector<Cardinal> ProfesseursDesSousServices() {
  TXiService* t = TableServices();
  TypeService s;
  const Cardinal n = ServiceCourant();
  if (!LireService(n, s) || !EstMatiere(s)) return {};
  std::set<Cardinal> profs;
  for (const Cardinal sous : t->ListeServicesSousMatiere(n))
    if (const Cardinal p = t->NumeroProfesseur(sous); p != 0) profs.insert(p);
  return {profs.begin(), profs.end()};
}
}  // namespace

Cardinal PremierCoEnseignantDuServiceCourant() {
  TypeService s;
  if (!ServiceCourantEstEnCoEnseignement() || !LireService(ServiceCourant(), s)) return 0;
  for (const Cardinal p : ProfesseursDesSousServices())
    if (p != s.NumeroProfesseur) return p;
  return 0;
}

Integer NombreDeProfesseursDesSousServices() { return Integer(ProfesseursDesSousServices().size()); }

Integer NombreDeSousServicesDuProfesseur(Cardinal ANumeroProfesseur) {
  TXiService* t = TableServices();
  TypeService s;
  const Cardinal n = ServiceCourant();
  if (!LireService(n, s) || !EstMatiere(s)) return 0;
  Integer total = 0;
  for (const Cardinal sous : t->ListeServicesSousMatiere(n))
    if (t->NumeroProfesseur(sous) == ANumeroProfesseur) ++total;
  return total;
}

void GetEnsembleProfesseursDuServiceCourant(TypeEnsembleCardinal& AEnsemble, bool AAvecProfesseurDuService, bool AVider) {
  if (AVider) AEnsemble = TypeEnsembleCardinal();
  TypeService s;
  if (!LireService(ServiceCourant(), s)) return;
  if (!EstMatiere(s)) {
    if (s.NumeroProfesseur != 0) AEnsemble.Ajouter(s.NumeroProfesseur);
    return;
  }
  if (AAvecProfesseurDuService && s.NumeroProfesseur != 0) AEnsemble.Ajouter(s.NumeroProfesseur);
  if (!s.EstEnCoEnseignement) return;
  for (const Cardinal p : ProfesseursDesSousServices())
    if (AAvecProfesseurDuService || p != s.NumeroProfesseur) AEnsemble.Ajouter(p);
}

std::vector<Cardinal> GetTableauProfesseursDuService(Cardinal ANumeroService, bool AAvecProfesseurDuService) {
  TXiService* t = TableServices();
  if (!t || ANumeroService == 0 || !t->ArticleExiste(ANumeroService)) return {};
  TypeEnsembleCardinal profs;
  Parcours::AvecCurseurSur(t, ANumeroService, [&] {
    GetEnsembleProfesseursDuServiceCourant(profs, AAvecProfesseurDuService, true);
    return true;
  }, false);
  std::vector<Cardinal> tableau;
  for (const Cardinal p : profs) tableau.push_back(p);
  return tableau;
}

bool TousLesServicesOntLeMemeProfesseur() {
  TXiService* t = TableServices();
  if (!t) return true;
  Cardinal premier = 0;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    const Cardinal p = t->NumeroProfesseur(n);
    if (p == 0) continue;
    if (premier == 0) premier = p;
    else if (p != premier) return false;
  }
  return true;
}

bool AjouterServiceCourantALaListe(void* AListe) {
  if (const Cardinal n = ServiceCourant(); n != 0) static_cast<std::vector<Cardinal>*>(AListe)->push_back(n);
  return false;
}

bool AjouterProfesseurDuServiceCourant(void* AEnsemble) {
  TypeService s;
  if (LireService(ServiceCourant(), s) && s.NumeroProfesseur != 0)
    static_cast<TypeEnsembleCardinal*>(AEnsemble)->Ajouter(s.NumeroProfesseur);
  return false;
}

bool ProfesseurDuServiceCourantEst(void* AProfesseur) {
  TypeService s;
  return LireService(ServiceCourant(), s) && s.NumeroProfesseur == *static_cast<const Cardinal*>(AProfesseur);
}

}  // namespace ql::VerService
