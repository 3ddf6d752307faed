#include "database/parameters/ParametresKel_Impression.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

using Releve = TMethodesOptionsImpressionServiceReleve;
using Bulletin = TMethodesOptionsImpressionServiceBulletin;

void TParametresImpression::InitialiserParDefaut() {
  FMoyenneGenerale = true;
  FAlarme = false;
  FSeuilAlarme = 100;
  FReleveService = FReleveSousService = Releve::Plein();
  FReleveAnnotation = true;
  FBulletinService = FBulletinSousService = Bulletin::Plein();
  FBulletinAnnotation = true;
}

void TParametresImpression::SetImprimerMoyenneGenerale(bool v) {
  OutilsParametres::ModifierUn(*this, FMoyenneGenerale, v, 0);
}
void TParametresImpression::SetImpressionAlarmeSurNombrePages(bool v) {
  OutilsParametres::ModifierUn(*this, FAlarme, v, 1);
}
void TParametresImpression::SetImpressionSeuilAlarmeSurNombrePages(Cardinal v) {
  OutilsParametres::ModifierUn(*this, FSeuilAlarme, v, 2);
}

void TParametresImpression::SetParamImpServicesReleve(
    bool annotation, const TypeOptionsImpressionServiceReleve& service,
    const TypeOptionsImpressionServiceReleve& sousService) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.SiDifferent(FReleveAnnotation, annotation, u"RIA");
  valeurs.SiDifferent(FReleveService, service, Releve::EnsembleEnCardinal(service), u"ROIS");
  valeurs.SiDifferent(FReleveSousService, sousService, Releve::EnsembleEnCardinal(sousService),
                      u"ROISS");
  OutilsParametres::Modifier(*this, 3, valeurs, [&] {
    FReleveAnnotation = annotation;
    FReleveService = service;
    FReleveSousService = sousService;
  });
}

void TParametresImpression::SetParamImpServicesReleve(Cardinal valeurs) {
  SetParamImpServicesReleve(((valeurs >> 16) & 0xFF) != 0, Releve::CardinalEnEnsemble(valeurs & 0xFF),
                            Releve::CardinalEnEnsemble((valeurs >> 8) & 0xFF));
}

void TParametresImpression::SetParamImpBulletin(
    bool annotation, const TypeOptionsImpressionServiceBulletin& service,
    const TypeOptionsImpressionServiceBulletin& sousService) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.SiDifferent(FBulletinAnnotation, annotation, u"BIA");
  valeurs.SiDifferent(FBulletinService, service, Bulletin::EnsembleEnCardinal(service), u"BOIS");
  valeurs.SiDifferent(FBulletinSousService, sousService, Bulletin::EnsembleEnCardinal(sousService),
                      u"BOISS");
  OutilsParametres::Modifier(*this, 4, valeurs, [&] {
    FBulletinAnnotation = annotation;
    FBulletinService = service;
    FBulletinSousService = sousService;
  });
}

void TParametresImpression::AppliquerParametre(Integer identifiant,
                                               const TDictionnaireParametres& p) {
  switch (identifiant) {
    case 0: SetImprimerMoyenneGenerale(p.GetBoolean(u"")); break;
    case 1: SetImpressionAlarmeSurNombrePages(p.GetBoolean(u"")); break;
    case 2: SetImpressionSeuilAlarmeSurNombrePages(p.GetCardinal(u"")); break;
    case 3: {
      bool annotation = FReleveAnnotation;
      Cardinal service = Releve::EnsembleEnCardinal(FReleveService);
      Cardinal sousService = Releve::EnsembleEnCardinal(FReleveSousService);
      p.TryGetBoolean(u"RIA", annotation);
      p.TryGetCardinal(u"ROIS", service);
      p.TryGetCardinal(u"ROISS", sousService);
      SetParamImpServicesReleve(annotation, Releve::CardinalEnEnsemble(service),
                                Releve::CardinalEnEnsemble(sousService));
      break;
    }
    case 4: {
      bool annotation = FBulletinAnnotation;
      Cardinal service = Bulletin::EnsembleEnCardinal(FBulletinService);
      Cardinal sousService = Bulletin::EnsembleEnCardinal(FBulletinSousService);
      p.TryGetBoolean(u"BIA", annotation);
      p.TryGetCardinal(u"BOIS", service);
      p.TryGetCardinal(u"BOISS", sousService);
      SetParamImpBulletin(annotation, Bulletin::CardinalEnEnsemble(service),
                          Bulletin::CardinalEnEnsemble(sousService));
      break;
    }
    default: break;
  }
}

}  // namespace ql
