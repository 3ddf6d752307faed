#include "queries/texts/RequetesVisu_Metier.h"

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Metier.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuMetier::StrMetier(Cardinal AMetier) const {
  return Trim(OutilsTables::Champ(*FMetiers, AMetier, &TypeMetier::Libelle));
}

String TRequetesVisuMetier::StrListeMetiers(const std::vector<Cardinal>& AMetiers) const {
  String resultat;
  for (Cardinal metier : AMetiers) {
    const String libelle = StrMetier(metier);
    resultat = resultat.empty() ? libelle : resultat + u"," + libelle;
  }
  return resultat;
}

}  // namespace ql
