// Sets of dates for mornings and afternoons, serialisable.
#pragma once

#include "foundation/containers/TemplateEnsemble.h"
#include "foundation/containers/Type_DemiJournee.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

extern template class detail::EnsembleTrie<TDateTime>;

// Sorted set of date-times held by value (copy on write).
class TypeEnsembleDateTime : public detail::EnsembleTrie<TDateTime> {
 public:
  bool Retirer(TDateTime valeur) { return RetirerValeur(valeur); }
  // Removes and answers the item at the position (negative: from the end); raises ERangeError
  // outside the set.
  TDateTime Extraire(Integer AIndex) { return ExtraireA(AIndex); }
};

using TypeArrayDJOfEnsembleDateTime = TableauEnum<TypeDemiJournee, TypeEnsembleDateTime>;

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)

 public:
  // Both sets empty.
  using TObjetSerialisable::TObjetSerialisable;

  // Adds the date to the half-day's set, or removes it; the set's answer.
  bool Modifier(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate);
  void Assigner(const TArrayDemiJourOfTDateTime& AAutre);
  const TypeEnsembleDateTime& Dates(TypeDemiJournee ADemiJournee) const {
    return FDates[ADemiJournee];
  }

  // The complete form through the formatter; both answer true.
  bool LireDepuis(IBinaryFormatter* AFormateur);
  bool EcrireDans(IBinaryFormatter* AFormateur);

  // For each half-day, morning first: the count as Integer, then each date as Double in
  // ascending order.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Each set is emptied, then receives the dates read; reading stops at the first failed read.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

 private:
  TypeArrayDJOfEnsembleDateTime FDates;
};

}  // namespace ql
