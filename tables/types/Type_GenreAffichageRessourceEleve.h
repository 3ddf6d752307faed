// The kinds of pupil list a display may show, and the weeks that the automatic closing of the
// configuration closes.
#pragma once

#include "foundation/values/Domaine.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAffichageRessourceEleve : Byte {
  grePersonnalise,
  greElevesDeClasse,
  greElevesDeGroupe,
  greElevesDeNiveau
};
QL_ENUM(TypeGenreAffichageRessourceEleve, grePersonnalise, greElevesDeClasse, greElevesDeGroupe, greElevesDeNiveau)

// The closed weeks of the configuration; the low byte of ClotureAutomatique is the flag.
struct TypeSemainesCloturees {
  TypeDomaine Domaine;
  Cardinal ClotureAutomatique = 0;
};
QL_RECORD(TypeSemainesCloturees, Domaine, ClotureAutomatique)

// No week, flag 0.
void InitialiserSemainesCloturees(TypeSemainesCloturees& ASemaines);
// Sets the domain to the weeks before today's week (counted from APremiereDateSemaine1): none
// before the year's first day; after its last day, the weeks before the last day's week. Today
// is the event loop's clock.
void CalculerSemainesACloturer(TypeSemainesCloturees& ASemaines, TDateTime APremiereDateSemaine1,
                               TDateTime APremierJourAnnee, TDateTime ADernierJourAnnee);

}  // namespace ql
