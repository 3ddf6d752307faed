// The rank of a guardian towards a pupil.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiRelationEleveResponsable;
struct TypeRelationEleveResponsable;

namespace RequetesVisu_RelationEleveResponsable {
inline constexpr StringView RS_PremierResp = u"1er responsable";
inline constexpr StringView RS_SecondResp = u"2nd responsable";
inline constexpr StringView RS_Responsable = u"responsable";
}  // namespace RequetesVisu_RelationEleveResponsable

class TRequetesVisuRelationEleveResponsable : public TRequetesVisu {
  QL_CLASS(TRequetesVisuRelationEleveResponsable, TRequetesVisu)

 public:
  explicit TRequetesVisuRelationEleveResponsable(TXiRelationEleveResponsable* ARelations) : FRelations(ARelations) {}

  // "1er responsable", "2nd responsable", else "responsable"; never empty.
  static String StrRangResponsable(const TypeRelationEleveResponsable& ARelation);

 private:
  TXiRelationEleveResponsable* FRelations;
};

}  // namespace ql
