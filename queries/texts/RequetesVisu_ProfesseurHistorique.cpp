#include "queries/texts/RequetesVisu_ProfesseurHistorique.h"

#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuProfesseurHistorique::StrNomEtPrenomSelonMode(const TypeProfesseurHistorique& AProfesseur,
                                                                  TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AProfesseur.Nom, AProfesseur.Prenom,
                             FVisuCivilite->StrCivilite(AProfesseur.NumeroCivilite));
}

String TRequetesVisuProfesseurHistorique::StrNomEtPrenomDeProfesseurHistorique(Cardinal AProfesseur,
                                                                               TypeModeNomEtPrenom AMode) const {
  const TypeProfesseurHistorique* p = OutilsTables::ContenuSiExiste(*FProfesseurs, AProfesseur);
  return p ? StrNomEtPrenomSelonMode(*p, AMode) : String();
}

}  // namespace ql
