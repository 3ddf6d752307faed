// The guardians of each pupil: the legal-representative rank (1 and 2 at most once each per
// pupil), the kinship and what the guardian receives.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiLienParente;
class TXiResponsable;

struct TypeRelationEleveResponsable {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroResponsable = 0;
  Cardinal NumeroLienParente = 0;
  ByteBool DestinataireBulletin;
  ByteBool DestinataireInfosEleve;
  ByteBool DestinataireInfosProfesseur;
  ByteBool DestinataireInfosRencontre;
  Cardinal ResponsableLegal = 0;  // 1 or 2; 0: not a legal representative
  ByteBool AccesEspaceParents;
};
QL_RECORD(TypeRelationEleveResponsable, Ident, NumeroEleve, NumeroResponsable, NumeroLienParente, DestinataireBulletin,
          DestinataireInfosEleve, DestinataireInfosProfesseur, DestinataireInfosRencontre, ResponsableLegal,
          AccesEspaceParents)

class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable> {
  QL_CLASS(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>)

 public:
  TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente, TXiResponsable* AResponsables);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreIndexResponsableLegal(const TypeRelationEleveResponsable& AContenu) = 0;

  // 0 without searching for rank 0.
  Cardinal ChercherParEleveResponsableLegal(Cardinal AEleve, Cardinal ARang);
  // Every relation of the pupil by increasing rank, rank 0 first.
  std::vector<Cardinal> ListeResponsablesLegaux(Cardinal AEleve);
  // By pupil.
  std::vector<Cardinal> ListeParResponsable(Cardinal AResponsable);
  // By guardian number.
  std::vector<Cardinal> ResponsablesDeLEleve(Cardinal AEleve);

 protected:
  TXiEleve* FEleves;
  TXiLienParente* FLiensParente;
  TXiResponsable* FResponsables;
  using TIndex = TIndexComparaison<TypeRelationEleveResponsable>;
  TIndex* IndexEleveResponsable;  // U (NumeroEleve, NumeroResponsable)
  TIndex* IndexResponsableEleve;  // N (NumeroResponsable, NumeroEleve)
  TIndex* IndexEleveRang;         // by filter (NumeroEleve, ResponsableLegal)
  TIndex* IndexLienParente;       // N (NumeroLienParente)
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
  QL_CLASS(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)

 public:
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

  // Every relation enters; ranks 1 and 2 as unique entries.
  TypeModeIndexation FiltreIndexResponsableLegal(const TypeRelationEleveResponsable& AContenu) override;

  Cardinal ChercherRelation(Cardinal AEleve, Cardinal AResponsable);
  std::vector<Cardinal> ListeParLienParente(Cardinal ALienParente);
  bool ExisteRelation(Cardinal AEleve, Cardinal AResponsable) { return ChercherRelation(AEleve, AResponsable) != 0; }
  bool AccesEspaceParents(Cardinal AResponsable, Cardinal AEleve);
  bool EstDestinataireInfosEleve(Cardinal AResponsable, Cardinal AEleve);
  Cardinal NumeroResponsableLegal(Cardinal AEleve, Cardinal ARang);
  Cardinal NumeroResponsableLegal1(Cardinal AEleve) { return NumeroResponsableLegal(AEleve, 1); }
  Cardinal NumeroResponsableLegal2(Cardinal AEleve) { return NumeroResponsableLegal(AEleve, 2); }
  // By pupil number.
  std::vector<Cardinal> ElevesDuResponsable(Cardinal AResponsable);
  Integer NombreElevesDuResponsable(Cardinal AResponsable) { return Integer(ElevesDuResponsable(AResponsable).size()); }
  std::vector<Cardinal> ElevesDontResponsableLegal(Cardinal AResponsable);
  // AGenre 0: rank 0 only, 1 or 2: that rank, 3: rank 1 or 2; any other kind: none.
  std::vector<Cardinal> ResponsablesDeLEleveParGenre(Cardinal AEleve, Integer AGenre);
  bool ADeuxResponsablesLegaux(Cardinal AEleve) { return ResponsablesDeLEleveParGenre(AEleve, 3).size() == 2; }
  std::vector<Cardinal> ListeResponsablesDeRangLegal(Cardinal AEleve, Cardinal ARang);
  // No guardian of the pupil receives its information by SMS at a mobile number.
  bool AucunResponsableJoignableParSMS(Cardinal AEleve);
};

}  // namespace ql
