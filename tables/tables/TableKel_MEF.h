// Formations of the establishment (MEF codes its pupils follow), each optionally tied to a level
// and to a formation of the national import.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TParametresPrevisionnel;
class TXiMEFGEP;
class TXiNiveau;

struct TypeMEF {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  ByteBool CreationManuelle;
};
QL_RECORD(TypeMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, NumeroNiveau, NumeroMEFGEP, EffectifParClasse,
          EffectifMEF, CreationManuelle)

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
  QL_CLASS(TXiMEF_Base, TXiClientServeur<TypeMEF>)

 public:
  TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux);
  void DeclarerReferences() override;
  Cardinal ChercherParCodeCode2(const String& ACode, const String& ACode2);

 protected:
  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiMEFGEP* FMEFGEP;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeMEF>* IndexCodes;        // U (Code, Code2)
  TIndexComparaison<TypeMEF>* IndexMEFGEP;       // N (NumeroMEFGEP)
  TIndexComparaison<TypeMEF>* IndexLibelleLong;  // N (LibelleLong)
  TIndexComparaison<TypeMEF>* IndexNiveau;       // N (NumeroNiveau, Code)
};

class TXiMEF : public TXiMEF_Base {
  QL_CLASS(TXiMEF, TXiMEF_Base)

 public:
  using TXiMEF_Base::TXiMEF_Base;
  // The class size is the forecast parameters' default at the time of the call.
  void InitialiserArticle(TypeMEF& AContenu) override;
  std::vector<Cardinal> ListeParMEFGEP(Cardinal AMEFGEP);
  // In code order.
  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  Cardinal NumeroNiveau(Cardinal ANumero) const;
};

}  // namespace ql
