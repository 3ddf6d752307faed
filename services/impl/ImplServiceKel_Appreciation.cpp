#include "services/impl/ImplServiceKel_Appreciation.h"

#include "database/base/BaseXiVer.h"
#include "database/parameters/OutilsParametres.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"

namespace ql {

TypeEvolution ImplServiceKel_Appreciation::EvolutionDuTexte(const String& ATexte) {
  if (ATexte == u"+") return TypeEvolution::Hausse;
  if (ATexte == u"=") return TypeEvolution::sTable;
  if (ATexte == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

TXiAppreciation* TServiceAppreciation::Appreciations() const {
  return OutilsServices::BaseEcole(*this).XiAppreciation;
}

void TServiceAppreciation::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiAppreciation* a = base.XiAppreciation;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceAppreciation>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", a},
                                          {u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroClasse", base.XiClasse},
                                          {u"Creer", u"ANumeroService", base.XiService},
                                          {u"Creer", u"ANumeroPeriodeNotation", base.XiPeriodeNotation},
                                          {u"Creer", u"ANumeroCree", a},
                                          {u"Modifier", u"ANumeroAppreciation", a},
                                          {u"ModifierIntitule", u"ANumeroAppreciation", a},
                                          {u"ModifierEvolution", u"ANumeroAppreciation", a},
                                          {u"Supprimer", u"ANumeroAppreciation", a},
                                          {u"SupprimerTableau", u"ATableauAppreciations.Elements", a}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"AAppreciation", a}, {u"Modifier", u"AAppreciation", a}});
  EnregistrerProxy(IServiceAppreciation::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceAppreciation::CreerSurModele(TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerSurModele(Appreciations(), AAppreciation);
}

void TServiceAppreciation::Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService,
                                 Cardinal ARangAppreciation, Cardinal ANumeroPeriodeNotation, const String& AIntitule,
                                 Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, true);
  base.XiClasse->VerifierArticleExiste(ANumeroClasse, false);
  base.XiService->VerifierArticleExiste(ANumeroService, true);
  base.XiPeriodeNotation->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  ANumeroCree = OutilsServices::CreerDepuisVide(Appreciations(), [&](TypeAppreciation& a) {
    a.NumeroEleve = ANumeroEleve;
    a.NumeroClasse = ANumeroClasse;
    a.NumeroService = ANumeroService;
    a.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    a.Rang = ARangAppreciation;
    if (ARangAppreciation == ImplServiceKel_Appreciation::RangEvolution)
      a.Evolution = ImplServiceKel_Appreciation::EvolutionDuTexte(AIntitule);
    else
      a.Intitule = AIntitule;
  });
}

void TServiceAppreciation::Modifier(Cardinal ANumeroAppreciation, TypeAppreciation& AAppreciation) {
  OutilsServices::Remplacer(Appreciations(), ANumeroAppreciation, AAppreciation);
}

void TServiceAppreciation::ModifierIntitule(Cardinal ANumeroAppreciation, const String& AIntitule) {
  OutilsServices::ModifierChamp(Appreciations(), ANumeroAppreciation, &TypeAppreciation::Intitule, AIntitule);
}

void TServiceAppreciation::ModifierEvolution(Cardinal ANumeroAppreciation, TypeEvolution AEvolution) {
  OutilsServices::ModifierChamp(Appreciations(), ANumeroAppreciation, &TypeAppreciation::Evolution,
                                OutilsParametres::EnumVerifiee(AEvolution));
}

void TServiceAppreciation::Supprimer(Cardinal ANumeroAppreciation) {
  Appreciations()->VerifierArticleExiste(ANumeroAppreciation, false);
  Appreciations()->TXiClientServeur_::Supprimer(ANumeroAppreciation);
}

IPtr<IResultat> TServiceAppreciation::SupprimerTableau(TOpenArray<Cardinal> ATableauAppreciations,
                                                       TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Appreciations(), ATableauAppreciations,
                                 AOption, OutilsServices::CompteSucces::Oui, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
