#include "business/objects/VerDevoir.h"

#include <algorithm>
#include <set>

#include "business/rules/VerParcours.h"
#include "business/rules/VerPeriodeNotation.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "business/wrappers/TraitementsKel_Devoir.h"
#include "business/wrappers/TraitementsKel_RelationDevoirService.h"
#include "database/base/BaseXiVer.h"
#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_CalculMoyenne.h"
#include "queries/data/Requetes_Devoir.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

namespace VerDevoir {
namespace {
TBaseXiVer* BaseDevoirs() { return GetBaseCourante(); }
TXiDevoir* TableDevoirs() {
  TBaseXiVer* b = BaseDevoirs();
  return b ? b->XiDevoir : nullptr;
}
Cardinal DevoirCourant() { return Parcours::NumeroCourant(TableDevoirs()); }
bool LireDevoir(Cardinal ANumero, TypeDevoir& ADevoir) {
  TXiDevoir* t = TableDevoirs();
  return t && ANumero != 0 && t->Lire(ANumero, ADevoir);
}
String TexteBareme(const TypeDevoir& D) { return u"/" + NoteEnChaineSelonDecimales(D.Bareme, false); }
String TexteDateCreation(const TypeDevoir& D) {
  if (Int64(D.DateCreation.Valeur) <= 0) return String();
  return FormatDateTime(u"dd/mm/yy à hh:nn", D.DateCreation);
}
bool Extraire(bool AExtraire, ByteBool TypeDevoir::*AChamp) {
  TXiDevoir* t = TableDevoirs();
  const Cardinal n = DevoirCourant();
  TypeDevoir d;
  if (!LireDevoir(n, d)) return false;
  d.*AChamp = AExtraire;
  return t->Modifier(n, d);
}
// The assignments of the services, each once, ascending.
std::vector<Cardinal> DevoirsDesServices(const std::vector<Cardinal>& AServices, Byte AOptions) {
  TBaseXiVer* b = BaseDevoirs();
  std::set<Cardinal> devoirs;
  if (!b) return {};
  for (const Cardinal s : AServices) {
    if (!b->XiService->ArticleExiste(s)) continue;
    std::vector<Cardinal> duService;
    b->RequetesDevoir->ListeDevoirsDuService(s, AOptions, duService);
    devoirs.insert(duService.begin(), duService.end());
  }
  return {devoirs.begin(), devoirs.end()};
}
bool AjouterServiceCourant(void* AListe) {
  static_cast<std::vector<Cardinal>*>(AListe)->push_back(Parcours::NumeroCourant(BaseDevoirs()->XiService));
  return false;
}
std::vector<Cardinal> ServicesDuProfesseur(Cardinal AProfesseur) {
  TBaseXiVer* b = BaseDevoirs();
  return b && AProfesseur != 0 ? b->XiService->ListeParProfesseur(AProfesseur) : std::vector<Cardinal>();
}
std::vector<Cardinal> DevoirsDuProfesseur(Cardinal AProfesseur) {
  return DevoirsDesServices(ServicesDuProfesseur(AProfesseur), 0);
}
bool Parcourir(const std::vector<Cardinal>& ADevoirs, TRappelParcours ARappel, void* AData) {
  TXiDevoir* t = TableDevoirs();
  return t && Parcours::ParcourirNumeros(ADevoirs, t, ARappel, AData);
}
// The grades of the current assignment in a mark array, coefficient 1 and the default scale.
TypeTableauDeNotes NotesDuDevoirCourant(const TRequetesCalculMoyenne& ACalcul) {
  TBaseXiVer* b = BaseDevoirs();
  TypeTableauDeNotes tableau;
  const Cardinal devoir = DevoirCourant();
  if (!b || devoir == 0) return tableau;
  for (const Cardinal n : b->XiNoteDEleve->ListeParDevoir(devoir)) {
    TypeNoteDEleve note;
    if (b->XiNoteDEleve->Lire(n, note))
      ACalcul.AjouterNote(note.Note, 256, false, false, false, ACalcul.GetBaremeParDefaut(), false, tableau);
  }
  return tableau;
}
template <typename F>
TypeNote StatistiqueDuDevoirCourant(F&& AStatistique) {
  TBaseXiVer* b = BaseDevoirs();
  if (!b) return NoteVide;
  const TRequetesCalculMoyenne& calcul = *b->RequetesCalculMoyenne;
  return AStatistique(calcul, NotesDuDevoirCourant(calcul));
}
TDateTime DerniereDateDesDevoirs(const std::vector<Cardinal>& ADevoirs, TDateTime ALimite) {
  TXiDevoir* t = TableDevoirs();
  TDateTime derniere;
  for (const Cardinal n : ADevoirs) {
    const TDateTime date = t->DateDevoir(n);
    if (date > derniere && date <= ALimite) derniere = date;
  }
  return derniere;
}
}  // namespace

bool ChercherDevoirParIdent(Cardinal AIdent) {
  TXiDevoir* t = TableDevoirs();
  const Cardinal n = t && AIdent != 0 ? t->NumeroDepuisIdent(AIdent) : 0;
  return n != 0 && Parcours::Acceder(t, n);
}

bool RattacherDevoirAuServiceCourant(void* ANumeroDevoir) {
  TBaseXiVer* b = BaseDevoirs();
  const Cardinal devoir = *static_cast<const Cardinal*>(ANumeroDevoir);
  const Cardinal service = b ? Parcours::NumeroCourant(b->XiService) : 0;
  if (service == 0 || devoir == 0 || b->XiRelationDevoirService->ChercherParDevoirService(devoir, service) != 0)
    return false;
  if (TDevoir::LieAuUnServiceFilsDuServiceNumero(devoir, service)) {
    TraitementsKel_Devoir::ModifierServiceDevoir(devoir, service);
    return false;
  }
  TGardeCurseur garde(b->XiRelationDevoirService);
  const Cardinal classe = b->XiService->NumeroClasse(service);
  const Cardinal periode = classe != 0 && b->XiClasse->ArticleExiste(classe)
                               ? VerPeriodeNotation::NumeroPeriodeNotationCouranteDuGenre(b->XiClasse->GenreNotation(classe))
                               : 0;
  TraitementsKel_RelationDevoirService::AffecterDevoirAuServiceSansErreur(devoir, service, periode, 0);
  return false;
}

void AnnulerModificationClientDevoirCourant() {
  if (DevoirCourantModifieDansQuillary()) TraitementsKel_Devoir::ModifierModificationClientDevoirCourant(false);
}

bool ReparerServicesDuDevoirCourant(void* AAnnulerModificationClient) {
  TBaseXiVer* b = BaseDevoirs();
  Cardinal devoir = DevoirCourant();
  TypeDevoir d;
  if (!b || !LireDevoir(devoir, d)) return false;
  std::vector<Cardinal> lies = b->XiRelationDevoirService->ListeServicesDuDevoir(devoir);
  std::erase_if(lies, [b](Cardinal S) { return !b->XiService->ArticleExiste(S); });
  if (lies.empty()) {
    TraitementsKel_Devoir::SupprimerDevoirCourant();
    return false;
  }
  if (!b->XiService->ArticleExiste(d.NumeroService)) {
    TypeService premier;
    b->XiService->Lire(lies.front(), premier);
    const Cardinal pere = premier.IdentServicePere != 0 ? b->XiService->NumeroDepuisIdent(premier.IdentServicePere) : 0;
    TraitementsKel_Devoir::ModifierServiceDevoir(devoir, premier.NumeroGroupe != 0 && pere != 0 ? pere : lies.front());
  }
  const Cardinal principal = b->XiDevoir->NumeroService(devoir);
  TGardeCurseur garde(b->XiService);
  if (Parcours::Acceder(b->XiService, principal)) {
    if (b->XiService->NumeroClasse(principal) != 0)
      RattacherDevoirAuServiceCourant(&devoir);
    else
      VerParcours::ParcourirServicesFils(&RattacherDevoirAuServiceCourant, &devoir);
  }
  if (*static_cast<const bool*>(AAnnulerModificationClient)) AnnulerModificationClientDevoirCourant();
  return false;
}

bool ReparerServicesDesDevoirs(bool AAnnulerModificationClient) {
  return ParcourirDevoirs(&ReparerServicesDuDevoirCourant, &AAnnulerModificationClient);
}

void CumulerDevoirDansRelationProfMetaMatiere(Cardinal ANumeroDevoir) {
  TBaseXiVer* b = BaseDevoirs();
  TypeDevoir d;
  if (!b || !LireDevoir(ANumeroDevoir, d) || !EstNoteChiffree(d.Moyenne)) return;
  Cardinal service = 0;
  const Cardinal n = b->RequetesServiceNotation->GetRelationProfMetaMatiereDuDevoir(ANumeroDevoir, service);
  TypeRelationProfMetaMatiere r;
  if (n == 0 || !b->XiRelationProfMetaMatiere->Lire(n, r)) return;
  r.Moyennes = AdditionnerValeursNotes(r.Moyennes, MultiplierNotes(d.Moyenne, d.Coefficient));
  r.EcartsSup = AdditionnerValeursNotes(r.EcartsSup, MultiplierNotes(d.EcartSup, d.Coefficient));
  r.EcartsInf = AdditionnerValeursNotes(r.EcartsInf, MultiplierNotes(d.EcartInf, d.Coefficient));
  r.Coefficients = AdditionnerValeursNotes(r.Coefficients, d.Coefficient);
  b->XiRelationProfMetaMatiere->Modifier(n, r);
}

void CumulerDevoirsDuProfesseur(Cardinal ANumeroProfesseur) {
  for (const Cardinal d : DevoirsDuProfesseur(ANumeroProfesseur)) CumulerDevoirDansRelationProfMetaMatiere(d);
}

bool ExtraireDevoirCourantDansListe(bool AExtraire) { return Extraire(AExtraire, &TypeDevoir::EstExtraitListe); }
bool ExtraireDevoirCourantDansPeriode(bool AExtraire) { return Extraire(AExtraire, &TypeDevoir::EstExtraitPeriode); }
bool ExtraireDevoirCourant(void*) {
  ExtraireDevoirCourantDansListe(true);
  return false;
}
bool RetirerDevoirCourantDeLaListe(void*) {
  ExtraireDevoirCourantDansListe(false);
  return false;
}
bool ActualiserExtractionPeriodeDevoirCourant(void*) {
  ExtraireDevoirCourantDansPeriode(VerPeriodeNotation::DevoirCourantDansPeriodeCourante(nullptr));
  return false;
}
bool ActualiserExtractionPeriodeDesDevoirs() { return ParcourirDevoirs(&ActualiserExtractionPeriodeDevoirCourant, nullptr); }

bool DevoirCourantVerrouilleOuClos() {
  TypeDevoir d;
  if (!LireDevoir(DevoirCourant(), d)) return false;
  return d.Verrouille || TDevoir::NotationClotureePourLeDevoirNumero(DevoirCourant());
}
bool DevoirCourantModifieDansQuillary() { return TDevoir::DevoirNumeroModifieDansQuillary(DevoirCourant()); }
String StrBaremeDevoirCourant() { return TDevoir::StrBareme(DevoirCourant()); }
String StrDateCreationDevoirCourant() { return TDevoir::StrDateCreation(DevoirCourant()); }

TypeNote NoteMaximaleDuDevoirCourant() {
  return StatistiqueDuDevoirCourant(
      [](const TRequetesCalculMoyenne& C, const TypeTableauDeNotes& T) { return C.GetNoteMaximale(T); });
}
TypeNote NoteMinimaleDuDevoirCourant() {
  return StatistiqueDuDevoirCourant(
      [](const TRequetesCalculMoyenne& C, const TypeTableauDeNotes& T) { return C.GetNoteMinimale(T); });
}
TypeNote NoteMedianeDuDevoirCourant() {
  return StatistiqueDuDevoirCourant(
      [](const TRequetesCalculMoyenne& C, const TypeTableauDeNotes& T) { return C.CalculerMediane(T); });
}

bool ParcourirDevoirsDesServicesDeLaClasseCourante(TRappelParcours ARappel, void* AData, bool AAvecSousServices) {
  if (!BaseDevoirs()) return false;
  std::vector<Cardinal> services;
  VerParcours::ParcourirServicesDeLaClasse(&AjouterServiceCourant, &services, true);
  return Parcourir(DevoirsDesServices(services, AAvecSousServices ? Requetes_Devoir::AvecSousServices : 0), ARappel,
                   AData);
}
bool ParcourirDevoirsDesServicesDuGroupeCourant(TRappelParcours ARappel, void* AData) {
  if (!BaseDevoirs()) return false;
  std::vector<Cardinal> services;
  VerParcours::ParcourirServicesDuGroupe(&AjouterServiceCourant, &services);
  return Parcourir(DevoirsDesServices(services, 0), ARappel, AData);
}
bool ParcourirDevoirsDuProfesseurCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseDevoirs();
  return b && Parcourir(DevoirsDuProfesseur(Parcours::NumeroCourant(b->XiProfesseur)), ARappel, AData);
}
bool ParcourirDevoirs(TRappelParcours ARappel, void* AData) {
  TXiDevoir* t = TableDevoirs();
  return t && Parcourir(t->ListeNumerosArticles(), ARappel, AData);
}
bool ParcourirDevoirsDeLaPeriode(TRappelParcours ARappel, void* AData) {
  TXiDevoir* t = TableDevoirs();
  if (!t) return false;
  std::vector<Cardinal> deLaPeriode = TDevoir::ListeDevoirsDeLaPeriodeActive();
  // The extracted ones of the list first, each group in the table's order.
  std::stable_partition(deLaPeriode.begin(), deLaPeriode.end(), [t](Cardinal N) {
    return bool(OutilsTables::Champ(*t, N, &TypeDevoir::EstExtraitListe));
  });
  return Parcourir(deLaPeriode, ARappel, AData);
}

