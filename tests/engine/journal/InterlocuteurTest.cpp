#include <gtest/gtest.h>

#include "engine/journal/ComportementCS.h"
#include "engine/journal/Interlocuteur.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"

using namespace ql;

TEST(InterlocuteurTest, ProxyListsByNetworkIdentifier) {
  const IPtr<IInterlocuteur> pair(Construire<TInterlocuteur>(3, TComportementLocal::ClassInfo()));
  EXPECT_EQ(pair->GetNumero(), 3);
  EXPECT_EQ(pair->GetComportement(), TComportementLocal::ClassInfo());
  ASSERT_NE(pair->GetListeProxiesParDefaut(), nullptr);
  EXPECT_EQ(pair->GetListeProxies(TGUID{}), pair->GetListeProxiesParDefaut());

  constexpr TGUID Id = QL_GUID("{11111111-2222-3333-4444-555555555555}");
  TListeProxiesServicesInvocables liste(Id);
  TListeProxiesServicesInvocables homonyme(Id);
  pair->AjouterListeProxies(&liste);
  pair->AjouterListeProxies(nullptr);
  EXPECT_EQ(pair->GetListeProxies(Id), &liste);
  EXPECT_THROW(pair->AjouterListeProxies(&homonyme), EListError);
  pair->RetirerListeProxies(&liste);
  pair->RetirerListeProxies(nullptr);
  try {
    pair->GetListeProxies(Id);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Liste proxies non recensée {11111111-2222-3333-4444-555555555555}");
  }
}

TEST(InterlocuteurTest, ManagerIsTheRegisteredExtension) {
  const IPtr<IGestionnaireInterlocuteurs> gestionnaire =
      Interlocuteur::GetGestionnaireInterlocuteurs();
  ASSERT_TRUE(gestionnaire);
  const IPtr<IInterlocuteur> pair(Construire<TInterlocuteur>(7, TComportementLocal::ClassInfo()));
  gestionnaire->Enregistrer({70, 71}, pair.get());
  IPtr<IInterlocuteur> trouve;
  EXPECT_TRUE(gestionnaire->Trouver(71, trouve));
  EXPECT_EQ(trouve, pair);
  EXPECT_FALSE(gestionnaire->Trouver(72, trouve));
  EXPECT_FALSE(trouve);
  EXPECT_EQ(Interlocuteur::GetListeProxiesInterlocuteur(70), pair->GetListeProxiesParDefaut());
  EXPECT_EQ(Interlocuteur::GetListeProxiesInterlocuteur(72), nullptr);
  EXPECT_THROW(gestionnaire->Enregistrer({72, 70}, pair.get()), EListError);
  gestionnaire->Vider();
  EXPECT_FALSE(gestionnaire->Trouver(70, trouve));
}
