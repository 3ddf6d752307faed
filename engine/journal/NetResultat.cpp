#include "engine/journal/NetResultat.h"

#include "engine/tables/XiCS.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

TResultatBaseOperationTable::TResultatBaseOperationTable(IPersistanceXi* netXi)
    : TResultatBase(true), FNetXi(netXi) {
  if (netXi) FNomNetXi = netXi->GetNom();
}

String TResultatBaseInfosIndex::TexteAvecInfos(const String& texte) const {
  if (FInfosIndex.empty()) return texte;
  return texte + u": " + FInfosIndex + u" (" + FNomNetXi + u")";
}

void TResultatBaseInfosIndex::Serialiser(IFormatter* formateur,
                                         TClasseFormatSerialisation format) {
  TResultatBaseOperationTable::Serialiser(formateur, format);
  formateur->EcrireString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* formateur,
                                           TClasseFormatSerialisation format) {
  TResultatBaseOperationTable::Deserialiser(formateur, format);
  String infos;
  if (formateur->LireString(infos) >= 0) FInfosIndex = std::move(infos);
}

namespace NetResultat {
void Initialiser() {
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseArticleInexistant::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseSuppressionImpossible::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseCreationImpossible::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseModificationImpossible::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseArticleParDefaut::ClasseSerialisable());
}
}  // namespace NetResultat

}  // namespace ql
