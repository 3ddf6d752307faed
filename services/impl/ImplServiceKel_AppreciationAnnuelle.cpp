#include "services/impl/ImplServiceKel_AppreciationAnnuelle.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

TXiAppreciationAnnuelle* TServiceAppreciationAnnuelle::Appreciations() const {
  return OutilsServices::BaseEcole(*this).XiAppreciationAnnuelle;
}

void TServiceAppreciationAnnuelle::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiAppreciationAnnuelle* a = base.XiAppreciationAnnuelle;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceAppreciationAnnuelle>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", a},
                                          {u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroMetaMatiere", base.XiMetaMatiere},
                                          {u"Creer", u"ANumeroNiveau", base.XiNiveau},
                                          {u"Creer", u"ANumeroService", base.XiService},
                                          {u"Creer", u"ANumeroCree", a},
                                          {u"Modifier", u"ANumeroAppreciationAnnuelle", a},
                                          {u"ModifierLibelle", u"ANumeroAppreciationAnnuelle", a},
                                          {u"Supprimer", u"ANumeroAppreciationAnnuelle", a}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"AAppreciationAnnuelle", a},
                                           {u"Modifier", u"AAppreciationAnnuelle", a}});
  EnregistrerProxy(IServiceAppreciationAnnuelle::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceAppreciationAnnuelle::CreerSurModele(TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Appreciations(), AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                         Cardinal ANumeroService, const String& ALibelle, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, false);
  base.XiMetaMatiere->VerifierArticleExiste(ANumeroMetaMatiere, true);
  base.XiNiveau->VerifierArticleExiste(ANumeroNiveau, false);
  base.XiService->VerifierArticleExiste(ANumeroService, true);
  ANumeroCree = OutilsServices::CreerDepuisVide(Appreciations(), [&](TypeAppreciationAnnuelle& a) {
    a.NumeroEleve = ANumeroEleve;
    a.NumeroMetaMatiere = ANumeroMetaMatiere;
    a.NumeroNiveau = ANumeroNiveau;
    a.NumeroService = ANumeroService;
    a.Libelle = ALibelle;
  });
}

void TServiceAppreciationAnnuelle::Modifier(Cardinal ANumeroAppreciationAnnuelle,
                                            TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
  OutilsServices::Remplacer(Appreciations(), ANumeroAppreciationAnnuelle, AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) {
  OutilsServices::ModifierChamp(Appreciations(), ANumeroAppreciationAnnuelle, &TypeAppreciationAnnuelle::Libelle,
                                ALibelle);
}

void TServiceAppreciationAnnuelle::Supprimer(Cardinal ANumeroAppreciationAnnuelle) {
  Appreciations()->VerifierArticleExiste(ANumeroAppreciationAnnuelle, false);
  Appreciations()->TXiClientServeur_::Supprimer(ANumeroAppreciationAnnuelle);
}

}  // namespace ql
