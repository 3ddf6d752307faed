#include "queries/data/Requetes_EquipePedagogique.h"

namespace ql {

void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(Cardinal ACours, Cardinal AProfesseur,
                                                               const TypeDomaine& ADomaine) {
  std::unique_ptr<TDicProfDomaine>& profs = FListeCours[ACours];
  if (!profs) profs = std::make_unique<TDicProfDomaine>();
  (*profs)[AProfesseur] += ADomaine;
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(Cardinal ACours, Cardinal AProfesseur) const {
  const auto cours = FListeCours.find(ACours);
  if (cours == FListeCours.end() || !cours->second) return TypeDomaine();
  const auto prof = cours->second->find(AProfesseur);
  return prof == cours->second->end() ? TypeDomaine() : prof->second;
}

void TListeCoursProfDomaine::Vider() { FListeCours.clear(); }

}  // namespace ql