Integer NombreDevoirsDuProfesseurCourant() {
  TBaseXiVer* b = BaseDevoirs();
  return b ? NombreDevoirsDuProfesseur(Parcours::NumeroCourant(b->XiProfesseur)) : 0;
}
Integer NombreDevoirsDuProfesseur(Cardinal ANumeroProfesseur) {
  TBaseXiVer* b = BaseDevoirs();
  if (!b || ANumeroProfesseur == 0 || !b->XiProfesseur->ArticleExiste(ANumeroProfesseur)) return 0;
  return Integer(DevoirsDuProfesseur(ANumeroProfesseur).size());
}
bool DevoirDuProfesseurCourant(Cardinal ANumeroDevoir) {
  TBaseXiVer* b = BaseDevoirs();
  if (!b || ANumeroDevoir == 0) return false;
  const std::vector<Cardinal> devoirs = DevoirsDuProfesseur(Parcours::NumeroCourant(b->XiProfesseur));
  return std::binary_search(devoirs.begin(), devoirs.end(), ANumeroDevoir);
}

bool DevoirCourantModifiableParLUtilisateur() {
  if (VerUtilisateurConnecte::LUtilisateurEstLeProprietaireSansPersonnel()) return true;
  const Cardinal devoir = DevoirCourant();
  if (devoir == 0) return false;
  const std::vector<Cardinal> devoirs = DevoirsDuProfesseur(VerUtilisateurConnecte::GetNumeroUtilisateurConnecte());
  return std::binary_search(devoirs.begin(), devoirs.end(), devoir);
}

