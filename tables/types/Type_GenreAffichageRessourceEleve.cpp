#include "tables/types/Type_GenreAffichageRessourceEleve.h"

#include <algorithm>

#include "foundation/values/Calendrier.h"
#include "platform/rtl/BoucleEvenements.h"

namespace ql {

void InitialiserSemainesCloturees(TypeSemainesCloturees& ASemaines) {
  ASemaines.Domaine = TypeDomaine::Vide();
  ASemaines.ClotureAutomatique = 0;
}

void CalculerSemainesACloturer(TypeSemainesCloturees& ASemaines, TDateTime APremiereDateSemaine1,
                               TDateTime APremierJourAnnee, TDateTime ADernierJourAnnee) {
  ASemaines.Domaine = TypeDomaine::Vide();
  const TDateTime aujourdhui = BoucleEvenements::Maintenant();
  if (aujourdhui.Valeur < APremierJourAnnee.Valeur) return;
  const TDateTime jour = aujourdhui.Valeur > ADernierJourAnnee.Valeur ? ADernierJourAnnee : aujourdhui;
  const Integer semaine = TMethodesCalendrier::NumeroSemaine(false, jour, APremiereDateSemaine1);
  // A domain holds weeks 1 to 52.
  ASemaines.Domaine.InclureIntervalle(1, std::min(semaine - 1, TMethodesCalendrier::NombreSemainesMax));
}

}  // namespace ql
