// The service of the labels around the grid: each operation forwards to one setter of the set.
#pragma once

#include "database/services/ServiceKel_ParametresLibelle.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresLibelle : public TServiceKelvra, public virtual IServiceParametresLibelle {
  QL_CLASS(TServiceParametresLibelle, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierLibelleSemaineA(const String& AValeur) override;
  void ModifierLibelleSemaineB(const String& AValeur) override;
  void ModifierHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TDateTime AHoraire) override;
  void ModifierStrLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, const String& AStrHeure) override;
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, Cardinal APlace, TypeSortie ATypeSortie,
                                           bool AVisible) override;
  void RemplirLibelleHeures(Cardinal APlaceDebut, TypePositionPlage APositionPlage, bool ARepercuter,
                            bool ADepuisSaisie, TDateTime AHoraire) override;
  void ModifierStrSequence(Cardinal APlace, const String& AValeur) override;
  void ModifierAffichageSequence(Cardinal APlace, TypeSortie ATypeSortie, bool AValeur) override;
  void RemplirSequencesParDefaut() override;

 protected:
  void EnregistrerProxies() override;

 private:
  TParametresLibelle& Parametres() const;
};

}  // namespace ql
