// The table of current lists: per kind of resource list, the list control shown, the records the
// user selected in it, the procedures saving and restoring a selection around a rebuild and the
// list window docked; and the multicast list of selection handlers.
#pragma once

#include <vector>

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TTymStringList;
struct IAffichageListe;
struct IGestionMenuContextuelListe;

enum class TypeGenreListe : Byte {
  GL_Aucune,
  GL_Matiere,
  GL_Professeur,
  GL_Classe,
  GL_Groupe,
  GL_Eleve,
  GL_Responsable,
  GL_MaitreDeStage,
  GL_Personnel,
  GL_Entreprise,
  GL_Inspecteur
};
QL_ENUM(TypeGenreListe, GL_Aucune, GL_Matiere, GL_Professeur, GL_Classe, GL_Groupe, GL_Eleve, GL_Responsable,
        GL_MaitreDeStage, GL_Personnel, GL_Entreprise, GL_Inspecteur)

using TProcedureRestaurerSelection = void (*)(TypeEnsembleCardinal& Selectionnes);

struct TypeInfoListe {
  TTymStringList* Liste = nullptr;  // not owned; set while the kind's list window is docked
  TypeEnsembleCardinal Selection;
  TProcedureRestaurerSelection SauverSelection = nullptr;
  TProcedureRestaurerSelection RestaurerSelection = nullptr;
  IPtr<IAffichageListe> FAffichageListeCourante;
};

using TSelElementEvent = Delegate<void(Cardinal ANumeroSel)>;

// Handlers called in the order they were added; one handler may be added twice.
class TSelElementEvents {
 public:
  void Add(TSelElementEvent AHandler) { FItems.push_back(AHandler); }
  void FireEvents(Cardinal ANumeroSel);
  // The first position of that handler (same receiver and method), -1 when absent.
  Integer IndexOf(TSelElementEvent AHandler) const;
  // Removes the first occurrence; its former position, -1 when absent.
  Integer Remove(TSelElementEvent AHandler);
  Integer Count() const { return Integer(FItems.size()); }

 private:
  std::vector<TSelElementEvent> FItems;
};

namespace EcnAffichage {

inline constexpr Integer NombreGenresListe = 11;

// The process-wide table, indexed by kind; entry GL_Aucune is never declared.
TypeInfoListe& InfoListe(TypeGenreListe AGenre);
// Every kind's entry gets a save copying the kind's selection into the given set and a restore
// putting it back, so that a rebuild never calls a nil procedure; a screen may install its own.
void InstallerProceduresParDefaut();

// The kind of a stored byte; ERangeError "Valeur hors limites" outside the kinds.
TypeGenreListe VerifierGenreListe(Byte AValeur);
IPtr<IAffichageListe> GetAffichageListeCourante(const TypeInfoListe& AInfo);
// The context-menu manager registered in the extension registry, nil when none.
IPtr<IGestionMenuContextuelListe> GetGestionMenuContextuelListe();
// The date as "yyyymmdd" (a sortable key).
void DateEnChaineAAAAMMJJ(String& AResultat, TDateTime ADate);

// Start-up: the default procedures; shutdown: the entries' sets and references released.
void Initialiser();
void Finaliser();

}  // namespace EcnAffichage

}  // namespace ql
