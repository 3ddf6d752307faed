#include "services/impl/ImplServiceKel_ClasseHistorique.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

TXiClasseHistorique* TServiceClasseHistorique::Classes() const {
  return OutilsServices::BaseEcole(*this).XiClasseHistorique;
}

void TServiceClasseHistorique::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiClasseHistorique* c = base.XiClasseHistorique;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceClasseHistorique>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"Creer", u"ANumeroNiveau", base.XiNiveau},
                                          {u"Creer", u"ANumeroCree", c},
                                          {u"Supprimer", u"ANumeroClasseHistorique", c},
                                          {u"SupprimerTableau", u"ATableauClassesHistoriques.Elements", c}});
  EnregistrerProxy(IServiceClasseHistorique::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceClasseHistorique::Creer(const String& ANom, const Cardinal ANumeroNiveau, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerDepuisVide(Classes(), [&](TypeClasseHistorique& c) {
    c.Nom = ANom;
    c.NumeroNiveau = ANumeroNiveau;
  });
}

void TServiceClasseHistorique::Supprimer(Cardinal ANumeroClasseHistorique) {
  VerifierArticleSupprimable(Classes(), ANumeroClasseHistorique);
  Classes()->TXiClientServeur_::Supprimer(ANumeroClasseHistorique);
}

IPtr<IResultat> TServiceClasseHistorique::SupprimerTableau(TOpenArray<Cardinal> ATableauClassesHistoriques,
                                                           TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Classes(), ATableauClassesHistoriques,
                                 AOption, OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
