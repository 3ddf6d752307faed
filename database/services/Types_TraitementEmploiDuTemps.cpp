#include "database/services/Types_TraitementEmploiDuTemps.h"

namespace ql::Types_TraitementEmploiDuTemps {

TypeRefus RefusMultipleEnRefus(const TypeRefusMultiple& ARefus) {
  TypeRefus r;
  for (const TypeElementRefusMultiple& e : ARefus) r.Include(e.CodeRefus);
  return r;
}

void AjouterCodeRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode) {
  for (TypeElementRefusMultiple& e : ARefus)
    if (e.CodeRefus == ACode) {
      ++e.NombreRefus;
      return;
    }
  ARefus.push_back({ACode, 1});
}

bool AjouterRefus(TypeRefusMultiple& ARefus, const TypeRefus& ACodes) {
  for (Integer c = 0; c <= 33; ++c)
    if (ACodes.Contains(TypeCodeRefus(c))) AjouterCodeRefus(ARefus, TypeCodeRefus(c));
  return !ACodes.Empty();
}

void CumulerRefusMultiple(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource) {
  for (const TypeElementRefusMultiple& s : ASource) {
    bool trouve = false;
    for (TypeElementRefusMultiple& d : ADestination)
      if (d.CodeRefus == s.CodeRefus) {
        d.NombreRefus += s.NombreRefus;
        trouve = true;
        break;
      }
    if (!trouve) ADestination.push_back(s);
  }
}

}  // namespace ql::Types_TraitementEmploiDuTemps
