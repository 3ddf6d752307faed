// Period appreciations.
#pragma once

#include "database/services/ServiceKel_Appreciation.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceAppreciation : public TServiceKelvra, public IServiceAppreciation {
  QL_CLASS(TServiceAppreciation, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
             Cardinal ANumeroPeriodeNotation, const String& AIntitule, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroAppreciation, TypeAppreciation& AAppreciation) override;
  void ModifierIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) override;
  void ModifierEvolution(Cardinal ANumeroAppreciation, TypeEvolution AEvolution) override;
  void Supprimer(Cardinal ANumeroAppreciation) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiAppreciation* Appreciations() const;
};

namespace ImplServiceKel_Appreciation {
// The rank whose record holds an evolution sign, not a text.
inline constexpr Cardinal RangEvolution = 8;
// "+" rising, "=" steady, "-" falling; anything else none.
TypeEvolution EvolutionDuTexte(const String& ATexte);
}  // namespace ImplServiceKel_Appreciation

}  // namespace ql
