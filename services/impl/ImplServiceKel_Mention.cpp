#include "services/impl/ImplServiceKel_Mention.h"

#include <vector>

#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_RelationPeriodeNotationEleve.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"

namespace ql {

TXiMention* TServiceMention::Mentions() const { return OutilsServices::BaseEcole(*this).XiMention; }

void TServiceMention::EnregistrerProxies() {
  TXiMention* m = Mentions();
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceMention>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", m},
                                          {u"Creer", u"ANumeroCree", m},
                                          {u"ModifierLibelle", u"ANumeroMention", m},
                                          {u"Supprimer", u"ANumeroMention", m},
                                          {u"SupprimerTableau", u"ATableauMentions.Elements", m}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"AMention", m}});
  EnregistrerProxy(IServiceMention::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceMention::CreerSurModele(TypeMention& AMention, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Mentions(), AMention);
}

void TServiceMention::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerDepuisVide(Mentions(), [&](TypeMention& m) { m.Libelle = ALibelle; });
}

void TServiceMention::ModifierLibelle(Cardinal ANumeroMention, const String& ALibelle) {
  OutilsServices::ModifierChamp(Mentions(), ANumeroMention, &TypeMention::Libelle, ALibelle);
}

void TServiceMention::Supprimer(Cardinal ANumeroMention) {
  Mentions()->VerifierArticleExiste(ANumeroMention, false);
  TGardeTransaction transaction(*this);
  const std::vector<Cardinal> eleves =
      OutilsServices::BaseEcole(*this).XiRelationPeriodeNotationEleve->ListeParMention(ANumeroMention);
  OutilsServices::Cascade(ServiceRequis<IServiceRelationPeriodeNotationEleve>()->SupprimerTableau(
      TOpenArray<Cardinal>(eleves.data(), eleves.size()), TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  Mentions()->TXiClientServeur_::Supprimer(ANumeroMention);
  transaction.Valider();
}

IPtr<IResultat> TServiceMention::SupprimerTableau(TOpenArray<Cardinal> ATableauMentions,
                                                  TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Mentions(), ATableauMentions, AOption,
                                 OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
