#include "services/impl/ImplServiceKel_RelationProfMetaMatiere.h"

#include "database/base/BaseXiVer.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {

TXiRelationProfMetaMatiere* TServiceRelationProfMetaMatiere::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationProfMetaMatiere;
}

void TServiceRelationProfMetaMatiere::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationProfMetaMatiere* relations = base.XiRelationProfMetaMatiere;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationProfMetaMatiere>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(
      proxy, {{u"CreerSurModele", u"ANumeroCree", relations},
              {u"Creer", u"ANumeroProfesseur", base.XiProfesseur},
              {u"Creer", u"ANumeroMetaMatiere", base.XiMetaMatiere},
              {u"Creer", u"ANumeroNiveau", base.XiNiveau},
              {u"Creer", u"ANumeroCree", relations},
              {u"Modifier", u"ANumeroRelationProfMetaMatiere", relations},
              {u"Supprimer", u"ANumeroRelationProfMetaMatiere", relations},
              {u"SupprimerTableau", u"ATableauRelationsProfMetaMatiere.Elements", relations}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationProfMetaMatiere", relations},
                                           {u"Modifier", u"ARelationProfMetaMatiere", relations}});
  EnregistrerProxy(IServiceRelationProfMetaMatiere::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationProfMetaMatiere::CreerSurModele(const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                                                     Cardinal& ANumeroCree) {
  TypeRelationProfMetaMatiere contenu = ARelationProfMetaMatiere;
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), contenu);
}

void TServiceRelationProfMetaMatiere::Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                            Cardinal ANumeroNiveau, Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TGardeTransaction transaction(*this);
  base.XiProfesseur->VerifierArticleExiste(ANumeroProfesseur, false);
  base.XiMetaMatiere->VerifierArticleExiste(ANumeroMetaMatiere, false);
  base.XiNiveau->VerifierArticleExiste(ANumeroNiveau, false);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TypeRelationProfMetaMatiere& r) {
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    r.NumeroNiveau = ANumeroNiveau;
  });
  transaction.Valider();
}

void TServiceRelationProfMetaMatiere::Modifier(Cardinal ANumeroRelationProfMetaMatiere,
                                               const TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
  TypeRelationProfMetaMatiere contenu = ARelationProfMetaMatiere;
  OutilsServices::Remplacer(Relations(), ANumeroRelationProfMetaMatiere, contenu);
}

void TServiceRelationProfMetaMatiere::Supprimer(Cardinal ANumeroRelationProfMetaMatiere) {
  Relations()->VerifierArticleExiste(ANumeroRelationProfMetaMatiere, false);
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationProfMetaMatiere);
}

IPtr<IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(
    TOpenArray<Cardinal> ATableauRelationsProfMetaMatiere, TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Relations(),
                                 ATableauRelationsProfMetaMatiere, AOption, OutilsServices::CompteSucces::Oui,
                                 [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
