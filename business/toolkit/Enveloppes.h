// The success-flag wrappers' five kinds. A wrapper fetches the service of the current base by its
// interface, calls one operation and answers whether it went through; any exception is swallowed
// (its text goes to the trace) and becomes false, or 0 for a creation.
//   A  the call: true, false on any exception;
//   N  a creation answering its new number through its last (out) parameter; 0 on failure;
//   P  N, then the cursor of the created table moves to the new record: whether it could;
//   C  A on the record under a table's cursor (its number is the operation's first argument);
//   T  an array operation (`…Tableau`): true without a call for an empty array, else the call
//      with the given option (1 unless a wrapper says otherwise), false when the result reports
//      a failure.
#pragma once

#include <exception>
#include <type_traits>

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;
class TXiCourant;

namespace Enveloppe {

// The registry of the current base's services; nil when no base is current.
TListeProxiesServicesInvocables* RegistreCourant();
// The registered service offering the interface (raises "Service non recensé %s" when none is;
// EIntfCastError when what is registered does not offer it).
IPtr<IInterface> ServiceCourant(const TGUID& AGUID);
// Writes the swallowed failure to the default trace.
void TracerEchec(const Exception& AException);
void TracerEchec(const std::exception& AException);
void TracerEchecInconnu();
// The number under the table's cursor (0 when none); moves the cursor (false when it cannot).
Cardinal NumeroCourant(const TXiCourant* ATable);
bool Acceder(const TXiCourant* ATable, Cardinal ANumero);
// Whether an array result reports no failure (nil reports none).
bool ResultatSansEchec(IResultat* AResultat);

template <typename M>
struct TraitsOperation;
template <typename I, typename R, typename... P>
struct TraitsOperation<R (I::*)(P...)> {
  using Interface = I;
  using Resultat = R;
};

template <auto Op>
using InterfaceDe = typename TraitsOperation<decltype(Op)>::Interface;

// The service of the current base for the operation's interface.
template <typename I>
IPtr<I> Service() {
  IPtr<I> service;
  Supports<I>(ServiceCourant(I::IID).get(), service);
  if (!service) throw EIntfCastError(u"Interface non supportée");
  return service;
}

// Runs AAppel, swallowing and tracing any exception: true when nothing was raised.
template <typename F>
bool Garder(F&& AAppel) {
  try {
    AAppel();
    return true;
  } catch (const Exception& e) {
    TracerEchec(e);
  } catch (const std::exception& e) {
    TracerEchec(e);
  } catch (...) {
    TracerEchecInconnu();
  }
  return false;
}

template <auto Op, typename... Args>
bool A(Args&&... AArguments) {
  return Garder([&] { (Service<InterfaceDe<Op>>().get()->*Op)(static_cast<Args&&>(AArguments)...); });
}

template <auto Op, typename... Args>
Cardinal N(Args&&... AArguments) {
  Cardinal cree = 0;
  if (!Garder([&] { (Service<InterfaceDe<Op>>().get()->*Op)(static_cast<Args&&>(AArguments)..., cree); })) return 0;
  return cree;
}

// P: ANumero receives the new number (0 when the creation failed).
template <auto Op, typename... Args>
bool PNumero(const TXiCourant* ATable, Cardinal& ANumero, Args&&... AArguments) {
  ANumero = N<Op>(static_cast<Args&&>(AArguments)...);
  return ANumero != 0 && Acceder(ATable, ANumero);
}
template <auto Op, typename... Args>
bool P(const TXiCourant* ATable, Args&&... AArguments) {
  Cardinal numero = 0;
  return PNumero<Op>(ATable, numero, static_cast<Args&&>(AArguments)...);
}

template <auto Op, typename... Args>
bool C(const TXiCourant* ATable, Args&&... AArguments) {
  return A<Op>(NumeroCourant(ATable), static_cast<Args&&>(AArguments)...);
}

// The array operation's arguments: the array, the further arguments, then the option.
template <auto Op, typename... Args>
bool TAvecOption(TOpenArray<Cardinal> ATableau, TypeOptionOperationTableau AOption, Args&&... AArguments) {
  if (ATableau.empty()) return true;
  bool sansEchec = false;
  const bool appele = Garder([&] {
    const IPtr<IResultat> resultat =
        (Service<InterfaceDe<Op>>().get()->*Op)(ATableau, static_cast<Args&&>(AArguments)..., AOption);
    sansEchec = ResultatSansEchec(resultat.get());
  });
  return appele && sansEchec;
}
template <auto Op, typename... Args>
bool T(TOpenArray<Cardinal> ATableau, Args&&... AArguments) {
  return TAvecOption<Op>(ATableau, TypeOptionOperationTableau::OOT_ContinuerSiErreur,
                         static_cast<Args&&>(AArguments)...);
}
// The rows that call the array operation even for an empty array.
template <auto Op, typename... Args>
bool TToujours(TOpenArray<Cardinal> ATableau, Args&&... AArguments) {
  bool sansEchec = false;
  const bool appele = Garder([&] {
    const IPtr<IResultat> resultat = (Service<InterfaceDe<Op>>().get()->*Op)(
        ATableau, static_cast<Args&&>(AArguments)..., TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    sansEchec = ResultatSansEchec(resultat.get());
  });
  return appele && sansEchec;
}

}  // namespace Enveloppe
}  // namespace ql
