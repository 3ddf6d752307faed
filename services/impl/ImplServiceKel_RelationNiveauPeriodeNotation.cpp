#include "services/impl/ImplServiceKel_RelationNiveauPeriodeNotation.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {

TXiRelationNiveauPeriodeNotation* TServiceRelationNiveauPeriodeNotation::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationNiveauPeriodeNotation;
}

void TServiceRelationNiveauPeriodeNotation::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationNiveauPeriodeNotation* r = base.XiRelationNiveauPeriodeNotation;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationNiveauPeriodeNotation>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", r},
                                          {u"Creer", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
                                          {u"Creer", u"ANumeroNiveau", base.XiNiveau},
                                          {u"Creer", u"ANumeroCree", r},
                                          {u"Supprimer", u"ANumeroRelationNiveauPeriodeNotation", r}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationNiveauPeriodeNotation", r}});
  EnregistrerProxy(IServiceRelationNiveauPeriodeNotation::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelation,
                                                           Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), ARelation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau,
                                                  Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  base.XiNiveau->VerifierArticleExiste(ANumeroNiveau, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TypeRelationNiveauPeriodeNotation& r) {
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroNiveau = ANumeroNiveau;
  });
}

void TServiceRelationNiveauPeriodeNotation::Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) {
  Relations()->VerifierArticleExiste(ANumeroRelationNiveauPeriodeNotation, false);
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationNiveauPeriodeNotation);
}

}  // namespace ql
