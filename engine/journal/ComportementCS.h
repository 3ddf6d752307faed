// Behaviours: how an order is carried out, here on the local base or through a peer. Behaviours
// are used as classes, never as instances: a behaviour is its class reference (TClass), and its
// one class operation, Traiter, is found through a look-up table that QL_COMPORTEMENT_CS fills.
#pragma once

#include "engine/journal/Interlocuteur.h"
#include "foundation/core/I_Resultat.h"

namespace ql {

namespace ComportementCS {
using OperationTraiter = void (*)(TClass self, TObject* ordre, IInterlocuteur* interlocuteur,
                                  IPtr<IResultat>& resultat, IInterface* argument);
// Records the class operation of a behaviour class (idempotent). Returns true.
bool DeclarerTraiter(TClass classe, OperationTraiter traiter);
// The class operation Traiter of the behaviour class (the nearest declared one up its
// ancestors). The abstract behaviour has none: Exception "Erreur abstraite".
void Traiter(TClass comportement, TObject* ordre, IInterlocuteur* interlocuteur,
             IPtr<IResultat>& resultat, IInterface* argument);
}  // namespace ComportementCS

// Declares a behaviour class in place of QL_CLASS, with its class operation Traiter, which the
// class defines.
#define QL_COMPORTEMENT_CS(Self, Parent_)                                                     \
  QL_CLASS(Self, Parent_)                                                                     \
                                                                                              \
 public:                                                                                      \
  static void Traiter(::ql::TClass self, ::ql::TObject* ordre,                                \
                      ::ql::IInterlocuteur* interlocuteur, ::ql::IPtr<::ql::IResultat>& resultat, \
                      ::ql::IInterface* argument);                                            \
                                                                                              \
 private:                                                                                     \
  static inline const bool TraiterDeclare_ =                                                  \
      ::ql::ComportementCS::DeclarerTraiter(Self::ClassInfo(), &Self::Traiter);

// Offered by a peer (or, in an obsolete mechanism, by an order) that treats orders
// synchronously.
struct IComportementSynchrone : virtual IInterface {
  QL_INTERFACE(IComportementSynchrone, "{7B1E9D40-5A3C-4F62-B8E7-0C4D2A19F3E5}")
  virtual void TraiterSynchrone(TObject* ordre, IInterface* argument,
                                IPtr<IResultat>& resultat) = 0;
};

// The same for asynchronous treatment (no peer of this program offers it).
struct IComportementAsynchrone : virtual IInterface {
  QL_INTERFACE(IComportementAsynchrone, "{E20C6F8B-3D91-4A57-9E14-6B8F0A2C7D39}")
  virtual void TraiterAsynchrone(TObject* ordre, IInterface* argument,
                                 IPtr<IResultat>& resultat) = 0;
};

// The abstract behaviour.
class TComportementCS : public TObjetInterfacable {
  QL_CLASS(TComportementCS, TObjetInterfacable)

 public:
  TComportementCS() = delete;
};

// Runs the order here (TraiterLocalement); an object that is not an order gives the error
// "L'objet de classe <class> n'est pas un TOrdreReseau".
class TComportementLocal : public TComportementCS {
  QL_COMPORTEMENT_CS(TComportementLocal, TComportementCS)
};

// Hands the order to the peer's IComportementSynchrone. No peer: no result. A peer without it
// gives an error result; behaviours never raise for these cases.
class TComportementSynchrone : public TComportementCS {
  QL_COMPORTEMENT_CS(TComportementSynchrone, TComportementCS)
};

// The same with IComportementAsynchrone.
class TComportementAsynchrone : public TComportementCS {
  QL_COMPORTEMENT_CS(TComportementAsynchrone, TComportementCS)
};

}  // namespace ql
