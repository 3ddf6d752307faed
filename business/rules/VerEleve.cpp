#include "business/rules/VerEleve.h"

#include "business/rules/VerParcours.h"
#include "business/rules/VerRegimeEleve.h"
#include "business/rules/VerRelationClasseEleve.h"
#include "queries/data/Requetes_AuthentifiantEleve.h"
#include "queries/data/Requetes_Eleve.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "business/toolkit/Parcours.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_Ville.h"

namespace ql {

namespace VerEleveImpl {
TXiEleve* Eleves() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiEleve : nullptr;
}
// The pupil under the cursor; false when none.
bool LireEleveCourant(TypeEleve& AEleve) {
  TXiEleve* e = Eleves();
  const Cardinal n = Parcours::NumeroCourant(e);
  return n != 0 && e->Lire(n, AEleve);
}
template <typename F>
String TexteDeLEleve(Cardinal ANumero, F&& ATexteCourant) {
  return Parcours::AvecCurseurSur(Eleves(), ANumero, static_cast<F&&>(ATexteCourant), String());
}
}  // namespace VerEleveImpl

using namespace VerEleveImpl;

Cardinal TEleve::GetArticleNumero(Integer A_IBase, const TypeEleve& AEleve) {
  TBaseXiVer* base = GetBaseDIndice(A_IBase);
  if (!base || !base->XiEleve) return 0;
  const Cardinal n =
      base->XiEleve->ChercherParNomPrenomInfoNaissanceDate(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date);
  TypeEleve trouve;
  // The index may compare looser than the fields: the record found must carry the very values.
  if (n == 0 || !base->XiEleve->Lire(n, trouve)) return 0;
  return trouve.Nom == AEleve.Nom && trouve.Prenom == AEleve.Prenom &&
                 trouve.InfoNaissance.Date.Valeur == AEleve.InfoNaissance.Date.Valeur
             ? n
             : 0;
}

Cardinal TEleve::GetArticleNumero(const TypeEleve& AEleve) {
  return GetArticleNumero(ListeNetBases::BaseCourante(), AEleve);
}

bool TEleve::IneValid(const String& AIne) { return !Trim(AIne).empty(); }

String TEleve::StrNomEtPrenom(Cardinal ANumero) {
  TypeEleve e;
  TXiEleve* t = Eleves();
  if (!t) return {};
  t->LireVerifie(ANumero, e);
  return e.Nom + u" " + e.Prenom;
}

String TEleve::StrOptionLangueRegionaleActive(Cardinal ANumero) {
  TypeEleve e;
  TXiEleve* t = Eleves();
  if (!t) return {};
  t->LireVerifie(ANumero, e);
  return e.OptionLangueRegionaleA2 ? u"O" : u"N";
}

std::vector<Cardinal> TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(TOpenArray<Cardinal> ATableau) {
  std::vector<Cardinal> liste;
  TXiEleve* t = Eleves();
  if (!t) return liste;
  TypeEleve e;
  for (const Cardinal n : ATableau) {
    t->LireVerifie(n, e);
    if (e.OptionLangueRegionaleA2) liste.push_back(n);
  }
  return liste;
}

namespace VerEleveImpl {
// Adds the service under the service cursor to the list AData points to when it is a subject
// service.
bool AjouterServicePere(void* AData) {
  TBaseXiVer& b = *GetBaseCourante();
  TypeService s;
  const Cardinal n = Parcours::NumeroCourant(b.XiService);
  if (b.XiService->Lire(n, s) && s.GenreService == TypeGenreService::GS_Matiere)
    static_cast<std::vector<Cardinal>*>(AData)->push_back(n);
  return false;
}
std::vector<Cardinal> ServicesPeresSurLAnnee(Cardinal AEleve) {
  TBaseXiVer* b = GetBaseCourante();
  std::vector<Cardinal> services;
  if (!b || !b->ParametresAnnee) return services;
  VerParcours::ParcourirServicesDeLEleveNumero(&AjouterServicePere, &services, AEleve,
                                               b->ParametresAnnee->PremiereDate(), b->ParametresAnnee->DerniereDate());
  return services;
}
}  // namespace VerEleveImpl

std::vector<Cardinal> TEleve::ListeNumeroServicesPeresEleve(Cardinal AEleveNumero, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  std::vector<Cardinal> services;
  if (!GetBaseCourante() || !Parcours::Acceder(Eleves(), AEleveNumero)) return services;
  VerParcours::ParcourirServicesDeLEleve(&AjouterServicePere, &services, false, ADateDebut, ADateFin);
  return services;
}

