#include "services/impl/ImplServiceKel_RelationEleveService.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"

namespace ql {

TXiRelationEleveService* TServiceRelationEleveService::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationEleveService;
}

void TServiceRelationEleveService::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationEleveService* r = base.XiRelationEleveService;
  TXiRelationPeriodeNotationService* ps = base.XiRelationPeriodeNotationService;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationEleveService>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(
      proxy, {{u"Creer", u"ANumeroEleve", base.XiEleve},
              {u"Creer", u"ANumeroRelationPeriodeNotationService", ps},
              {u"Creer", u"ANumeroCree", r},
              {u"ModifierBonus", u"ANumeroRelationEleveService", r},
              {u"ModifierRelationPeriodeNotationService", u"ANumeroRelationEleveService", r},
              {u"ModifierRelationPeriodeNotationService", u"ANumeroRelationPeriodeNotationService", ps},
              {u"Supprimer", u"ANumeroRelationEleveService", r},
              {u"SupprimerTableau", u"ATableauRelationsEleveService.Elements", r}});
  EnregistrerProxy(IServiceRelationEleveService::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationEleveService::Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService,
                                         Word ABonus, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, false);
  base.XiRelationPeriodeNotationService->VerifierArticleExiste(ANumeroRelationPeriodeNotationService, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TypeRelationEleveService& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    r.Bonus = ABonus;
  });
}

void TServiceRelationEleveService::ModifierBonus(Cardinal ANumeroRelationEleveService, Word ABonus) {
  OutilsServices::ModifierChamp(Relations(), ANumeroRelationEleveService, &TypeRelationEleveService::Bonus, ABonus);
}

void TServiceRelationEleveService::ModifierRelationPeriodeNotationService(
    Cardinal ANumeroRelationEleveService, Cardinal ANumeroRelationPeriodeNotationService) {
  OutilsServices::BaseEcole(*this).XiRelationPeriodeNotationService->VerifierArticleExiste(
      ANumeroRelationPeriodeNotationService, false);
  OutilsServices::ModifierChamp(Relations(), ANumeroRelationEleveService,
                                &TypeRelationEleveService::NumeroRelationPeriodeNotationService,
                                ANumeroRelationPeriodeNotationService);
}

void TServiceRelationEleveService::Supprimer(Cardinal ANumeroRelationEleveService) {
  Relations()->VerifierArticleExiste(ANumeroRelationEleveService, false);
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationEleveService);
}

IPtr<IResultat> TServiceRelationEleveService::SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsEleveService,
                                                               TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Relations(),
                                 ATableauRelationsEleveService, AOption, OutilsServices::CompteSucces::Oui,
                                 [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
