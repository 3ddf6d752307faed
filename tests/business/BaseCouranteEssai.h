// A school base built in memory and made the current base (number 0), with its registry of
// services, for the business tests; records are made from the tables' defaults.
#pragma once

#include <functional>

#include "database/base/BaseXiVer.h"
#include "database/base/MajGlobalesTablesXiVerdane.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/values/ProxyServiceLocal.h"

namespace ql::essai_metier {

class BaseCouranteEssai {
 public:
  BaseCouranteEssai()
      : Base(Construire<TBaseXiVer>(0)),
        Registre(Construire<TListeProxiesServicesInvocables>()),
        Maj(Construire<TMajGlobalesTablesXiVerdane>()) {
    Maj->MettreAJour(0, Base.get());
    Base->SetServices(Registre.get());
    ListeNetBases::ChangerBaseCourante(0);
  }
  ~BaseCouranteEssai() {
    Maj->MettreAJour(0, nullptr);
    Base->SetServices(nullptr);
  }
  BaseCouranteEssai(const BaseCouranteEssai&) = delete;
  BaseCouranteEssai& operator=(const BaseCouranteEssai&) = delete;

  // One record from the table's defaults, changed by `remplir`; the references the test leaves
  // empty are accepted.
  template <typename T, typename X>
  static Cardinal Creer(X* table, const std::function<void(T&)>& remplir = {}) {
    T contenu = table->NouvelArticle();
    if (remplir) remplir(contenu);
    table->SuspendreVerifications(true);
    return table->Creer(&contenu);
  }

  // Registers the implementation under the interface's GUID.
  template <typename I>
  void Recenser(IInterface* AImplementation) {
    IPtr<IProxyServiceInvocable> proxy(Construire<TProxyServiceLocal>(true));
    proxy->SetGuidService(I::IID);
    proxy->SetImplementation(AImplementation);
    Registre->DefinirProxy(I::IID, proxy.get());
  }

  Possede<TBaseXiVer> Base;
  Possede<TListeProxiesServicesInvocables> Registre;
  IPtr<IMajGlobalesTablesXi> Maj;
};

}  // namespace ql::essai_metier
