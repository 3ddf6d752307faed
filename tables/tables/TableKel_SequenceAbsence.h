// Absence sequences: the named time slots absences are recorded in (morning and afternoon
// slots, meal, night), ten predefined and the user's own, each predefined one unique by origin.
#pragma once

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreSequence.h"
#include "tables/types/Type_OrigineCreationSequenceAbsence.h"

namespace ql {

struct TypeSequenceAbsence {
  Cardinal Ident = 0;
  TypeOrigineCreationSequenceAbsence OrigineCreation{};
  String CodeSequence;  // unique
  TDateTime HeureDebutSequence;
  TDateTime HeureFinSequence;
  String ChaineHeureDebut;  // as shown: hours, a separator, minutes
  String ChaineHeureFin;
  TypeGenreSequence GenreSequence{};
};
QL_RECORD(TypeSequenceAbsence, Ident, OrigineCreation, CodeSequence, HeureDebutSequence, HeureFinSequence,
          ChaineHeureDebut, ChaineHeureFin, GenreSequence)

class TXiSequenceAbsence_Base : public TXiClientServeur<TypeSequenceAbsence> {
  QL_CLASS(TXiSequenceAbsence_Base, TXiClientServeur<TypeSequenceAbsence>)

 public:
  TXiSequenceAbsence_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeSequenceAbsence& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypeSequenceAbsence>;
  TIndex* IndexCode;              // U (CodeSequence)
  TIndex* IndexGenreHeureDebut;   // N (GenreSequence, HeureDebutSequence)
  TIndex* IndexChaineHeureDebut;  // N (ChaineHeureDebut)
  TIndex* IndexChaineHeureFin;    // N (ChaineHeureFin)
  TIndex* IndexOrigine;           // by filter (OrigineCreation)
};

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {
  QL_CLASS(TXiSequenceAbsence, TXiSequenceAbsence_Base)

 public:
  // Every predefined sequence enters as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeSequenceAbsence& AContenu) override;

  Cardinal ChercherParCode(const String& ACode);
  // The sequences of a kind in time order.
  std::vector<Cardinal> ListeParGenre(TypeGenreSequence AGenre);
  // The sequence whose start (end) time text is that one; 0 when none.
  Cardinal ChercherParChaineHeureDebut(const String& ATexte);
  Cardinal ChercherParChaineHeureFin(const String& ATexte);
  // The predefined sequence of that origin; 0 for the user origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationSequenceAbsence AOrigine);
  // The separator between hours and minutes in the time texts: the third character of the
  // lowest-numbered sequence's start text when it has five characters, ":" otherwise.
  String SeparateurHeures() const;
  // The origin a code of a base written before origins were stored gives ("M1" to "M5", "S0" to
  // "S4"): blanks and control characters around it removed, compared without case.
  static TypeOrigineCreationSequenceAbsence OrigineCreationDepuisLibelle(StringView ACode);
};

}  // namespace ql