bool UtilisateurEstProfPrincipalDuDevoirCourant() {
  TBaseXiVer* b = BaseDevoirs();
  const Cardinal devoir = DevoirCourant();
  if (!b || devoir == 0) return false;
  std::set<Cardinal> classes;
  for (const Cardinal s : b->XiRelationDevoirService->ListeServicesDuDevoir(devoir))
    if (b->XiService->ArticleExiste(s) && b->XiService->NumeroClasse(s) != 0) classes.insert(b->XiService->NumeroClasse(s));
  const Cardinal connecte = VerUtilisateurConnecte::GetNumeroUtilisateurConnecte();
  for (const Cardinal c : classes)
    if (b->XiClasse->EstProfPrincipal(c, connecte, 0)) return true;
  return false;
}

TDateTime DerniereDateDevoirDeLaClasse(Cardinal ANumeroClasse, TDateTime ADateLimite) {
  TBaseXiVer* b = BaseDevoirs();
  if (!b || ANumeroClasse == 0 || !b->XiClasse->ArticleExiste(ANumeroClasse)) return TDateTime();
  std::vector<Cardinal> services;
  VerParcours::ParcourirServicesDeLaClasseNumero(ANumeroClasse, &AjouterServiceCourant, &services, true);
  return DerniereDateDesDevoirs(DevoirsDesServices(services, 0), ADateLimite);
}
TDateTime DerniereDateDevoirDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite) {
  TBaseXiVer* b = BaseDevoirs();
  if (!b || ANumeroGroupe == 0) return TDateTime();
  std::vector<Cardinal> services;
  for (const Cardinal s : b->XiService->ListeNumerosArticles())
    if (OutilsTables::Champ(*b->XiService, s, &TypeService::NumeroGroupe) == ANumeroGroupe) services.push_back(s);
  return DerniereDateDesDevoirs(DevoirsDesServices(services, 0), ADateLimite);
}
TDateTime PremiereDateDevoir() {
  TXiDevoir* t = TableDevoirs();
  TDateTime premiere(TresGrandeDate);
  if (!t) return premiere;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    const TDateTime date = t->DateDevoir(n);
    if (date < premiere && date.Valeur >= 0) premiere = date;
  }
  return premiere;
}
TDateTime DerniereDateDevoir() {
  TXiDevoir* t = TableDevoirs();
  return t ? DerniereDateDesDevoirs(t->ListeNumerosArticles(), TDateTime(TresGrandeDate)) : TDateTime();
}

