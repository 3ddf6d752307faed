#include "queries/texts/RequetesVisuVer_ServiceNotation.h"

#include "platform/rtl/SysUtils.h"
#include "queries/texts/RequetesVisu_Professeur.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesVisuServiceNotation::StrLibelleServiceNotation(Cardinal AService, String& ATexte) const {
  ATexte.clear();
  const TypeService* service = OutilsTables::ContenuSiExiste(*FServices, AService);
  if (!service) return;
  ATexte = Trim(EstServiceMatiere(*service)
                    ? OutilsTables::Champ(*FMatieres, service->NumeroMatiere, &TypeMatiere::Libelle)
                    : OutilsTables::Champ(*FSousMatieres, service->NumeroMatiere, &TypeSousMatiere::Libelle));
}

void TRequetesVisuServiceNotation::StrProfesseursDuService(Cardinal AService, bool AAvecPropre, String& ATexte,
                                                           StringView ASeparateur, TypeModeNomEtPrenom AMode) const {
  ATexte.clear();
  bool premier = true;
  for (Cardinal professeur : FServices->EnsembleProfesseursAvecSousServices(AService, AAvecPropre)) {
    if (!premier) ATexte += String(ASeparateur);
    ATexte += FVisuProfesseur->StrNomEtPrenomDeProfesseur(professeur, AMode);
    premier = false;
  }
  ATexte = Trim(ATexte);
}

void TRequetesVisuServiceNotation::StrServiceEtProfesseurs(Cardinal AService, StringView ASeparateur, String& ATexte,
                                                           TypeModeNomEtPrenom AMode) const {
  String libelle, professeurs;
  StrLibelleServiceNotation(AService, libelle);
  StrProfesseursDuService(AService, true, professeurs, u"/", AMode);
  ATexte = Trim(libelle + String(ASeparateur) + professeurs);
}

}  // namespace ql
