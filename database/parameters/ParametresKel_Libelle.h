// The texts around the week time grid ("LIBL"): the labels of the two alternating weeks, the start
// and end label of every place of the day (each shown or not on screen and on paper) and the
// label of every sequence of the day. The shape of the day is read from the grid set each time.
#pragma once

#include <array>
#include <vector>

#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_PositionPlage.h"

namespace ql {

class TParametresGrille;

struct TypeInfosLibelleHoraire {
  String StrHeure;
  TDateTime Heure;
  TableauEnum<TypeSortie, bool> AffichageHeure{};
  bool operator==(const TypeInfosLibelleHoraire&) const = default;
};
// Places 0 to N (N + 1 labels for a day of N places).
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
using TypeLibellesHoraires = TableauEnum<TypePositionPlage, TypeLibellesHoraire>;

namespace ParametresKel_Libelle {
// A sequence of the day as the labels give it; named through its unit (the sequences table has a
// record of the same name).
struct TypeSequence {
  String StrSequence;
  TableauEnum<TypeSortie, bool> AffichageSequence{};
  bool operator==(const TypeSequence&) const = default;
};
}  // namespace ParametresKel_Libelle
using TSequenceDynArray = std::vector<ParametresKel_Libelle::TypeSequence>;

namespace ParametresKel_Libelle {
// "hh" + the program's hour character + "nn" (8:00 gives 08h00).
String FormaterHeureLibelle(TDateTime heure);
// "9h" 9:00, "14h30" 14:30, "9" 9:00; 0 for an empty or badly formed text (never raises).
TDateTime ConvertirChaineEnHeure(const String& texte);
// "9h30" to "09h30", "09:30" to "09h30".
void NormaliserTexteHeure(String& texte);
}  // namespace ParametresKel_Libelle

class TParametresLibelle : public TParametresBase {
  QL_CLASS(TParametresLibelle, TParametresBase)

 public:
  explicit TParametresLibelle(TParametresGrille* grille);

  // "Q1", "Q2", hour labels from 8:00, the sequences numbered from 1 and shown.
  void InitialiserParDefaut() override;
  // 4 to 7 only when every value is there; 8 and 9 raise when one is missing; positions,
  // outputs, places and sequences outside the labels are refused (ERangeError).
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  const String& GetLibelleSemaineA() const { return FSemaineA; }
  const String& GetLibelleSemaineB() const { return FSemaineB; }
  const TypeLibellesHoraires& GetLibellesHoraires() const { return FLibelles; }
  const TSequenceDynArray& GetSequences() const { return FSequences; }
  // Past the end of the labels: 0, empty, false.
  TDateTime GetHeure(TypePositionPlage position, Cardinal place) const;
  String GetStrHeure(TypePositionPlage position, Cardinal place) const;
  bool GetVisibiliteHeure(TypePositionPlage position, Cardinal place, TypeSortie sortie) const;
  // Past the end of the sequences: empty, false.
  String GetStrSequence(Cardinal sequence) const;
  bool GetAffichageSequence(Cardinal sequence, TypeSortie sortie) const;
  String GetStrHeureDebutPlace(Cardinal place) const;
  String GetStrHeureFinPlace(Cardinal place) const;

  void SetLibelleSemaineA(const String& valeur);  // 0
  void SetLibelleSemaineB(const String& valeur);  // 1
  void ViderLibellesHoraires();                   // 3
  // Places past the labels are refused (ERangeError) in 4, 5 and 7.
  void SetHeureLibelleHoraire(TypePositionPlage position, Cardinal place, TDateTime heure);  // 4
  void SetAfficherHeureLibelleHoraire(TypePositionPlage position, Cardinal place, TypeSortie sortie,
                                      bool visible);  // 5
  void RemplirLibelleHeures(Cardinal premierePlace, TypePositionPlage position, bool repercuter,
                            bool depuisSaisie, TDateTime heure);  // 6
  void SetStrLibelleHoraire(TypePositionPlage position, Cardinal place, const String& texte);  // 7
  // Sequences past the grid's are refused (ERangeError) in 8 and 9.
  void SetStrSequence(Cardinal sequence, const String& texte);                   // 8
  void SetAffichageSequence(Cardinal sequence, TypeSortie sortie, bool visible);  // 9
  void RemplirSequencesParDefaut();                                               // 10
  // The grid's number of sequences, the first ones taken from `sequences`; no order.
  void SetSequences(const TSequenceDynArray& sequences);
  // Both label arrays rebuilt from `debut` directly: no rollback copy, no order.
  void RecalculerHeures(TDateTime debut);
  // Both label arrays rebuilt from 8:00 through the setters.
  void ReinitialiserHeures();

  // The grid's shape, read each time.
  Cardinal PlacesParJour() const;
  Cardinal SequencesParJour() const;

 private:
  // Whole minutes of a place.
  Integer MinutesPlace() const;
  TypeInfosLibelleHoraire& Libelle(TypePositionPlage position, Cardinal place);
  // Both arrays to `nombre` fresh labels.
  void Redimensionner(Cardinal nombre);
  // Shown on both outputs exactly when the place starts (ends) a sequence.
  void RegenererPlaces(Cardinal premierePlace, TDateTime heure);

  TParametresGrille* FGrille;  // not owned
  String FSemaineA;
  String FSemaineB;
  TypeLibellesHoraires FLibelles;
  TSequenceDynArray FSequences;
  // Changes made by the label setters, so that a fill knows whether it changed anything.
  std::size_t FCompteurModifications = 0;
};

}  // namespace ql
