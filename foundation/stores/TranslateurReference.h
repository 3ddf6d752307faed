// Per class of object, a translation of the record numbers of one base into those of another,
// optionally one-to-one; used when one base is merged into another.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/rtl/Object.h"

namespace ql {

// The translations of one class.
class TAssociationReferences : public TObject {
  QL_CLASS(TAssociationReferences, TObject)

 public:
  explicit TAssociationReferences(bool avecBijection);

  // False (nothing recorded) for a source already translated and, one-to-one, for a
  // destination already used.
  bool Ajouter(Cardinal source, Cardinal destination);
  // 0 and false when the source has no translation.
  bool Chercher(Cardinal source, Cardinal& destination) const;

 private:
  std::unordered_map<Cardinal, Cardinal> FDictDirect;
  // Present only one-to-one.
  std::optional<std::unordered_map<Cardinal, Cardinal>> FDictReverse;
  bool FAvecBijection;
};

class TTranslateurReference : public TObject {
  QL_CLASS(TTranslateurReference, TObject)

 public:
  explicit TTranslateurReference(bool avecBijection);

  void Clear() { FDict.clear(); }
  // Creates the class's translations on first use; see TAssociationReferences::Ajouter.
  bool AjouterReference(TClass classe, Cardinal source, Cardinal destination);
  // 0 and false when the class or the number has no entry.
  bool GetReference(TClass classe, Cardinal source, Cardinal& destination) const;
  bool AvecBijection() const { return FAvecBijection; }

 private:
  std::map<TClass, Possede<TAssociationReferences>> FDict;
  bool FAvecBijection;
};

}  // namespace ql