bool TEleve::TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve) {
  return !ListeServicesDansLaMatiereNumeroPourEleveNumero(ANumeroMatiere, ANumeroEleve).empty();
}

std::vector<Cardinal> TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                              Cardinal ANumeroEleve) {
  std::vector<Cardinal> services;
  TBaseXiVer* b = GetBaseCourante();
  if (!b) return services;
  for (const Cardinal s : ServicesPeresSurLAnnee(ANumeroEleve))
    if (OutilsTables::Champ(*b->XiService, s, &TypeService::NumeroMatiere) == ANumeroMatiere) services.push_back(s);
  return services;
}

std::vector<Cardinal> TEleve::ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                         const TypePeriodeNotationCalcul& APeriode) {
  std::vector<Cardinal> eleves;
  TBaseXiVer* b = GetBaseCourante();
  TypeService s;
  if (!b || !b->XiService->Lire(ANumeroService, s)) return eleves;
  const TDateTime debut = APeriode.DateDebutNotation, fin = APeriode.DateFinNotation;
  TXiRelationRessourceEleve* relations = b->XiRelationRessourceEleve;
  if (s.NumeroGroupe == 0) {
    if (b->RequetesEleve) b->RequetesEleve->GetElevesDeLaClasse(s.NumeroClasse, eleves, debut, fin);
    return eleves;
  }
  TypeEnsembleCardinal vus;
  for (const Cardinal r : relations->ListeParRessourceSurPeriode(TypeGenreRessource::Groupe, s.NumeroGroupe, debut, fin)) {
    const Cardinal eleve = OutilsTables::Champ(*relations, r, &TypeRelationRessourceEleve::NumeroEleve);
    // A pupil with two memberships of the group is listed once.
    if (eleve == 0 || vus.Contient(eleve)) continue;
    vus.Ajouter(eleve);
    if (s.NumeroClasse != 0 &&
        relations->ListeRelationsSurPeriode(eleve, TypeGenreRessource::Classe, s.NumeroClasse, debut, fin).empty())
      continue;
    eleves.push_back(eleve);
  }
  return eleves;
}

namespace VerEleve {

bool ChercherEleveParIdent(Cardinal AIdent) {
  TXiEleve* t = Eleves();
  if (!t || AIdent == 0) return false;
  const Cardinal n = t->NumeroDepuisIdent(AIdent);
  return n != 0 && Parcours::Acceder(t, n) && OutilsTables::Champ(*t, n, &TypeEleve::Ident) == AIdent;
}

Cardinal NumeroEleveParNumeroNational(const String& ANumeroNational) {
  TXiEleve* t = Eleves();
  if (!t) return 0;
  const Cardinal n = t->ChercherParNational(ANumeroNational);
  // The index may compare looser than the field: only the very text counts.
  return n != 0 && t->GetNumeroNational(n) == ANumeroNational ? n : 0;
}

bool ChercherEleveParNumeroNational(const String& ANumeroNational) {
  const Cardinal n = NumeroEleveParNumeroNational(ANumeroNational);
  return n != 0 && Parcours::Acceder(Eleves(), n);
}

Integer NombreDEleves() {
  TXiEleve* t = Eleves();
  return t ? t->NombreArticles() : 0;
}

Integer ListeTousLesEleves(std::vector<Cardinal>& AListe) {
  AListe.clear();
  if (TXiEleve* t = Eleves()) AListe = t->ListeNumerosArticles();
  return Integer(AListe.size());
}

Integer NombreDElevesExtraits() {
  TXiEleve* t = Eleves();
  if (!t) return 0;
  Integer n = 0;
  for (const Cardinal eleve : t->ListeNumerosArticles())
    if (OutilsTables::Champ(*t, eleve, &TypeEleve::EstExtrait)) ++n;
  return n;
}

bool EleveCourantAQuitteLEtablissement() {
  TypeEleve e;
  return LireEleveCourant(e) && e.DateSortieEtablissement.Valeur > 0;
}

bool AjouterEleveCourant(void* AEnsemble) {
  const Cardinal n = Parcours::NumeroCourant(Eleves());
  if (n != 0) static_cast<TypeEnsembleCardinal*>(AEnsemble)->Ajouter(n);
  return false;
}

String StrNumeroNationalEleveCourant() {
  TypeEleve e;
  return LireEleveCourant(e) ? e.NumeroNational : String();
}
String StrNumeroNationalEleve(Cardinal ANumero) { return TexteDeLEleve(ANumero, &StrNumeroNationalEleveCourant); }

String StrDateDeNaissanceEleveCourant() {
  TypeEleve e;
  if (!LireEleveCourant(e) || e.InfoNaissance.Date.Valeur <= 0) return {};
  return DateToStr(e.InfoNaissance.Date);
}
String StrDateDeNaissanceEleve(Cardinal ANumero) { return TexteDeLEleve(ANumero, &StrDateDeNaissanceEleveCourant); }

String StrRegimeEleveCourant(bool AInternatSeul, bool AParentheses) {
  TypeEleve e;
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !LireEleveCourant(e)) return {};
  const String texte = Parcours::AvecCurseurSur(base->XiRegimeEleve, e.ScolariteActive.NumeroRegimeEleve,
                                                [&] { return VerRegimeEleve::StrRegimeCourant(AInternatSeul); }, String());
  return AParentheses && !texte.empty() ? u"(" + texte + u")" : texte;
}
String StrRegimeEleve(Cardinal ANumero, bool AInternatSeul, bool AParentheses) {
  return TexteDeLEleve(ANumero, [&] { return StrRegimeEleveCourant(AInternatSeul, AParentheses); });
}

