// The outcome of an operation: a tree of results, each an error with a message, a cancellation
// or a plain container of sub-results.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IResultat;
// Direct sub-results; copies share their storage until one of them changes.
using TTableauResultats = TDynArray<IPtr<IResultat>>;

struct IResultat : virtual IInterface {
  QL_INTERFACE(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
  virtual String GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual Integer NombreResultats() = 0;
  virtual TTableauResultats GetResultats() = 0;
  // Every result below this one, depth first, in order of addition.
  virtual TTableauResultats GetTousLesResultats() = 0;
  // Raises the exception carrying this result; never returns.
  [[noreturn]] virtual void Declencher() = 0;
  // nil is ignored.
  virtual void AjouterResultat(IResultat* resultat) = 0;
  // Adds this result under the parent; nothing when the parent is nil.
  virtual void AjouterA(IResultat* parent) = 0;
};

struct IResultatAvecTitre : virtual IInterface {
  QL_INTERFACE(IResultatAvecTitre, "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}")
  virtual String GetTitre() = 0;
};

struct IExceptionAvecResultat : virtual IInterface {
  QL_INTERFACE(IExceptionAvecResultat, "{C275F90D-68F5-418E-82DF-A3280560C496}")
  virtual IPtr<IResultat> GetResultat() = 0;
};

// Marks a failure after which the server must stop.
struct IArretServeurNecessaire : virtual IInterface {
  QL_INTERFACE(IArretServeurNecessaire, "{511D0675-E0BC-4961-9430-12E78C7B8C2E}")
};

}  // namespace ql
