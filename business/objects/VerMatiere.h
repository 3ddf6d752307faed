// The rules over the subjects of the current base: finders and labels, the extraction flags that
// choose which subjects the lists show, walks and counts, and the labels of a subject's
// meta-subject. Routines that move the subject cursor put it back unless they say they position it.
#pragma once

#include <vector>

#include "business/toolkit/Parcours.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/String.h"

namespace ql {

class TMatiere {
 public:
  // The subject of that label and code (compared trimmed, ignoring case and accents); 0 when none.
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ALibelle, const String& ACode);
  static Cardinal GetArticleNumero(const String& ALibelle, const String& ACode);
  static bool Existe(const String& ALibelle, const String& ACode);
  // Empty for a number that is no subject.
  static String StrLibelle(Cardinal ANumero);
  // The school-life subject ("Vie Scolaire", whatever the case and surrounding spaces), created
  // through the subject service when missing (in capitals when most labels are); 0 when the
  // creation failed.
  static Cardinal ChercherOuCreerMatiereVieScolaire();
};

namespace VerMatiere {

// The grey answered for no subject or a subject without meta-subject colour to read.
inline constexpr Integer CouleurMetaMatiereParDefaut = 0x00949494;

Integer NombreMatieresExtraites();
// The flag is written straight into the table (no service: it only chooses what lists show).
void ExtraireMatiereCourante(bool AExtraire);
bool ExtraireMatiere(Cardinal ANumeroMatiere, bool AExtraire);
// Every subject but the empty one (no code, no label).
void ModifierExtractionDeToutesLesMatieres(bool AExtraire);
void ExtraireTableauMatieres(TOpenArray<Cardinal> ATableau, bool AExtraire);
void ExtraireToutesLesMatieres();
void AnnulerExtractionDesMatieres();
void ExtraireUniquementLesMatieres(TOpenArray<Cardinal> ATableau);
void RetirerMatieresDeLExtraction(TOpenArray<Cardinal> ATableau);
// Positions the subject cursor on the subject of that identifier.
bool ChercherMatiereParIdent(Cardinal AIdent);
// The meta-subject cursor is left on the current subject's meta-subject.
Integer CouleurMetaMatiereDeLaMatiereCourante();
Integer CouleurMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere);
Integer NombreMatieresAvecMetaMatiere();
bool ParcourirMatieres(TRappelParcours ARappel, void* AData);
// Only the subjects taught in at least one service.
bool ParcourirMatieresAvecServices(TRappelParcours ARappel, void* AData);
Integer NombreMatieresAvecServices();
bool ParcourirMatieresDeLaMetaMatiereCourante(TRappelParcours ARappel, void* AData);
String StrLibelleMetaMatiereDeLaMatiereCourante();
String StrLibelleMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere);
String StrLibelleLongMetaMatiereDeLaMatiereCourante();
String StrLibelleMatiereCourante();
// "Code - Libelle" with AAvecCode and a code, else the label; empty for an unknown number.
String StrLibelleDeLaMatiereNumero(Cardinal ANumeroMatiere, bool AAvecCode);
// One label, two joined by ", ", "..." for more.
String StrLibellesDesMatieres(TOpenArray<Cardinal> ATableau);
// Walk callback: adds the current subject to the set AData points to when it has a service.
bool AjouterMatiereCouranteSiAvecServices(void* AEnsemble);
// The labels written in capitals are at least as many as the others (the empty subject aside).
bool LibellesMatieresMajoritairementEnMajuscules();

}  // namespace VerMatiere
}  // namespace ql
