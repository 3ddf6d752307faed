// Folders of a progression: the top-level ones ranked from 1 by Ordre, the inner ones (Ordre 0)
// placed in another folder by the folder relations.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProgression;

struct TypeDossierProgression {
  Cardinal Ident = 0;
  Cardinal NumeroProgression = 0;
  String Titre;
  Integer Ordre = 0;  // rank among the top-level folders from 1; 0 inside another folder
};
QL_RECORD(TypeDossierProgression, Ident, NumeroProgression, Titre, Ordre)

class TXiDossierProgression_Base : public TXiClientServeur<TypeDossierProgression> {
  QL_CLASS(TXiDossierProgression_Base, TXiClientServeur<TypeDossierProgression>)

 public:
  explicit TXiDossierProgression_Base(TXiProgression* AProgressions);
  void DeclarerReferences() override;

  // The top-level folders (Ordre above 0), by Ordre.
  std::vector<Cardinal> ListeParProgression(Cardinal AProgression);
  // Those of them from rank AOrdre on.
  std::vector<Cardinal> ListeParProgressionAPartirDeOrdre(Cardinal AProgression, Integer AOrdre);

  TXiProgression* FProgressions;

 protected:
  TIndexComparaison<TypeDossierProgression>* IndexProgressionOrdre;  // N (NumeroProgression, Ordre)
};

class TXiDossierProgression : public TXiDossierProgression_Base {
  QL_CLASS(TXiDossierProgression, TXiDossierProgression_Base)

 public:
  using TXiDossierProgression_Base::TXiDossierProgression_Base;

  // Every folder by Ordre: the inner folders (0) first.
  std::vector<Cardinal> ListeCompleteParProgression(Cardinal AProgression);
  Integer OrdreDeDossier(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeDossierProgression::Ordre);
  }
  // The rank of the last folder; 0 without folders.
  Integer OrdreMaxParProgression(Cardinal AProgression);
};

}  // namespace ql
