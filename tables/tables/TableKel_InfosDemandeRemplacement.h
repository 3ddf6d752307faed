// For a cancelled course, the teachers asked to replace it in a given week, and the letter sent
// to each.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiAnnulationCours;
class TXiLettreEnvoyee;
class TXiProfesseur;
struct TypeDomaine;

struct TypeInfosDemandeRemplacement {
  Cardinal Ident = 0;
  Cardinal NumeroAnnulation = 0;
  Cardinal SemaineRemplacement = 0;
  Cardinal NumeroProfesseur = 0;
  ByteBool EstProfesseurExclu;
  Cardinal NumeroLettreEnvoyee = 0;  // 0 allowed
};
QL_RECORD(TypeInfosDemandeRemplacement, Ident, NumeroAnnulation, SemaineRemplacement, NumeroProfesseur,
          EstProfesseurExclu, NumeroLettreEnvoyee)

class TXiInfosDemandeRemplacement_Base : public TXiClientServeur<TypeInfosDemandeRemplacement> {
  QL_CLASS(TXiInfosDemandeRemplacement_Base, TXiClientServeur<TypeInfosDemandeRemplacement>)

 public:
  TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations, TXiLettreEnvoyee* ALettresEnvoyees,
                                   TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreEnvoyee(Cardinal ALettre);

 protected:
  TXiAnnulationCours* FAnnulations;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiProfesseur* FProfesseurs;
  // U (NumeroAnnulation, SemaineRemplacement, NumeroProfesseur)
  TIndexComparaison<TypeInfosDemandeRemplacement>* IndexAnnulationSemaineProfesseur;
  TIndexComparaison<TypeInfosDemandeRemplacement>* IndexLettreEnvoyee;  // N (NumeroLettreEnvoyee)
  TIndexComparaison<TypeInfosDemandeRemplacement>* IndexProfesseur;     // N (NumeroProfesseur)
};

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
  QL_CLASS(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base)

 public:
  using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

  // By week, then teacher.
  std::vector<Cardinal> ListeParAnnulation(Cardinal AAnnulation);
  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  // The requests of the cancellation whose week (1 to 52) is in the domain.
  std::vector<Cardinal> ListeParAnnulationDansDomaine(Cardinal AAnnulation, const TypeDomaine& ADomaine);
};

}  // namespace ql
