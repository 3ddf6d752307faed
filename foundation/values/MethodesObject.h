// Value operations of object references.
#pragma once

#include "foundation/values/CustomMethodes.h"

namespace ql {

class TMethodesObject : public TCustomMethodes {
  QL_CLASSE_STATIQUE(TMethodesObject, TCustomMethodes)

 public:
  using TypeValeur = TObject*;
  // Frees the old object first when `liberer` asks for it.
  static void Vider(TObject*& valeur, bool liberer);
  static bool EstValeurNulle(TObject* const& valeur) { return !valeur; }
  // TCustomComparable::Comparer.
  static Integer Comparer(TObject* const& v1, TObject* const& v2, TObject* parametre,
                          Integer mode);
  static String Tracer(TObject* const& valeur, bool complet, TCustomTraceur* traceur);
  static void Serialiser(TObject* const& valeur, IFormatter* formateur,
                         TClasseFormatSerialisation format);
  // The caller owns the object read.
  static TObject* Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format);
  // The class metadata of the root class.
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace ql