String StrVilleNaissanceEleveCourant() {
  TypeEleve e;
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiVille || !LireEleveCourant(e)) return {};
  return base->XiVille->LibelleVilleEtDepartement(e.InfoNaissance.NumeroVilleNaissance);
}
String StrVilleNaissanceEleve(Cardinal ANumero) { return TexteDeLEleve(ANumero, &StrVilleNaissanceEleveCourant); }

String StrMEFEleveCourant() {
  TypeEleve e;
  TBaseXiVer* base = GetBaseCourante();
  TypeMEF mef;
  if (!base || !base->XiMEF || !LireEleveCourant(e) || e.ScolariteActive.NumeroMEF == 0 ||
      !base->XiMEF->Lire(e.ScolariteActive.NumeroMEF, mef))
    return {};
  return mef.LibelleLong;
}
String StrMEFEleve(Cardinal ANumero) { return TexteDeLEleve(ANumero, &StrMEFEleveCourant); }

String StrNiveauASSR(Integer ANiveau) {
  switch (ANiveau) {
    case 1: return String(u"Niveau") + u" 1";
    case 2: return String(u"Niveau") + u" 2";
    case 3: return String(u"Niveaux") + u" 1 et 2";
    default: return u"Aucune";
  }
}

void DecouperEnTroisMots(const String& ATexte, String& AMot1, String& AMot2, String& AMot3) {
  AMot1.clear();
  AMot2.clear();
  AMot3.clear();
  // A space in first position counts as none: the whole text is the first word.
  const auto espace = ATexte.find(u' ');
  if (espace == String::npos || espace == 0) {
    AMot1 = ATexte;
    return;
  }
  AMot1 = ATexte.substr(0, espace);
  const String reste = ATexte.substr(espace + 1);
  const auto second = reste.find(u' ');
  if (second == String::npos || second == 0) {
    AMot2 = reste;
    return;
  }
  AMot2 = reste.substr(0, second);
  AMot3 = reste.substr(second + 1);
}

bool EleveAUnExamenSCP(Cardinal ANumero) {
  TBaseXiVer* base = GetBaseCourante();
  TypeEleve e;
  TypeExamenScolaire examen;
  if (!base || !base->XiEleve || !base->XiExamenScolaire || ANumero == 0 || !base->XiEleve->Lire(ANumero, e) ||
      e.NumeroExamenScolaire == 0 || !base->XiExamenScolaire->Lire(e.NumeroExamenScolaire, examen))
    return false;
  return examen.OrigineCreation == TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSP_SCP ||
         examen.OrigineCreation == TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSPDPRO_SCP;
}

namespace {
struct TProfesseurDuService {
  Cardinal Professeur;
};
bool ServiceDuProfesseur(void* AData) {
  TBaseXiVer& b = *GetBaseCourante();
  return OutilsTables::Champ(*b.XiService, Parcours::NumeroCourant(b.XiService), &TypeService::NumeroProfesseur) ==
         static_cast<TProfesseurDuService*>(AData)->Professeur;
}
bool AjouterElevesDeLaClasseCourante(void* AData) {
  TBaseXiVer& b = *GetBaseCourante();
  *static_cast<Integer*>(AData) += VerRelationClasseEleve::NombreDElevesDeLaClasseCouranteEntreDates(
      b.ParametresAnnee->PremiereDate(), b.ParametresAnnee->DerniereDate());
  return false;
}
bool AjouterClasseCourante(void* AData) {
  TBaseXiVer& b = *GetBaseCourante();
  static_cast<TypeEnsembleCardinal*>(AData)->Ajouter(Parcours::NumeroCourant(b.XiClasse));
  return false;
}
String NomDeClasse(Cardinal AClasse) {
  TBaseXiVer* b = GetBaseCourante();
  TypeClasse c;
  return b && AClasse != 0 && b->XiClasse->Lire(AClasse, c) ? c.Nom : String();
}
}  // namespace

bool EleveCourantAProfesseurCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b) return false;
  TProfesseurDuService d{Parcours::NumeroCourant(b->XiProfesseur)};
  return d.Professeur != 0 && VerParcours::ParcourirServicesDeLEleve(&ServiceDuProfesseur, &d, false, ADateDebut, ADateFin);
}

Integer NombreDElevesDuNiveauCourant() {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || !b->ParametresAnnee) return 0;
  Integer total = 0;
  VerParcours::ParcourirClassesDuNiveau(&AjouterElevesDeLaClasseCourante, &total);
  return total;
}

String StrClassesEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* b = GetBaseCourante();
  const Cardinal eleve = Parcours::NumeroCourant(Eleves());
  if (!b || eleve == 0) return {};
  TypeEnsembleCardinal classes;
  VerParcours::ParcourirClassesDeLEleve(eleve, &AjouterClasseCourante, &classes, false, ADateDebut, ADateFin);
  String texte;
  for (const Cardinal c : b->XiClasse->ListeClassesParNom())
    if (classes.Contient(c)) texte += (texte.empty() ? u"" : u", ") + NomDeClasse(c);
  return texte;
}
String StrClassesEleveSurLaPeriode(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  return TexteDeLEleve(ANumero, [&] { return StrClassesEleveCourantSurLaPeriode(ADateDebut, ADateFin); });
}

String StrClasseEleveCourantALaDate(TDateTime ADate) {
  TBaseXiVer* b = GetBaseCourante();
  const Cardinal eleve = Parcours::NumeroCourant(Eleves());
  if (!b || !b->RequetesEleve || eleve == 0) return {};
  return NomDeClasse(b->RequetesEleve->GetClasseDeLEleveALaDate(eleve, ADate));
}

String StrClasseDeLEleveSurLaPeriode(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* b = GetBaseCourante();
  if (!b || !b->RequetesEleve || ANumero == 0) return {};
  return NomDeClasse(b->RequetesEleve->GetDerniereClasseDeLEleveSurLaPeriode(ANumero, ADateDebut, ADateFin));
}

String StrDerniereClasseEleveCourantSurLaPeriode(TDateTime ADateDebut, TDateTime ADateFin) {
  return StrClasseDeLEleveSurLaPeriode(Parcours::NumeroCourant(Eleves()), ADateDebut, ADateFin);
}

namespace {
TRequetesAuthentifiantEleve* RequetesAuthentifiantDesEleves() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->RequetesAuthentifiantEleve : nullptr;
}
}  // namespace

TypeLoginCrypte LoginEleveCourant() {
  TRequetesAuthentifiantEleve* r = RequetesAuthentifiantDesEleves();
  const Cardinal n = Parcours::NumeroCourant(Eleves());
  return r && n != 0 ? r->GetLogin(n) : TypeLoginCrypte{};
}
TypeLoginCrypte LoginEleve(Cardinal ANumero) {
  return Parcours::AvecCurseurSur(Eleves(), ANumero, &LoginEleveCourant, TypeLoginCrypte{});
}
TypeMotDePasseCrypte MotDePasseAfficheEleveCourant() {
  TRequetesAuthentifiantEleve* r = RequetesAuthentifiantDesEleves();
  const Cardinal n = Parcours::NumeroCourant(Eleves());
  return r && n != 0 ? r->GetMotDePasseAffiche(n) : TypeMotDePasseCrypte{};
}
TypeMotDePasseCrypte MotDePasseAfficheEleve(Cardinal ANumero) {
  return Parcours::AvecCurseurSur(Eleves(), ANumero, &MotDePasseAfficheEleveCourant, TypeMotDePasseCrypte{});
}
bool MotDePasseMasqueEleveCourant() {
  TRequetesAuthentifiantEleve* r = RequetesAuthentifiantDesEleves();
  const Cardinal n = Parcours::NumeroCourant(Eleves());
  return r && n != 0 && r->EstMotDePasseMasque(n);
}

}  // namespace VerEleve
}  // namespace ql
