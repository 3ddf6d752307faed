// Rules about teachers over the current base: finding a teacher, the connected teacher, the
// classes of which a teacher is principal teacher, and the extraction flag of the lists.
#pragma once

#include "business/toolkit/Parcours.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TProfesseur {
 public:
  // The teacher of base A_IBase named ANom APrenom (trimmed); 0 when none.
  static Cardinal GetNumero(Integer A_IBase, const String& ANom, const String& APrenom);
  static Cardinal GetNumero(const String& ANom, const String& APrenom);
  static Cardinal GetNumeroParIdent(Cardinal AIdent);
};

namespace VerProfesseur {
// Sets the connected teacher and clears the principal-teacher flag.
void DefinirProfesseurConnecte(Cardinal ANumero);
bool EstProfesseurPrincipal(Cardinal ANumero);
bool EstProfesseurPrincipalDeTroisieme(Cardinal ANumero);
// The third-year classes of which the current teacher is first, then second, principal teacher
// (a class of another level is passed over).
bool ParcourirClassesDeTroisiemeDuProfesseurCourant(TRappelParcours ARappel, void* AData);
Integer NombreDElevesDesClassesDuProfesseurConnecte(TDateTime ADateDebut, TDateTime ADateFin);
Integer NombreDElevesDesClassesDeTroisiemeDuProfesseurConnecte(TDateTime ADateDebut, TDateTime ADateFin);
// The teacher with that identifier when exactly one record has it; else 0.
Cardinal NumeroProfesseurDepuisIdent(Cardinal AIdent);
bool ChercherProfesseurParIdent(Cardinal AIdent);

Cardinal NombreDeProfesseursExtraits();
bool ModifierExtractionProfesseur(Cardinal ANumero, bool AExtrait);
void ModifierExtractionDesProfesseurs(TOpenArray<Cardinal> ANumeros, bool AExtrait);
void ModifierExtractionDeTousLesProfesseurs(bool AExtrait);
void ExtraireUniquementLesProfesseurs(TOpenArray<Cardinal> ANumeros);
bool PourChaqueProfesseurParNumero(TRappelParcours ARappel, void* AData);
}  // namespace VerProfesseur

}  // namespace ql