void RepartirTriplets(const std::vector<std::array<Cardinal, 3>>& ATriplets, std::size_t ACount,
                      std::vector<Cardinal>& AListe1, std::vector<Cardinal>& AListe2, std::vector<Cardinal>& AListe3) {
  AListe1.clear();
  AListe2.clear();
  AListe3.clear();
  for (std::size_t i = 0; i < ACount && i < ATriplets.size(); ++i) {
    AListe1.push_back(ATriplets[i][0]);
    AListe2.push_back(ATriplets[i][1]);
    AListe3.push_back(ATriplets[i][2]);
  }
}

}  // namespace VerDevoir

bool TDevoir::NotationClotureePourLeDevoirNumero(Cardinal ANumero) {
  TBaseXiVer* b = VerDevoir::BaseDevoirs();
  if (!b || ANumero == 0) return false;
  for (const Cardinal n : b->XiRelationDevoirService->ListeParDevoir(ANumero)) {
    TypeRelationDevoirService r;
    if (!b->XiRelationDevoirService->Lire(n, r) || !b->XiService->ArticleExiste(r.NumeroService)) continue;
    if (b->RequetesServiceNotation->NotesClotureesPourLeService(r.NumeroPeriodeNotationPrincipale, r.NumeroService) ||
        b->RequetesServiceNotation->NotesClotureesPourLeService(r.NumeroPeriodeNotationSecondaire, r.NumeroService))
      return true;
  }
  return false;
}

