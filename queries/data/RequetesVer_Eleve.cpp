#include "queries/data/RequetesVer_Eleve.h"

#include "tables/tables/TableKel_Groupe.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesEleveVer::GetElevesDeRessourceSurLAnnee(TypeGenreRessource AGenre, Cardinal ARessource,
                                                      std::vector<Cardinal>& AEleves, Integer AOption) {
  GetElevesDeRessource(AGenre, ARessource, AEleves, AOption, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesEleveVer::GetElevesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                                          TDateTime AFin) {
  ElevesDe(TypeGenreRessource::Groupe, AGroupe, AEleves, ADebut, AFin);
}

Integer TRequetesEleveVer::NombreElevesDuGroupeSurLAnnee(Cardinal AGroupe, Integer AOption) {
  return NombreElevesDuGroupe(AGroupe, AOption, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesEleveVer::GetElevesDeLaPartie(Cardinal, std::vector<Cardinal>& AEleves, TDateTime, TDateTime) {
  AEleves.clear();
}

void TRequetesEleveVer::GetGroupesDeLEleve(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes,
                                           TDateTime ADebut, TDateTime AFin) {
  AGroupes.clear();
  for (Cardinal groupe : RessourcesDe(TypeGenreRessource::Groupe, AEleve, ADebut, AFin)) {
    const bool depuisTym = FGroupes->MAJAutoDepuisTym(groupe);
    if ((AOption == 1 && depuisTym) || (AOption == 3 && !depuisTym)) continue;
    AGroupes.push_back(groupe);
  }
}

void TRequetesEleveVer::GetGroupesDeLEleveSurLAnnee(Cardinal AEleve, Integer AOption,
                                                    std::vector<Cardinal>& AGroupes) {
  GetGroupesDeLEleve(AEleve, AOption, AGroupes, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesEleveVer::GetGroupesDeLEleveToutesDates(Cardinal AEleve, Integer AOption,
                                                      std::vector<Cardinal>& AGroupes) {
  GetGroupesDeLEleve(AEleve, AOption, AGroupes, TDateTime(0), TDateTime(Requetes_Eleve::DateMax));
}

void TRequetesEleveVer::GetPartiesDeLEleve(Cardinal, Integer, std::vector<Cardinal>& AParties, TDateTime, TDateTime) {
  AParties.clear();
}

void TRequetesEleveVer::GetPartiesDeLEleveSurLAnnee(Cardinal, Integer, std::vector<Cardinal>& AParties) {
  AParties.clear();
}

void TRequetesEleveVer::GetPartiesDeLEleveToutesDates(Cardinal, Integer, std::vector<Cardinal>& AParties) {
  AParties.clear();
}

bool TRequetesEleveVer::GetIntervallesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe,
                                                   TypeListeIntervalDatetime& AIntervalles, bool ABorner,
                                                   TDateTime ADebut, TDateTime AFin) {
  return Intervalles(AEleve, TypeGenreRessource::Groupe, AGroupe, AIntervalles, ABorner, ADebut, AFin);
}

bool TRequetesEleveVer::GetIntervallesDansLaPartie(Cardinal, Cardinal, TypeListeIntervalDatetime& AIntervalles, bool,
                                                   TDateTime, TDateTime) {
  AIntervalles = TypeListeIntervalDatetime();
  return false;
}

bool TRequetesEleveVer::GetBornesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime& APremiere,
                                              TDateTime& ADerniere, bool ABorner, TDateTime ADebut, TDateTime AFin) {
  return Bornes(AEleve, TypeGenreRessource::Groupe, AGroupe, APremiere, ADerniere, ABorner, ADebut, AFin);
}

bool TRequetesEleveVer::GetBornesDansLaPartie(Cardinal, Cardinal, TDateTime& APremiere, TDateTime& ADerniere, bool,
                                              TDateTime, TDateTime) {
  APremiere = TDateTime(Requetes_Eleve::DateMax);
  ADerniere = TDateTime(0);
  return false;
}

void TRequetesEleveVer::GetDomaineDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TypeDomaine& ADomaine, bool ABorner,
                                               TDateTime ADebut, TDateTime AFin) {
  Domaine(AEleve, TypeGenreRessource::Groupe, AGroupe, ADomaine, ABorner, ADebut, AFin);
}

void TRequetesEleveVer::GetDomaineDansLaPartie(Cardinal, Cardinal, TypeDomaine& ADomaine, bool, TDateTime,
                                               TDateTime) {
  ADomaine = TypeDomaine();
}

bool TRequetesEleveVer::EleveEstDansLeGroupeSurLAnnee(Cardinal AEleve, Cardinal AGroupe) {
  return EleveEstDansLeGroupe(AEleve, AGroupe, PremierJourAnnee(), DernierJourAnnee());
}

}  // namespace ql
