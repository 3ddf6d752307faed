#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base(TXiEleve* AEleves, TXiMention* AMentions,
                                                                           TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FMentions(AMentions), FPeriodes(APeriodes) {
  IndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  IndexMention = DeclarerIndex(false, {u"NumeroMention"});
  IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPeriodeNotationEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMention", FMentions, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, false);
}

Cardinal TXiRelationPeriodeNotationEleve::ChercherParElevePeriodeNotation(Cardinal AEleve, Cardinal APeriode) {
  return ChercherPar(IndexElevePeriode, &TypeRelationPeriodeNotationEleve::NumeroEleve, AEleve,
                     &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, APeriode);
}
std::vector<Cardinal> TXiRelationPeriodeNotationEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexElevePeriode, &TypeRelationPeriodeNotationEleve::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiRelationPeriodeNotationEleve::ListeParMention(Cardinal AMention) {
  return ListePar(IndexMention, &TypeRelationPeriodeNotationEleve::NumeroMention, AMention);
}
std::vector<Cardinal> TXiRelationPeriodeNotationEleve::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriode, &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, APeriode);
}
String TXiRelationPeriodeNotationEleve::LibelleMentionParElevePeriodeNotation(Cardinal AEleve, Cardinal APeriode) {
  const Cardinal n = ChercherParElevePeriodeNotation(AEleve, APeriode);
  if (n == 0 || !FMentions) return String();
  return FMentions->LibelleMention(Champ(*this, n, &TypeRelationPeriodeNotationEleve::NumeroMention));
}

}  // namespace ql
