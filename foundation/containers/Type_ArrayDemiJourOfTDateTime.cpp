#include "foundation/containers/Type_ArrayDemiJourOfTDateTime.h"

namespace ql {

template class detail::EnsembleTrie<TDateTime>;

namespace {
constexpr TypeDemiJournee DemiJournees[] = {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
}  // namespace

bool TArrayDemiJourOfTDateTime::Modifier(TypeDemiJournee ADemiJournee, bool AAjouter,
                                         TDateTime ADate) {
  TypeEnsembleDateTime& dates = FDates[ADemiJournee];
  return AAjouter ? dates.Ajouter(ADate) : dates.Retirer(ADate);
}

void TArrayDemiJourOfTDateTime::Assigner(const TArrayDemiJourOfTDateTime& AAutre) {
  FDates = AAutre.FDates;
}

bool TArrayDemiJourOfTDateTime::LireDepuis(IBinaryFormatter* AFormateur) {
  TFSComplet::Format()->Deserialiser(static_cast<IFSComplet*>(this), AFormateur);
  return true;
}

bool TArrayDemiJourOfTDateTime::EcrireDans(IBinaryFormatter* AFormateur) {
  TFSComplet::Format()->Serialiser(static_cast<IFSComplet*>(this), AFormateur);
  return true;
}

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* formateur,
                                           TClasseFormatSerialisation format) {
  TObjetSerialisable::Serialiser(formateur, format);
  for (const TypeDemiJournee dj : DemiJournees) {
    const TypeEnsembleDateTime& dates = FDates[dj];
    formateur->EcrireInteger(dates.Count());
    for (const TDateTime d : dates) formateur->EcrireDouble(d.Valeur);
  }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* formateur,
                                             TClasseFormatSerialisation format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  for (const TypeDemiJournee dj : DemiJournees) FDates[dj].Vider();
  for (const TypeDemiJournee dj : DemiJournees) {
    Integer nombre = 0;
    if (formateur->LireInteger(nombre) < 0) return;
    // Nothing is reserved from the count: a corrupt count ends at the first failed read.
    for (Integer i = 0; i < nombre; ++i) {
      Double d;
      if (formateur->LireDouble(d) < 0) return;
      FDates[dj].Ajouter(TDateTime(d));
    }
  }
}

}  // namespace ql
