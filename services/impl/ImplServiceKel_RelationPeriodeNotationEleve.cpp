#include "services/impl/ImplServiceKel_RelationPeriodeNotationEleve.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {

using TRelPerEle = TypeRelationPeriodeNotationEleve;

TXiRelationPeriodeNotationEleve* TServiceRelationPeriodeNotationEleve::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationPeriodeNotationEleve;
}

void TServiceRelationPeriodeNotationEleve::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationPeriodeNotationEleve* r = base.XiRelationPeriodeNotationEleve;
  const char16_t* const rel = u"ANumeroRelationPeriodeNotationEleve";
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationPeriodeNotationEleve>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", r},
                                          {u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
                                          {u"Creer", u"ANumeroMention", base.XiMention},
                                          {u"Creer", u"ANumeroCree", r},
                                          {u"ModifierPeriodeNotation", rel, r},
                                          {u"ModifierPeriodeNotation", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
                                          {u"ModifierMention", rel, r},
                                          {u"ModifierMention", u"ANumeroMention", base.XiMention},
                                          {u"ModifierCommentaire", rel, r},
                                          {u"Supprimer", rel, r},
                                          {u"SupprimerTableau", u"ATableauRelations.Elements", r}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationPeriodeNotationEleve", r}});
  EnregistrerProxy(IServiceRelationPeriodeNotationEleve::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationPeriodeNotationEleve::CreerSurModele(TRelPerEle& ARelationPeriodeNotationEleve,
                                                          Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), ARelationPeriodeNotationEleve);
}

void TServiceRelationPeriodeNotationEleve::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation,
                                                 Cardinal ANumeroMention, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, false);
  base.XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  base.XiMention->VerifierArticleExiste(ANumeroMention, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TRelPerEle& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroMention = ANumeroMention;
  });
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) {
  OutilsServices::BaseEcole(*this).XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerEle::NumeroPeriodeNotation, ANumeroPeriodeNotation);
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(Cardinal ANumero, Cardinal ANumeroMention) {
  OutilsServices::BaseEcole(*this).XiMention->VerifierArticleExiste(ANumeroMention, false);
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerEle::NumeroMention, ANumeroMention);
}

void TServiceRelationPeriodeNotationEleve::ModifierCommentaire(Cardinal ANumero, const String& ACommentaire) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelPerEle::Commentaire, ACommentaire);
}

void TServiceRelationPeriodeNotationEleve::Supprimer(Cardinal ANumero) {
  Relations()->VerifierArticleExiste(ANumero, false);
  Relations()->TXiClientServeur_::Supprimer(ANumero);
}

IPtr<IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(TOpenArray<Cardinal> ATableauRelations,
                                                                       TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Relations(), ATableauRelations, AOption,
                                 OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
