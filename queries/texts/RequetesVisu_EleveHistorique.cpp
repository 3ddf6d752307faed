#include "queries/texts/RequetesVisu_EleveHistorique.h"

#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_EleveHistorique.h"

namespace ql {

String TRequetesVisuEleveHistorique::StrNomEtPrenomSelonMode(const TypeEleveHistorique& AEleve,
                                                             TypeModeNomEtPrenom AMode) {
  return NomEtPrenom::EleveHistorique(Byte(AMode), AEleve.Nom, AEleve.Prenom);
}

}  // namespace ql
