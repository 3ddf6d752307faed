#include "business/rules/VerProfesseur.h"

#include "business/rules/VerParcours.h"
#include "business/rules/VerRelationClasseEleve.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

namespace {
TXiProfesseur* Professeurs() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiProfesseur : nullptr;
}
bool Vrai(void*) { return true; }

struct TDonneesTroisieme {
  TRappelParcours Rappel;
  void* Data;
  TXiClasse* Classes;
  Cardinal Niveau;
};
bool SiTroisieme(void* AData) {
  auto& d = *static_cast<TDonneesTroisieme*>(AData);
  const Cardinal classe = Parcours::NumeroCourant(d.Classes);
  return d.Niveau != 0 && OutilsTables::Champ(*d.Classes, classe, &TypeClasse::NumeroNiveau) == d.Niveau && d.Rappel(d.Data);
}
struct TSomme {
  TXiClasse* Classes;
  TDateTime Debut, Fin;
  Integer Total = 0;
};
bool AjouterElevesDeLaClasse(void* AData) {
  auto& s = *static_cast<TSomme*>(AData);
  s.Total += VerRelationClasseEleve::NombreDElevesDeLaClasseCouranteEntreDates(s.Debut, s.Fin);
  return false;
}
}  // namespace

Cardinal TProfesseur::GetNumero(Integer A_IBase, const String& ANom, const String& APrenom) {
  TBaseXiVer* base = GetBaseDIndice(A_IBase);
  return base && base->XiProfesseur ? base->XiProfesseur->ChercherParNomPrenom(Trim(ANom), Trim(APrenom)) : 0;
}
Cardinal TProfesseur::GetNumero(const String& ANom, const String& APrenom) {
  return GetNumero(ListeNetBases::BaseCourante(), ANom, APrenom);
}
Cardinal TProfesseur::GetNumeroParIdent(Cardinal AIdent) {
  TXiProfesseur* p = Professeurs();
  return p && AIdent != 0 ? p->NumeroDepuisIdent(AIdent) : 0;
}

namespace VerProfesseur {

void DefinirProfesseurConnecte(Cardinal ANumero) {
  VerUtilisateurConnecte::SetNumeroUtilisateurConnecte(ANumero);
  VerUtilisateurConnecte::ActualiserProfesseurPrincipalConnecte(false, 0);
}

bool EstProfesseurPrincipal(Cardinal ANumero) { return VerParcours::ParcourirClassesDuProfesseur(ANumero, &Vrai, nullptr); }

bool ParcourirClassesDeTroisiemeDuProfesseurCourant(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return false;
  TDonneesTroisieme d{ARappel, AData, base->XiClasse, base->XiNiveau ? base->XiNiveau->NumeroNiveauTroisieme() : 0};
  return VerParcours::ParcourirClassesDuProfesseurCourant(&SiTroisieme, &d);
}

bool EstProfesseurPrincipalDeTroisieme(Cardinal ANumero) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return false;
  return Parcours::AvecCurseurSur(base->XiProfesseur, ANumero,
                                  [] { return ParcourirClassesDeTroisiemeDuProfesseurCourant(&Vrai, nullptr); });
}

Integer NombreDElevesDesClassesDuProfesseurConnecte(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return 0;
  TSomme s{base->XiClasse, ADateDebut, ADateFin};
  VerParcours::ParcourirClassesDuProfesseur(VerUtilisateurConnecte::GetNumeroUtilisateurConnecte(),
                                            &AjouterElevesDeLaClasse, &s);
  return s.Total;
}

Integer NombreDElevesDesClassesDeTroisiemeDuProfesseurConnecte(TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base) return 0;
  TSomme s{base->XiClasse, ADateDebut, ADateFin};
  Parcours::AvecCurseurSur(base->XiProfesseur, VerUtilisateurConnecte::GetNumeroUtilisateurConnecte(),
                           [&] { return ParcourirClassesDeTroisiemeDuProfesseurCourant(&AjouterElevesDeLaClasse, &s); });
  return s.Total;
}

Cardinal NumeroProfesseurDepuisIdent(Cardinal AIdent) {
  TXiProfesseur* p = Professeurs();
  if (!p || AIdent == 0) return 0;
  // Identifiers are unique in the table: a match is the only one.
  return p->NumeroDepuisIdent(AIdent);
}

bool ChercherProfesseurParIdent(Cardinal AIdent) {
  const Cardinal n = NumeroProfesseurDepuisIdent(AIdent);
  return n != 0 && Parcours::Acceder(Professeurs(), n);
}

Cardinal NombreDeProfesseursExtraits() {
  TXiProfesseur* p = Professeurs();
  if (!p) return 0;
  Cardinal n = 0;
  for (const Cardinal k : p->ListeNumerosArticles())
    if (OutilsTables::Champ(*p, k, &TypeProfesseur::EstExtrait)) ++n;
  return n;
}

// The extraction flag is written straight into the table, as the lists do.
bool ModifierExtractionProfesseur(Cardinal ANumero, bool AExtrait) {
  TXiProfesseur* p = Professeurs();
  TypeProfesseur r;
  if (!p || !p->Lire(ANumero, r)) return false;
  if (bool(r.EstExtrait) == AExtrait) return true;
  r.EstExtrait = AExtrait;
  return p->Modifier(ANumero, &r);
}

void ModifierExtractionDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AExtrait) {
  for (const Cardinal n : ANumeros) ModifierExtractionProfesseur(n, AExtrait);
}

void ModifierExtractionDeTousLesProfesseurs(bool AExtrait) {
  TXiProfesseur* p = Professeurs();
  if (!p) return;
  for (const Cardinal n : p->ListeNumerosArticles()) ModifierExtractionProfesseur(n, AExtrait);
}

void ExtraireUniquementLesProfesseurs(TOpenArray<Cardinal> ANumeros) {
  ModifierExtractionDeTousLesProfesseurs(false);
  ModifierExtractionDesProfesseurs(ANumeros, true);
}

bool PourChaqueProfesseurParNumero(TRappelParcours ARappel, void* AData) {
  TXiProfesseur* p = Professeurs();
  return p && Parcours::ParcourirNumeros(p->ListeNumerosArticles(), p, ARappel, AData);
}

}  // namespace VerProfesseur
}  // namespace ql
