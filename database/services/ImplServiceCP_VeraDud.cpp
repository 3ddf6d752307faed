#include "database/services/ImplServiceCP_VeraDud.h"

#include "database/services/SerialisateursParametresServices.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableCP_VeraDud.h"

namespace ql {

TServiceVeraDud::TServiceVeraDud(TListeProxiesServicesInvocables* ARegistre, TBaseXi* ABase, TXiVeraDud* ATable)
    : TServicesBaseTransactionnel(ARegistre, ABase), FTable(ATable) {}

void TServiceVeraDud::EnregistrerProxies() {
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceVeraDud>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  DeclarerParametreNumeroArticle(proxy, u"Creer", u"ANumeroCree", FTable);
  for (const char16_t* methode :
       {u"ModifierSurSuccesCreation", u"ModifierSurEchecCreation", u"ModifierEmail", u"ModifierMotDePasse"})
    DeclarerParametreNumeroArticle(proxy, methode, u"ANumeroVeraDud", FTable);
  EnregistrerProxy(IServiceVeraDud::IID, proxy, TypeDeClient::Tous);
}

void TServiceVeraDud::Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) {
  TGardeTransaction transaction(*this);
  TypeVeraDud contenu = FTable->NouvelArticle();
  contenu.Email = AEmail;
  CrypterMotDePasse(contenu.MotDePasse, AMotDePasse);
  contenu.Etat = TypeEtatVeraDud::ELE_DemandeCreation;
  ANumeroCree = FTable->Creer(contenu);
  transaction.Valider();
}

template <typename F>
IPtr<IResultat> TServiceVeraDud::ModifierArticle(Cardinal ANumero, F&& AChangement) {
  TGardeTransaction transaction(*this);
  VerifierArticleModifiable(FTable, ANumero);
  TypeVeraDud contenu;
  FTable->LireVerifie(ANumero, contenu);
  AChangement(contenu);
  FTable->Modifier(ANumero, contenu);
  transaction.Valider();
  return nullptr;
}

IPtr<IResultat> TServiceVeraDud::ModifierSurSuccesCreation(Cardinal ANumeroVeraDud, const String& AGuid) {
  return ModifierArticle(ANumeroVeraDud, [&](TypeVeraDud& c) {
    c.Guid = AGuid;
    c.Etat = TypeEtatVeraDud::ELE_Normal;
  });
}

IPtr<IResultat> TServiceVeraDud::ModifierSurEchecCreation(Cardinal ANumeroVeraDud, const String& AErreur) {
  return ModifierArticle(ANumeroVeraDud, [&](TypeVeraDud& c) {
    c.Details = AErreur;
    c.Etat = TypeEtatVeraDud::ELE_EchecCreation;
  });
}

IPtr<IResultat> TServiceVeraDud::ModifierEmail(Cardinal ANumeroVeraDud, const String& AEmail) {
  return ModifierArticle(ANumeroVeraDud, [&](TypeVeraDud& c) { c.Email = AEmail; });
}

IPtr<IResultat> TServiceVeraDud::ModifierMotDePasse(Cardinal ANumeroVeraDud, const String& AMotDePasse) {
  return ModifierArticle(ANumeroVeraDud, [&](TypeVeraDud& c) { CrypterMotDePasse(c.MotDePasse, AMotDePasse); });
}

}  // namespace ql
