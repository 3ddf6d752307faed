#include "services/impl/ImplServiceKel_RelationDevoirService.h"

#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKel_NoteDEleve.h"
#include "queries/data/Requetes_Eleve.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

TXiRelationDevoirService* TServiceRelationDevoirService::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationDevoirService;
}

void TServiceRelationDevoirService::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationDevoirService* r = base.XiRelationDevoirService;
  TXiDevoir* d = base.XiDevoir;
  TXiService* s = base.XiService;
  TXiPeriodeNotation* p = base.XiPeriodeNotation;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationDevoirService>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(
      proxy, {{u"AffecterDevoirAuService", u"ANumeroDevoir", d},
              {u"AffecterDevoirAuService", u"ANumeroService", s},
              {u"AffecterDevoirAuService", u"ANumeroPeriodePrincipale", p},
              {u"AffecterDevoirAuService", u"ANumeroPeriodeSecondaire", p},
              {u"AffecterDevoirAuService", u"ANumeroCree", r},
              {u"Modifier", u"ANumeroRelationDevoirService", r},
              {u"ModifierPeriodePrincipale", u"ANumeroRelationDevoirService", r},
              {u"ModifierPeriodePrincipale", u"ANumeroPeriodeNotation", p},
              {u"ModifierPeriodeSecondaire", u"ANumeroRelationDevoirService", r},
              {u"ModifierPeriodeSecondaire", u"ANumeroPeriodeNotation", p},
              {u"ModifierService", u"ANumeroRelationDevoirService", r},
              {u"ModifierService", u"ANumeroService", s},
              {u"ModifierPeriodesDuDevoirNumeroPourTableau", u"ATableauServices.Elements", s},
              {u"ModifierPeriodesDuDevoirNumeroPourTableau", u"ANumeroDevoir", d},
              {u"ModifierPeriodesDuDevoirNumeroPourTableau", u"ATableauPeriodesNotation1.Elements", p},
              {u"ModifierPeriodesDuDevoirNumeroPourTableau", u"ATableauPeriodesNotation2.Elements", p},
              {u"Detruire", u"ANumeroRelationDevoirService", r},
              {u"Supprimer", u"ANumeroRelationDevoirService", r},
              {u"SupprimerTableau", u"ATableauRelationsDevoirService.Elements", r}});
  OutilsServices::DeclarerArticles(proxy, {{u"Modifier", u"ARelationDevoirService", r}});
  EnregistrerProxy(IServiceRelationDevoirService::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationDevoirService::AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                            Cardinal ANumeroPeriodePrincipale,
                                                            Cardinal ANumeroPeriodeSecondaire, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiDevoir->VerifierArticleExiste(ANumeroDevoir, false);
  base.XiService->VerifierArticleExiste(ANumeroService, false);
  base.XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodePrincipale, false);
  base.XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeSecondaire, true);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TypeRelationDevoirService& r) {
    r.NumeroDevoir = ANumeroDevoir;
    r.NumeroService = ANumeroService;
    r.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
    r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
  });
}

void TServiceRelationDevoirService::Modifier(Cardinal ANumeroRelationDevoirService,
                                             TypeRelationDevoirService& ARelationDevoirService) {
  OutilsServices::Remplacer(Relations(), ANumeroRelationDevoirService, ARelationDevoirService);
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService,
                                                              Cardinal ANumeroPeriodeNotation) {
  OutilsServices::BaseEcole(*this).XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  TypeRelationDevoirService r;
  Relations()->LireVerifie(ANumeroRelationDevoirService, r);
  r.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
  if (r.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation) r.NumeroPeriodeNotationSecondaire = 0;
  Relations()->Modifier(ANumeroRelationDevoirService, r);
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService,
                                                              Cardinal ANumeroPeriodeNotation) {
  OutilsServices::BaseEcole(*this).XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  TypeRelationDevoirService r;
  Relations()->LireVerifie(ANumeroRelationDevoirService, r);
  if (ANumeroPeriodeNotation == r.NumeroPeriodeNotationPrincipale) return;
  r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
  Relations()->Modifier(ANumeroRelationDevoirService, r);
}

void TServiceRelationDevoirService::ModifierService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) {
  OutilsServices::BaseEcole(*this).XiService->VerifierArticleExiste(ANumeroService, false);
  OutilsServices::ModifierChamp(Relations(), ANumeroRelationDevoirService, &TypeRelationDevoirService::NumeroService,
                                ANumeroService);
}

IPtr<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    TOpenArray<Cardinal> ATableauServices, Cardinal ANumeroDevoir, TOpenArray<Cardinal> ATableauPeriodesNotation1,
    TOpenArray<Cardinal> ATableauPeriodesNotation2, TypeOptionOperationTableau AOption) {
  // The period arrays are read at the services' indexes: checked before anything is written.
  OutilsServices::VerifierLongueur(ATableauPeriodesNotation1.size(), ATableauServices.size());
  OutilsServices::VerifierLongueur(ATableauPeriodesNotation2.size(), ATableauServices.size());
  // The elements handed to the result are the bindings found, in the services' order.
  std::vector<Cardinal> relations;
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < ATableauServices.size(); ++i) {
    const Cardinal r = Relations()->ChercherParDevoirService(ANumeroDevoir, ATableauServices[i]);
    if (r == 0) continue;  // a service without a binding to the assignment is passed over
    relations.push_back(r);
    indices.push_back(i);
  }
  std::size_t rang = 0;
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Modification, Relations(),
                                 TOpenArray<Cardinal>(relations.data(), relations.size()), AOption,
                                 OutilsServices::CompteSucces::Non, [&](Cardinal r) {
                                   const std::size_t i = indices[rang++];
                                   ModifierPeriodePrincipale(r, ATableauPeriodesNotation1[i]);
                                   ModifierPeriodeSecondaire(r, ATableauPeriodesNotation2[i]);
                                 });
}

void TServiceRelationDevoirService::Detruire(Cardinal ANumeroRelationDevoirService) {
  Relations()->VerifierArticleExiste(ANumeroRelationDevoirService, false);
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationDevoirService);
}

void TServiceRelationDevoirService::Supprimer(Cardinal ANumeroRelationDevoirService) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  Relations()->VerifierArticleExiste(ANumeroRelationDevoirService, false);
  TypeRelationDevoirService r;
  Relations()->LireVerifie(ANumeroRelationDevoirService, r);
  TypeService service;
  TypeDevoir devoir;
  if (base.XiService->Lire(r.NumeroService, service) && service.NumeroClasse > 0 &&
      base.XiDevoir->Lire(r.NumeroDevoir, devoir)) {
    const IPtr<IServiceNoteDEleve> notes = ServiceRequis<IServiceNoteDEleve>();
    TypeNoteDEleve note;
    for (const Cardinal n : base.XiNoteDEleve->ListeParDevoir(r.NumeroDevoir)) {
      if (!base.XiNoteDEleve->Lire(n, note)) continue;
      if (base.RequetesEleve->GetClasseDeLEleveALaDate(note.NumeroEleve, devoir.DateDevoir) == service.NumeroClasse)
        notes->Supprimer(n, false);
    }
    ServiceRequis<IServiceDevoir>()->CalculerMoyenneEtEcartType(r.NumeroDevoir);
  }
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationDevoirService);
  transaction.Valider();
}

IPtr<IResultat> TServiceRelationDevoirService::SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsDevoirService,
                                                                TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Relations(),
                                 ATableauRelationsDevoirService, AOption, OutilsServices::CompteSucces::Oui,
                                 [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
