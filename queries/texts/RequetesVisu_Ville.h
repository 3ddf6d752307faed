// Town texts: the label, the label with its short département code, the pick list of towns.
#pragma once

#include <utility>
#include <vector>

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiVille;
class TXiDepartement;

namespace RequetesVisu_Ville {
inline constexpr StringView RS_VilleVide = u"Aucune";
}  // namespace RequetesVisu_Ville

// Texts with the record number each stands for.
using TypeListeTextesNumeros = std::vector<std::pair<String, Cardinal>>;

class TRequetesVisuVille : public TRequetesVisu {
  QL_CLASS(TRequetesVisuVille, TRequetesVisu)

 public:
  TRequetesVisuVille(TXiVille* AVilles, TXiDepartement* ADepartements) : FVilles(AVilles), FDepartements(ADepartements) {}

  String StrVille(Cardinal AVille) const;
  // "075" gives "75"; any other code stays.
  static String StrCodeDepartementCourt(const String& ACode);
  // "Lyon (69)"; the label alone when the département is missing.
  String StrVilleEtDepartement(Cardinal AVille) const;
  // Appends ("Aucune", 0) when asked, then every town by label and département.
  void RemplirListeVilles(TypeListeTextesNumeros& AListe, bool AAvecDepartement, bool AAvecAucune) const;

 private:
  TXiVille* FVilles;
  TXiDepartement* FDepartements;
};

}  // namespace ql
