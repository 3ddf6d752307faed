// Results of operations, and the exceptions that carry them.
//
// A result is held only through IResultat: it frees itself on its last release, also when a
// reader re-creates it.
#pragma once

#include "foundation/values/ExceptionSerialisable.h"
#include "foundation/core/I_Resultat.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

class TResultat : public TObjetSerialisable, public virtual IResultat {
  QL_OBJET_SERIALISABLE(TResultat, TObjetSerialisable)

 public:
  // An empty result.
  TResultat() : TObjetSerialisable(true) {}
  // The instantiators' constructor: a result freeing itself whatever the flag, since nothing
  // but its interface ever holds it.
  explicit TResultat(bool) : TResultat() {}

  // The number of sub-results, then each as an object.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Sub-results that are not results are dropped.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  String GetMessage() override { return {}; }
  bool EstErreur() override { return false; }
  bool EstAnnulation() override { return false; }
  Integer NombreResultats() override { return FResultats.Length(); }
  TTableauResultats GetResultats() override { return FResultats; }
  TTableauResultats GetTousLesResultats() override;
  // EResultatAnnulation for a cancellation, EResultat otherwise, carrying this result.
  [[noreturn]] void Declencher() override;
  void AjouterResultat(IResultat* resultat) override;
  void AjouterA(IResultat* parent) override;

 protected:
  TTableauResultats FResultats;
};

// Descendants supply the title.
class TResultatAvecTitre : public TResultat, public virtual IResultatAvecTitre {
  QL_OBJET_SERIALISABLE(TResultatAvecTitre, TResultat)

 public:
  using TResultat::TResultat;
  String GetTitre() override { return {}; }
};

class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat {
  QL_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable)

 public:
  EResultat() = default;
  // The exception's message is the result's, empty for nil.
  explicit EResultat(IResultat* resultat);

  // The message, then the carried result as an object.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // Wraps the carried result in the parent, which becomes the carried result and gives its
  // message: each layer the exception goes up through adds its own heading.
  void AjouterResultatParent(IResultat* parent);
  IPtr<IResultat> GetResultat() override { return FResultat; }

  // Extends the class's metadata under IInstanciateur with a TInstanciateurEResultat.
  static void DeclarerInstanciateur(TClasseExceptionSerialisable classe, IMetaInfoClasse* metaInfo);

 protected:
  IPtr<IResultat> FResultat;
};

// Raised for cancellations.
class EResultatAnnulation : public EResultat {
  QL_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)

 public:
  EResultatAnnulation() = default;
};

class TInstanciateurEResultat : public TInstanciateurExceptionSerialisable {
  QL_CLASS(TInstanciateurEResultat, TInstanciateurExceptionSerialisable)

 public:
  using TInstanciateurExceptionSerialisable::TInstanciateurExceptionSerialisable;
};

namespace Resultat {
// Start-up: declares the metadata of EResultat, then of EResultatAnnulation.
void Initialiser();
}  // namespace Resultat

}  // namespace ql
