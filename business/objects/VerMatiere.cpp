#include "business/objects/VerMatiere.h"

#include "business/wrappers/TraitementsKel_Matiere.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/UtilitaireFormatage.h"

namespace ql {

namespace VerMatiere {
namespace {
TBaseXiVer* BaseMatieres() { return GetBaseCourante(); }
TXiMatiere* TableMatieres() {
  TBaseXiVer* b = BaseMatieres();
  return b ? b->XiMatiere : nullptr;
}
bool LireMatiere(Cardinal ANumero, TypeMatiere& AMatiere) {
  TXiMatiere* t = TableMatieres();
  return t && ANumero != 0 && t->Lire(ANumero, AMatiere);
}
bool LireMetaMatiere(Cardinal ANumeroMatiere, TypeMetaMatiere& AMeta) {
  TBaseXiVer* b = BaseMatieres();
  TypeMatiere m;
  return b && LireMatiere(ANumeroMatiere, m) && m.NumeroMetaMatiere != 0 && b->XiMetaMatiere->Lire(m.NumeroMetaMatiere, AMeta);
}
bool AvecServices(Cardinal AMatiere) {
  TBaseXiVer* b = BaseMatieres();
  return b && !b->XiService->ListeServicesDeMatiere(AMatiere).empty();
}
Cardinal MatiereCourante() { return Parcours::NumeroCourant(TableMatieres()); }
}  // namespace
}  // namespace VerMatiere

Cardinal TMatiere::GetArticleNumero(Integer A_IBase, const String& ALibelle, const String& ACode) {
  TBaseXiVer* b = GetBaseDIndice(A_IBase);
  if (!b || !b->XiMatiere) return 0;
  const Cardinal n = b->XiMatiere->ChercherParLibelleCode(ALibelle, ACode);
  TypeMatiere m;
  if (n == 0 || !b->XiMatiere->Lire(n, m)) return 0;
  return !LibellesDifferents(m.Libelle, ALibelle) && !LibellesDifferents(m.Code, ACode) ? n : 0;
}

Cardinal TMatiere::GetArticleNumero(const String& ALibelle, const String& ACode) {
  return GetArticleNumero(ListeNetBases::BaseCourante(), ALibelle, ACode);
}

bool TMatiere::Existe(const String& ALibelle, const String& ACode) { return GetArticleNumero(ALibelle, ACode) != 0; }

String TMatiere::StrLibelle(Cardinal ANumero) {
  TypeMatiere m;
  return VerMatiere::LireMatiere(ANumero, m) ? m.Libelle : String();
}

Cardinal TMatiere::ChercherOuCreerMatiereVieScolaire() {
  TXiMatiere* t = VerMatiere::TableMatieres();
  if (!t) return 0;
  const String cherche = AnsiLowerCase(String(u"Vie Scolaire"));
  for (const Cardinal n : t->TrierParLibelleCode(t->ListeNumerosArticles()))
    if (AnsiLowerCase(Trim(t->LibelleMatiere(n))) == cherche) return n;
  const String libelle = VerMatiere::LibellesMatieresMajoritairementEnMajuscules() ? u"VIE SCOLAIRE" : u"Vie Scolaire";
  return TraitementsKel_Matiere::CreerMatiere(libelle, u"VIESCOLAIRE", 0, 0x0000FFFF, true, true);
}

namespace VerMatiere {

Integer NombreMatieresExtraites() {
  TXiMatiere* t = TableMatieres();
  if (!t) return 0;
  Integer n = 0;
  for (const Cardinal m : t->ListeNumerosArticles())
    if (OutilsTables::Champ(*t, m, &TypeMatiere::EstExtraite)) ++n;
  return n;
}

bool ExtraireMatiere(Cardinal ANumeroMatiere, bool AExtraire) {
  TXiMatiere* t = TableMatieres();
  TypeMatiere m;
  if (!LireMatiere(ANumeroMatiere, m)) return false;
  m.EstExtraite = AExtraire;
  return t->Modifier(ANumeroMatiere, m);
}

void ExtraireMatiereCourante(bool AExtraire) { ExtraireMatiere(MatiereCourante(), AExtraire); }

void ModifierExtractionDeToutesLesMatieres(bool AExtraire) {
  TXiMatiere* t = TableMatieres();
  if (!t) return;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    TypeMatiere m;
    if (!t->Lire(n, m) || TXiMatiere::EstArticleVide(m) || bool(m.EstExtraite) == AExtraire) continue;
    ExtraireMatiere(n, AExtraire);
  }
}

void ExtraireTableauMatieres(TOpenArray<Cardinal> ATableau, bool AExtraire) {
  for (const Cardinal n : ATableau) ExtraireMatiere(n, AExtraire);
}
void ExtraireToutesLesMatieres() { ModifierExtractionDeToutesLesMatieres(true); }
void AnnulerExtractionDesMatieres() { ModifierExtractionDeToutesLesMatieres(false); }
void ExtraireUniquementLesMatieres(TOpenArray<Cardinal> ATableau) {
  AnnulerExtractionDesMatieres();
  ExtraireTableauMatieres(ATableau, true);
}
void RetirerMatieresDeLExtraction(TOpenArray<Cardinal> ATableau) { ExtraireTableauMatieres(ATableau, false); }

bool ChercherMatiereParIdent(Cardinal AIdent) {
  TXiMatiere* t = TableMatieres();
  if (!t || AIdent == 0) return false;
  const Cardinal n = t->NumeroDepuisIdent(AIdent);
  return n != 0 && OutilsTables::Champ(*t, n, &TypeMatiere::Ident) == AIdent && Parcours::Acceder(t, n);
}

Integer CouleurMetaMatiereDeLaMatiereCourante() {
  TBaseXiVer* b = BaseMatieres();
  TypeMatiere m;
  TypeMetaMatiere meta;
  if (!b || !LireMatiere(MatiereCourante(), m) || !Parcours::Acceder(b->XiMetaMatiere, m.NumeroMetaMatiere) ||
      !b->XiMetaMatiere->Lire(m.NumeroMetaMatiere, meta))
    return CouleurMetaMatiereParDefaut;
  return meta.CouleurMeta;
}

Integer CouleurMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere) {
  TypeMetaMatiere meta;
  return LireMetaMatiere(ANumeroMatiere, meta) ? meta.CouleurMeta : CouleurMetaMatiereParDefaut;
}

