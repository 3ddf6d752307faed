#include "queries/texts/RequetesVisu_RelationEleveResponsable.h"

#include "tables/tables/TableKel_RelationEleveResponsable.h"

namespace ql {

String TRequetesVisuRelationEleveResponsable::StrRangResponsable(const TypeRelationEleveResponsable& ARelation) {
  using namespace RequetesVisu_RelationEleveResponsable;
  switch (ARelation.ResponsableLegal) {
    case 1: return String(RS_PremierResp);
    case 2: return String(RS_SecondResp);
    default: return String(RS_Responsable);
  }
}

}  // namespace ql
