#include "tables/types/Type_AutorisationModePersonnel.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

void ConvertirAutorisationAbsenceAvant21(const TypeNetAutorisationAbsenceAvant21& AAncien,
                                         Type_AutorisationModePersonnel::TypeAutorisationAbsence& ANouveau) {
  ANouveau = {};
  OutilsTables::CopierChampsDeMemeNom(AAncien, ANouveau);
}

void ConvertirAutorisationVieEtablissementAvant21(const TypeNetAutorisationVieEtablissementAvant21& AAncien,
                                                  TypeAutorisationVieEtablissement& ANouveau) {
  ANouveau = {};
  OutilsTables::CopierChampsDeMemeNom(AAncien, ANouveau);
}

void ConvertirRubriqueAutorisationAvant21(const TypeNETRubriqueAutorisationAvant21& AAncien,
                                          TypeRubriqueAutorisation& ANouveau) {
  ConvertirRubriqueAutorisationAvantKelvra({AAncien.SaisieAutorisee, AAncien.AutAbsence, AAncien.AutVieEtablissement},
                                           ANouveau);
  ANouveau.AutCompetence = AAncien.AutCompetence;
}

void ConvertirRubriqueAutorisationAvantKelvra(const TypeNetRubriqueAutorisationAvantKelvra& AAncien,
                                              TypeRubriqueAutorisation& ANouveau) {
  ANouveau = {};
  ANouveau.SaisieAutorisee = AAncien.SaisieAutorisee;
  ConvertirAutorisationAbsenceAvant21(AAncien.AutAbsence, ANouveau.AutAbsence);
  ConvertirAutorisationVieEtablissementAvant21(AAncien.AutVieEtablissement, ANouveau.AutVieEtablissement);
}

}  // namespace ql
