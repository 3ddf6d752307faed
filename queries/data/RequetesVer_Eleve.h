// The edition's membership query: groups from the dated relations, no class parts (every
// class-part answer is empty).
#pragma once

#include "queries/data/Requetes_Eleve.h"

namespace ql {

class TRequetesEleveVer : public TRequetesEleve {
  QL_CLASS(TRequetesEleveVer, TRequetesEleve)

 public:
  using TRequetesEleve::TRequetesEleve;

  void GetElevesDeRessourceSurLAnnee(TypeGenreRessource AGenre, Cardinal ARessource, std::vector<Cardinal>& AEleves,
                                     Integer AOption) override;
  void GetElevesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AEleves, TDateTime ADebut, TDateTime AFin) override;
  Integer NombreElevesDuGroupeSurLAnnee(Cardinal AGroupe, Integer AOption) override;
  void GetElevesDeLaPartie(Cardinal APartie, std::vector<Cardinal>& AEleves, TDateTime ADebut,
                           TDateTime AFin) override;
  void GetGroupesDeLEleve(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes, TDateTime ADebut,
                          TDateTime AFin) override;
  void GetGroupesDeLEleveSurLAnnee(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes) override;
  void GetGroupesDeLEleveToutesDates(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AGroupes) override;
  void GetPartiesDeLEleve(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties, TDateTime ADebut,
                          TDateTime AFin) override;
  void GetPartiesDeLEleveSurLAnnee(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties) override;
  void GetPartiesDeLEleveToutesDates(Cardinal AEleve, Integer AOption, std::vector<Cardinal>& AParties) override;
  bool GetIntervallesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TypeListeIntervalDatetime& AIntervalles,
                                  bool ABorner, TDateTime ADebut, TDateTime AFin) override;
  bool GetIntervallesDansLaPartie(Cardinal AEleve, Cardinal APartie, TypeListeIntervalDatetime& AIntervalles,
                                  bool ABorner, TDateTime ADebut, TDateTime AFin) override;
  bool GetBornesDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime& APremiere, TDateTime& ADerniere,
                             bool ABorner, TDateTime ADebut, TDateTime AFin) override;
  bool GetBornesDansLaPartie(Cardinal AEleve, Cardinal APartie, TDateTime& APremiere, TDateTime& ADerniere,
                             bool ABorner, TDateTime ADebut, TDateTime AFin) override;
  void GetDomaineDansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TypeDomaine& ADomaine, bool ABorner,
                              TDateTime ADebut, TDateTime AFin) override;
  void GetDomaineDansLaPartie(Cardinal AEleve, Cardinal APartie, TypeDomaine& ADomaine, bool ABorner,
                              TDateTime ADebut, TDateTime AFin) override;
  bool EleveEstDansLeGroupeSurLAnnee(Cardinal AEleve, Cardinal AGroupe) override;
};

}  // namespace ql