bool TDevoir::DevoirNumeroModifieDansQuillary(Cardinal ANumero) {
  TypeDevoir d;
  return VerDevoir::LireDevoir(ANumero, d) && d.ModificationClient;
}

std::vector<Cardinal> TDevoir::ListeDevoirsDeLaPeriodeActive() {
  TXiDevoir* t = VerDevoir::TableDevoirs();
  std::vector<Cardinal> resultat;
  if (!t) return resultat;
  for (const Cardinal n : t->ListeNumerosArticles())
    if (OutilsTables::Champ(*t, n, &TypeDevoir::EstExtraitPeriode)) resultat.push_back(n);
  return resultat;
}

bool TDevoir::LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = VerDevoir::BaseDevoirs();
  if (!b || ANumeroDevoir == 0 || ANumeroService == 0) return false;
  const Cardinal identPere = OutilsTables::Champ(*b->XiService, ANumeroService, &TypeService::Ident);
  if (identPere == 0) return false;
  for (const Cardinal s : b->XiRelationDevoirService->ListeServicesDuDevoir(ANumeroDevoir))
    if (s != ANumeroService && OutilsTables::Champ(*b->XiService, s, &TypeService::IdentServicePere) == identPere)
      return true;
  return false;
}

String TDevoir::StrBareme(Cardinal ANumero) {
  TypeDevoir d;
  return VerDevoir::LireDevoir(ANumero, d) ? VerDevoir::TexteBareme(d) : String();
}

String TDevoir::StrDateCreation(Cardinal ANumero) {
  TypeDevoir d;
  return VerDevoir::LireDevoir(ANumero, d) ? VerDevoir::TexteDateCreation(d) : String();
}

}  // namespace ql
