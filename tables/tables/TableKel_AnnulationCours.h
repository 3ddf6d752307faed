// Course cancellations: a course cancelled in a set of weeks for a cause (a resource absence,
// a manual decision, a substitution, a council, a public holiday ...).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/SetOf.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiAbsenceRessource;
class TXiCours;

enum class TypeCauseAnnulationCours : Byte {
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie
};
QL_ENUM(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut,
        cacSessionConseil, cacConseilDeClasse, cacJourFerie)

using TypeEnsembleCauseAnnulationCours = SetOf<TypeCauseAnnulationCours, 0, 7>;
using TypeEnsembleGenreRessource = SetOf<TypeGenreRessource, 0, 4>;

struct TypeAnnulationCours {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation{};
  Cardinal NumeroCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
QL_RECORD(TypeAnnulationCours, Ident, NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation, DomaineAnnulation)

class TXiAnnulationCours_Base : public TXiClientServeur<TypeAnnulationCours> {
  QL_CLASS(TXiAnnulationCours_Base, TXiClientServeur<TypeAnnulationCours>)

 public:
  TXiAnnulationCours_Base(TXiAbsenceRessource* AAbsences, TXiCours* ACours);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeAnnulationCours>;
  TXiAbsenceRessource* FAbsences;
  TXiCours* FCours;
  TIndex* IndexCoursCause;  // U (NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation)
  TIndex* IndexCause;       // N (GenreCauseAnnulation, NumeroCauseAnnulation)
};

// Week sets meet, unite and intersect on weeks 1 to 52 only.
class TXiAnnulationCours : public TXiAnnulationCours_Base {
  QL_CLASS(TXiAnnulationCours, TXiAnnulationCours_Base)

 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  Cardinal ChercherParCoursGenreCauseAnnulationCauseAnnulation(Cardinal ACours, TypeCauseAnnulationCours AGenre,
                                                               Cardinal ACause);
  // By cause kind, then cause.
  std::vector<Cardinal> ListeParCours(Cardinal ACours);
  // The cancellations caused by the resource absence AAbsence.
  std::vector<Cardinal> ListeParGenreCauseAnnulationCauseAnnulation(Cardinal AAbsence);
  // The same set, in creation order.
  std::vector<Cardinal> ListeParAbsenceRessource(Cardinal AAbsence) const;
  // The absences of the kinds AGenres that cancel ACours in weeks of ADomaine; ASemaines the
  // weeks they cancel within ADomaine. The absences must exist.
  void AbsencesAnnulantCoursAvecDomaine(Cardinal ACours, const TypeDomaine& ADomaine,
                                        TypeEnsembleGenreRessource AGenres, TypeDomaine& ASemaines,
                                        std::vector<Cardinal>& AAbsences);
  void AbsencesAnnulantCours(Cardinal ACours, const TypeDomaine& ADomaine, TypeEnsembleGenreRessource AGenres,
                             std::vector<Cardinal>& AAbsences);
  // For one kind; of resource ARessource only unless it is 0.
  void AbsencesRessourceAnnulantCours(Cardinal ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                      Cardinal ARessource, std::vector<Cardinal>& AAbsences);
  // The cancellations (by course, cause kind, cause) by absences of that kind (and resource
  // unless 0) meeting ADomaine, of course ACours unless it is 0. The absences must exist.
  void ListeParAbsencesDansDomaine(const TypeDomaine& ADomaine, TypeGenreRessource AGenre, Cardinal ARessource,
                                   Cardinal ACours, std::vector<Cardinal>& AListe);
  void ListeDansDomaine(const TypeDomaine& ADomaine, std::vector<Cardinal>& AListe);
  // The union of the weeks of the course's cancellations of the selected cause kinds.
  void SelectionParCours(Cardinal ACours, TypeEnsembleCauseAnnulationCours ACauses, TypeDomaine& ASemaines);
  void ListeParCoursDansDomaine(Cardinal ACours, const TypeDomaine& ADomaine, std::vector<Cardinal>& AListe);
  bool EstAnnuleParAbsence(Cardinal ACours, const TypeDomaine& ADomaine, Cardinal AAbsence);
};

}  // namespace ql
