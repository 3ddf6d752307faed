// The timetable calculation parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresCalculateur.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresCalculateur : public TServiceKelvra, public IServiceParametresCalculateur {
  QL_CLASS(TServiceParametresCalculateur, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierOptionCalcul(Type_ParametresCalculateur::TypeGenreOption AGenre, Integer AVal) override;
  void ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas) override;
  void ModifierRegrouperAutourDemiPension(bool AValeur) override;
  void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) override;
  void ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin, Cardinal ALimiteJournee, Cardinal ALimiteApMidi) override;
  void ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) override;
  void ModifierRepartitionServicesDP(bool AValeur) override;
  void ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) override;
  void ModifierMaxContraintesParRessource(Cardinal AValeur) override;
  void ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) override;
  void ModifierEtalerCoursSurSemaine_Optim(bool AValeur) override;
  void ModifierAutoriserDepassementSeuils(bool AValeur) override;
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override;
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, Byte ANbViolations) override;
  void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) override;
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1, ShortInt AVal2) override;
  void ModifierViolationsActives(bool AValeur) override;
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) override;
  void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
