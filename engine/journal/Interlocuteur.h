// Peers: the parties that orders are addressed to, each with its context, its behaviour class
// and its lists of service proxies, and the process-wide registry of peers by number. The local
// peer (the application's own) is registered under number 1.
#pragma once

#include <map>

#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/TypesUtiles.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IInterlocuteur : virtual IInterface {
  QL_INTERFACE(IInterlocuteur, "{1D3671CC-0B32-47DB-BD79-3F4FA6427503}")
  // Any interface the owner attaches; not interpreted by the peer.
  virtual IPtr<IInterface> GetContexte() = 0;
  virtual void SetContexte(IInterface* contexte) = 0;
  virtual TListeProxiesServicesInvocables* GetListeProxiesParDefaut() = 0;
  virtual Integer GetNumero() = 0;
  // The behaviour class (a class of TComportementCS, ComportementCS.h) of the orders addressed
  // to the peer.
  virtual TClass GetComportement() = 0;
  virtual void SetComportement(TClass comportement) = 0;
  // The null GUID gives the default list; an unknown GUID raises Exception
  // "Liste proxies non recensée {GUID}".
  virtual TListeProxiesServicesInvocables* GetListeProxies(const TGUID& identifiant) = 0;
  // Under the list's own network identifier (EListError "Doublons non autorisés" when taken);
  // nil is ignored. The peer does not own the lists added.
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* liste) = 0;
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* liste) = 0;
};

// Frees itself on its last release, with its default list of proxies.
class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
  QL_CLASS(TInterlocuteur, TObjetInterfacable)

 public:
  TInterlocuteur(Integer numero, TClass comportement);
  ~TInterlocuteur() override;

  IPtr<IInterface> GetContexte() override { return FContexte; }
  void SetContexte(IInterface* contexte) override { FContexte = contexte; }
  TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override;
  Integer GetNumero() override { return FNumero; }
  TClass GetComportement() override { return FComportement; }
  void SetComportement(TClass comportement) override { FComportement = comportement; }
  TListeProxiesServicesInvocables* GetListeProxies(const TGUID& identifiant) override;
  void AjouterListeProxies(TListeProxiesServicesInvocables* liste) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* liste) override;

 private:
  IPtr<IInterface> FContexte;
  Integer FNumero;
  TClass FComportement;
  Possede<TListeProxiesServicesInvocables> FListeProxiesParDefaut;
  std::map<TGUID, TListeProxiesServicesInvocables*> FListesProxies;
};

struct IGestionnaireInterlocuteurs : virtual IInterface {
  QL_INTERFACE(IGestionnaireInterlocuteurs, "{8E3A1C52-0B7D-4A69-8F24-C5D9E6B1A037}")
  // Under each number in turn; a number already taken raises EListError
  // "Doublons non autorisés".
  virtual void Enregistrer(TOpenArray<Integer> numeros, IInterlocuteur* interlocuteur) = 0;
  virtual bool Trouver(Integer numero, IPtr<IInterlocuteur>& interlocuteur) = 0;
  virtual void Vider() = 0;
};

// Frees itself on its last release.
class TGestionnaireInterlocuteurs : public TObjetInterfacable,
                                    public virtual IGestionnaireInterlocuteurs {
  QL_CLASS(TGestionnaireInterlocuteurs, TObjetInterfacable)

 public:
  TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}
  ~TGestionnaireInterlocuteurs() override;

  void Enregistrer(TOpenArray<Integer> numeros, IInterlocuteur* interlocuteur) override;
  bool Trouver(Integer numero, IPtr<IInterlocuteur>& interlocuteur) override;
  void Vider() override;

 private:
  std::map<Integer, IPtr<IInterlocuteur>> FInterlocuteurs;
};

namespace Interlocuteur {
// The process-wide manager, registered as the extension of IGestionnaireInterlocuteurs; nil
// when it is not registered.
IPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs();
// The default proxy list of the peer registered under the number, else nil.
TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(Integer numero);
// Start-up: registers a new manager as the extension. Shut-down: empties it and removes it.
void Initialiser();
void Finaliser();
}  // namespace Interlocuteur

}  // namespace ql