Integer NombreMatieresAvecMetaMatiere() {
  TXiMatiere* t = TableMatieres();
  if (!t) return 0;
  Integer n = 0;
  for (const Cardinal m : t->ListeNumerosArticles())
    if (OutilsTables::Champ(*t, m, &TypeMatiere::NumeroMetaMatiere) != 0) ++n;
  return n;
}

bool ParcourirMatieres(TRappelParcours ARappel, void* AData) {
  TXiMatiere* t = TableMatieres();
  return t && Parcours::ParcourirNumeros(t->ListeNumerosArticles(), t, ARappel, AData);
}

bool ParcourirMatieresAvecServices(TRappelParcours ARappel, void* AData) {
  TXiMatiere* t = TableMatieres();
  if (!t) return false;
  std::vector<Cardinal> matieres;
  for (const Cardinal m : t->ListeNumerosArticles())
    if (AvecServices(m)) matieres.push_back(m);
  return Parcours::ParcourirNumeros(matieres, t, ARappel, AData);
}

Integer NombreMatieresAvecServices() {
  TXiMatiere* t = TableMatieres();
  if (!t) return 0;
  Integer n = 0;
  for (const Cardinal m : t->ListeNumerosArticles())
    if (AvecServices(m)) ++n;
  return n;
}

bool ParcourirMatieresDeLaMetaMatiereCourante(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseMatieres();
  if (!b) return false;
  const Cardinal meta = Parcours::NumeroCourant(b->XiMetaMatiere);
  return meta != 0 && Parcours::ParcourirNumeros(b->XiMatiere->ListeParMetaMatiere(meta), b->XiMatiere, ARappel, AData);
}

String StrLibelleMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere) {
  TypeMetaMatiere meta;
  return LireMetaMatiere(ANumeroMatiere, meta) ? meta.Libelle : String();
}
String StrLibelleMetaMatiereDeLaMatiereCourante() { return StrLibelleMetaMatiereDeLaMatiere(MatiereCourante()); }
String StrLibelleLongMetaMatiereDeLaMatiereCourante() {
  TypeMetaMatiere meta;
  return LireMetaMatiere(MatiereCourante(), meta) ? meta.LibelleLong : String();
}
String StrLibelleMatiereCourante() { return TMatiere::StrLibelle(MatiereCourante()); }

String StrLibelleDeLaMatiereNumero(Cardinal ANumeroMatiere, bool AAvecCode) {
  TypeMatiere m;
  if (!LireMatiere(ANumeroMatiere, m)) return {};
  return AAvecCode && !m.Code.empty() ? m.Code + u" - " + m.Libelle : m.Libelle;
}

String StrLibellesDesMatieres(TOpenArray<Cardinal> ATableau) {
  switch (ATableau.size()) {
    case 0: return {};
    case 1: return TMatiere::StrLibelle(ATableau[0]);
    case 2: return TMatiere::StrLibelle(ATableau[0]) + u", " + TMatiere::StrLibelle(ATableau[1]);
    default: return u"...";
  }
}

bool AjouterMatiereCouranteSiAvecServices(void* AEnsemble) {
  const Cardinal m = MatiereCourante();
  if (m != 0 && AvecServices(m)) static_cast<TypeEnsembleCardinal*>(AEnsemble)->Ajouter(m);
  return false;
}

bool LibellesMatieresMajoritairementEnMajuscules() {
  TXiMatiere* t = TableMatieres();
  if (!t) return true;
  Integer majuscules = 0, autres = 0;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    if (n == t->NumeroMatiereVide()) continue;
    const String libelle = t->LibelleMatiere(n);
    ++(libelle == AnsiUpperCase(libelle) ? majuscules : autres);
  }
  return majuscules >= autres;
}

}  // namespace VerMatiere
}  // namespace ql
