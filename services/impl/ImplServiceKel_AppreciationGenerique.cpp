#include "services/impl/ImplServiceKel_AppreciationGenerique.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

TXiAppreciationGenerique* TServiceAppreciationGenerique::Textes() const {
  return OutilsServices::BaseEcole(*this).XiAppreciationGenerique;
}

void TServiceAppreciationGenerique::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiAppreciationGenerique* t = base.XiAppreciationGenerique;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceAppreciationGenerique>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", t},
                                          {u"Creer", u"ANumeroFamilleGenerique", base.XiFamilleGenerique},
                                          {u"Creer", u"ANumeroProfesseur", base.XiProfesseur},
                                          {u"Creer", u"ANumeroCree", t},
                                          {u"ModifierLibelle", u"ANumeroAppreciationGenerique", t},
                                          {u"Supprimer", u"ANumeroAppreciationGenerique", t},
                                          {u"SupprimerTableau", u"ATableauAppreciationGeneriques.Elements", t}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"AAppreciationGenerique", t}});
  EnregistrerProxy(IServiceAppreciationGenerique::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceAppreciationGenerique::CreerSurModele(TypeAppreciationGenerique& AAppreciationGenerique,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Textes(), AAppreciationGenerique);
}

void TServiceAppreciationGenerique::Creer(Cardinal ANumeroFamilleGenerique, const String& ALibelle,
                                          Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiFamilleGenerique->VerifierArticleExiste(ANumeroFamilleGenerique, false);
  base.XiProfesseur->VerifierArticleExiste(ANumeroProfesseur, true);
  ANumeroCree = OutilsServices::CreerDepuisVide(Textes(), [&](TypeAppreciationGenerique& a) {
    a.NumeroFamilleGenerique = ANumeroFamilleGenerique;
    a.Libelle = ALibelle;
    a.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceAppreciationGenerique::ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const String& ALibelle) {
  OutilsServices::ModifierChamp(Textes(), ANumeroAppreciationGenerique, &TypeAppreciationGenerique::Libelle, ALibelle);
}

void TServiceAppreciationGenerique::Supprimer(Cardinal ANumeroAppreciationGenerique, bool) {
  Textes()->VerifierArticleExiste(ANumeroAppreciationGenerique, false);
  Textes()->TXiClientServeur_::Supprimer(ANumeroAppreciationGenerique);
}

IPtr<IResultat> TServiceAppreciationGenerique::SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciationGeneriques,
                                                                TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Textes(), ATableauAppreciationGeneriques,
                                 AOption, OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n, false); });
}

}  // namespace ql
