// The edition's group query: the classes of a group and the groups of a class are those the
// pupils link while they belong to both; no partitions.
#pragma once

#include "queries/data/Requetes_Groupe.h"

namespace ql {

class TRequetesGroupeVer : public TRequetesGroupe {
  QL_CLASS(TRequetesGroupeVer, TRequetesGroupe)

 public:
  using TRequetesGroupe::TRequetesGroupe;

  void GetClassesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AClasses, TDateTime ADebut,
                          TDateTime AFin) override;
  void GetGroupesDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AGroupes, TDateTime ADebut,
                            TDateTime AFin) override;
  // False and true, the empty domain, an empty descriptor of kind 1.
  void GetInfosPartition(bool& AEstPartition, bool& AGereParEleves, TypeDomaine& ADomaine,
                         TypeDescripteurPartition& ADescripteur) override;
  bool EstGereParLesEleves() override { return true; }
};

}  // namespace ql
