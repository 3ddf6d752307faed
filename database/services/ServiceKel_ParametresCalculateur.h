// The write service of the timetable calculation parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include <array>

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/types/Type_JoursSemaine.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresCalculateur : virtual IInterface {
  QL_INTERFACE(IServiceParametresCalculateur, "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}")
  virtual void ModifierOptionCalcul(Type_ParametresCalculateur::TypeGenreOption AGenre, Integer AVal) = 0;
  virtual void ModifierOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas) = 0;
  virtual void ModifierRegrouperAutourDemiPension(bool AValeur) = 0;
  virtual void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) = 0;
  virtual void ModifierInfosPoids(Cardinal ALimiteMax, Cardinal ALimiteMatin, Cardinal ALimiteJournee, Cardinal ALimiteApMidi) = 0;
  virtual void ModifierJourneesAIgnorer(const TypeJoursSemaine& AValeur) = 0;
  virtual void ModifierRepartitionServicesDP(bool AValeur) = 0;
  virtual void ModifierRegroupementRencontres(const TypeRegroupementRencontre& AValeur) = 0;
  virtual void ModifierMaxContraintesParRessource(Cardinal AValeur) = 0;
  virtual void ModifierIndispANePasAppliquer(const TypeDiagnostics& AValeur) = 0;
  virtual void ModifierEtalerCoursSurSemaine_Optim(bool AValeur) = 0;
  virtual void ModifierAutoriserDepassementSeuils(bool AValeur) = 0;
  virtual void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) = 0;
  virtual void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre, Byte ANbViolations) = 0;
  virtual void ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, ShortInt AVal) = 0;
  virtual void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1, ShortInt AVal2) = 0;
  virtual void ModifierViolationsActives(bool AValeur) = 0;
  virtual void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe) = 0;
  virtual void ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresCalculateur*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresCalculateur> GetServiceParametresCalculateur(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
