#include "foundation/stores/TranslateurReference.h"

namespace ql {

TAssociationReferences::TAssociationReferences(bool avecBijection) : FAvecBijection(avecBijection) {
  if (avecBijection) FDictReverse.emplace();
}

bool TAssociationReferences::Ajouter(Cardinal source, Cardinal destination) {
  if (FDictDirect.contains(source)) return false;
  if (FAvecBijection && !FDictReverse->emplace(destination, source).second) return false;
  FDictDirect.emplace(source, destination);
  return true;
}

bool TAssociationReferences::Chercher(Cardinal source, Cardinal& destination) const {
  const auto trouve = FDictDirect.find(source);
  destination = trouve == FDictDirect.end() ? 0 : trouve->second;
  return trouve != FDictDirect.end();
}

TTranslateurReference::TTranslateurReference(bool avecBijection) : FAvecBijection(avecBijection) {}

bool TTranslateurReference::AjouterReference(TClass classe, Cardinal source, Cardinal destination) {
  Possede<TAssociationReferences>& association = FDict[classe];
  if (!association) association = CreerPossede<TAssociationReferences>(FAvecBijection);
  return association->Ajouter(source, destination);
}

bool TTranslateurReference::GetReference(TClass classe, Cardinal source,
                                         Cardinal& destination) const {
  const auto trouve = FDict.find(classe);
  if (trouve == FDict.end()) {
    destination = 0;
    return false;
  }
  return trouve->second->Chercher(source, destination);
}

}  // namespace ql
