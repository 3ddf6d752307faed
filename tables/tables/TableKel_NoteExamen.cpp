#include "tables/tables/TableKel_NoteExamen.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {

TXiNoteExamen_Base::TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                       TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodes(APeriodes) {
  IndexEleveMetaMatiere = DeclarerIndex(true, {u"NumeroEleve", u"NumeroMetaMatiere"});
  IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  IndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiNoteExamen_Base::DeclarerReferences() {
  TXiClientServeur<TypeNoteExamen>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, true);
}

}  // namespace ql
