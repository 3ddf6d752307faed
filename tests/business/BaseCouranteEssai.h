// A school base built in memory and made the current base (number 0), with its registry of
// services, for the business tests; records are made from the tables' defaults.
#pragma once

#include <functional>

#include "database/base/BaseXiVer.h"
#include "database/base/MajGlobalesTablesXiVerdane.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/SysUtils.h"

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
  // empty are accepted, and the names it leaves empty get a text of their own (the tables keep
  // their names unique).
  template <typename T, typename X>
  static Cardinal Creer(X* table, const std::function<void(T&)>& remplir = {}) {
    T contenu = table->NouvelArticle();
    if (remplir) remplir(contenu);
    if constexpr (requires { contenu.Nom = String(); }) Nommer(contenu.Nom);
    if constexpr (requires { contenu.Libelle = String(); }) Nommer(contenu.Libelle);
    if constexpr (requires { contenu.NomTym = String(); }) Nommer(contenu.NomTym);
    if constexpr (requires { contenu.NomVERDANE = String(); }) Nommer(contenu.NomVERDANE);
    table->SuspendreVerifications(true);
    return table->Creer(&contenu);
  }

  static void Nommer(String& ANom) {
    static Integer compteur = 0;
    if (ANom.empty()) ANom = u"Nom" + IntToStr(++compteur);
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
