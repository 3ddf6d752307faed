// The workspace groups of this edition's main window, the process-wide current group kind the
// list frames read, and the name under which a base file is shown.
#pragma once

#include "app/display/OvGroupesDeTravail.h"

namespace ql {

class TObjetAffichage;
struct TypeEtatObjetAffichage;

class TGroupesDeTravailQuillary : public TOvGroupesDeTravail {
  QL_CLASS(TGroupesDeTravailQuillary, TOvGroupesDeTravail)

 public:
  explicit TGroupesDeTravailQuillary(TObject* AOwner) : TOvGroupesDeTravail(AOwner) {}

  // The five groups, in order: "DONNEES", "NOTES", "BULLETINS", "RESULTATS", "CONSEILDECLASSE".
  void Init() override;
  // An activation from the user interface makes that group's kind the current one.
  void OnActiverGroupeDeTravail(TObjetAffichage* AObjetAffichage, bool AFromUserInterface,
                                bool ADeclencheur);
  // A group's state at each refresh of the tree: shown as its rights allow, greyed without a base.
  void EtatGroupeDeTravail(TObject* AContexte, TObjetAffichage* AObjetAffichage, TypeEtatObjetAffichage& AEtat);
};

namespace GroupesDeTravailQuillary {
// The kind of the group last activated by the user (its place among the five, from 0).
Integer GenreGroupeCourant();
void DefinirGenreGroupeCourant(Integer AGenre);
// The active workspace code: 0 after a reset (a base loaded), then the code of the group the user
// last activated: "DONNEES" 1, "NOTES" 3, "BULLETINS" 4, "RESULTATS" 5, "CONSEILDECLASSE" 13.
Integer CodeGroupeActif();
void DefinirCodeGroupeActif(Integer ACode);
// The class-council mode, in which the council workspace shows (off until the mode is entered).
bool ModeConseilDeClasse();
void DefinirModeConseilDeClasse(bool AMode);
// The code of a group's identifier; 0 for another.
Integer CodeGroupe(StringView AIdentifiant);
// A ".vqx" name cut at its last " - " (past its first character), ".vqx" put back; any other
// name whole.
String NomFichierAffiche(StringView AFichier);
}  // namespace GroupesDeTravailQuillary

}  // namespace ql
