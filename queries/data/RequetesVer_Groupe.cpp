#include "queries/data/RequetesVer_Groupe.h"

#include "queries/data/Requetes_Eleve.h"

namespace ql {

void TRequetesGroupeVer::GetClassesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AClasses, TDateTime ADebut,
                                            TDateTime AFin) {
  FRequetesEleve->GetRessourcesLieesParLesEleves(TypeGenreRessource::Classe, TypeGenreRessource::Groupe, AClasses,
                                                 ADebut, AFin, AGroupe);
}

void TRequetesGroupeVer::GetGroupesDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AGroupes, TDateTime ADebut,
                                              TDateTime AFin) {
  FRequetesEleve->GetRessourcesLieesParLesEleves(TypeGenreRessource::Groupe, TypeGenreRessource::Classe, AGroupes,
                                                 ADebut, AFin, AClasse);
}

void TRequetesGroupeVer::GetInfosPartition(bool& AEstPartition, bool& AGereParEleves, TypeDomaine& ADomaine,
                                           TypeDescripteurPartition& ADescripteur) {
  AEstPartition = false;
  AGereParEleves = true;
  ADomaine = TypeDomaine();
  ADescripteur = TypeDescripteurPartition{1, {}};
}

}  // namespace ql
