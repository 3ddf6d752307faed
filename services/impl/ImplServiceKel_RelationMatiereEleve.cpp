#include "services/impl/ImplServiceKel_RelationMatiereEleve.h"

#include <vector>

#include "database/base/BaseXiVer.h"
#include "database/parameters/OutilsParametres.h"
#include "foundation/core/Trace.h"
#include "foundation/values/LeverErreur.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {

using TRelMatEle = TypeRelationMatiereEleve;
using OutilsServices::CompteSucces;
using OutilsServices::GenreResultat;

String TResultatBaseCreationTableauPartielleAPartirEleve::GetMessage() {
  return String(ImplServiceKel_RelationMatiereEleve::RS_ErreurCreationPartielleAPartirEleve);
}

TXiRelationMatiereEleve* TServiceRelationMatiereEleve::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationMatiereEleve;
}

void TServiceRelationMatiereEleve::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationMatiereEleve* r = base.XiRelationMatiereEleve;
  TXiMatiere* m = base.XiMatiere;
  const char16_t* const rel = u"ANumeroRelationMatiereEleve";
  const char16_t* const tab = u"ATableauRelationsMatiereEleve.Elements";
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationMatiereEleve>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", r},
                                          {u"Creer", u"ANumeroMatiere", m},
                                          {u"Creer", u"ANumeroEleve", base.XiEleve},
                                          {u"Creer", u"ANumeroCree", r},
                                          {u"ModifierMatiere", rel, r},
                                          {u"ModifierMatiere", u"ANumeroMatiere", m},
                                          {u"ModifierMatiereTableau", tab, r},
                                          {u"ModifierMatiereTableau", u"ANumeroMatiere", m},
                                          {u"ModifierOrdre", rel, r},
                                          {u"ModifierOrdreTableau", tab, r},
                                          {u"ModifierGenreAnnee", rel, r},
                                          {u"ModifierGenreAnneeTableau", tab, r},
                                          {u"CreerDepuisTableauEleves", u"ANumeroMatiere", m},
                                          {u"CreerDepuisTableauEleves", u"ATableauEleves.Elements", base.XiEleve},
                                          {u"CreerDepuisTableauEleves", u"ARelationsCrees.Elements", r},
                                          {u"Supprimer", rel, r},
                                          {u"SupprimerTableau", tab, r},
                                          {u"AjouterMatiereALEleveVD", u"ANumeroMatiere", m},
                                          {u"AjouterMatiereALEleveVD", u"ANumeroEleve", base.XiEleve},
                                          {u"AjouterMatiereALEleveVD", u"ANumeroCree", r},
                                          {u"AjouterMatiereALEleveTYM", u"ANumeroMatiere", m},
                                          {u"AjouterMatiereALEleveTYM", u"ANumeroEleve", base.XiEleve},
                                          {u"AjouterMatiereALEleveTYM", u"ANumeroCree", r}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationMatiereEleve", r}});
  EnregistrerProxy(IServiceRelationMatiereEleve::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationMatiereEleve::CreerSurModele(const TRelMatEle& ARelationMatiereEleve, Cardinal& ANumeroCree) {
  TRelMatEle contenu = ARelationMatiereEleve;
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), contenu);
}

void TServiceRelationMatiereEleve::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                         TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                         Cardinal& ANumeroCree) {
  // Kinds from a caller are checked before they are stored.
  const TypeGenreAnnee genre = OutilsParametres::EnumVerifiee(AGenreAnnee);
  const TypeModaliteDElection modalite = OutilsParametres::EnumVerifiee(AModaliteDElection);
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TRelMatEle& r) {
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroEleve = ANumeroEleve;
    r.Ordre = AOrdre;
    r.GenreAnnee = genre;
    r.ModaliteDElection = modalite;
  });
}

void TServiceRelationMatiereEleve::ModifierMatiere(Cardinal ANumero, Cardinal ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  OutilsServices::BaseEcole(*this).XiMatiere->VerifierArticleExiste(ANumeroMatiere, false);
  const TypeModaliteDElection modalite = OutilsParametres::EnumVerifiee(AModaliteDElection);
  TRelMatEle r;
  Relations()->LireVerifie(ANumero, r);
  r.NumeroMatiere = ANumeroMatiere;
  r.ModaliteDElection = modalite;
  Relations()->Modifier(ANumero, r);
}

IPtr<IResultat> TServiceRelationMatiereEleve::ModifierMatiereTableau(TTableau ATableau, Cardinal ANumeroMatiere,
                                                                     TypeModaliteDElection AModaliteDElection,
                                                                     TOption AOption) {
  return OutilsServices::Tableau(GenreResultat::Modification, Relations(), ATableau, AOption, CompteSucces::Non,
                                 [&](Cardinal n) { ModifierMatiere(n, ANumeroMatiere, AModaliteDElection); });
}

void TServiceRelationMatiereEleve::ModifierOrdre(Cardinal ANumero, Cardinal AOrdre) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelMatEle::Ordre, AOrdre);
}

IPtr<IResultat> TServiceRelationMatiereEleve::ModifierOrdreTableau(TTableau ATableau, Cardinal AOrdre,
                                                                   TOption AOption) {
  return OutilsServices::Tableau(GenreResultat::Modification, Relations(), ATableau, AOption, CompteSucces::Non,
                                 [&](Cardinal n) { ModifierOrdre(n, AOrdre); });
}

void TServiceRelationMatiereEleve::ModifierGenreAnnee(Cardinal ANumero, TypeGenreAnnee AGenreAnnee) {
  OutilsServices::ModifierChamp(Relations(), ANumero, &TRelMatEle::GenreAnnee,
                                OutilsParametres::EnumVerifiee(AGenreAnnee));
}

IPtr<IResultat> TServiceRelationMatiereEleve::ModifierGenreAnneeTableau(TTableau ATableau, TypeGenreAnnee AGenreAnnee,
                                                                        TOption AOption) {
  return OutilsServices::Tableau(GenreResultat::Modification, Relations(), ATableau, AOption, CompteSucces::Non,
                                 [&](Cardinal n) { ModifierGenreAnnee(n, AGenreAnnee); });
}

IPtr<IResultat> TServiceRelationMatiereEleve::CreerDepuisTableauEleves(Cardinal ANumeroMatiere, TTableau ATableauEleves,
                                                                       Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                                       TypeModaliteDElection AModaliteDElection,
                                                                       std::vector<Cardinal>& ARelationsCrees,
                                                                       TOption AOption) {
  // The numbers made so far reach the caller however the walk ends: they are appended as made.
  ARelationsCrees.clear();
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiMatiere->VerifierArticleExiste(ANumeroMatiere, false);
  const IPtr<IEditionResultatOperationTableau> resultat(
      static_cast<IEditionResultatOperationTableau*>(Construire<TResultatBaseCreationTableauPartielleAPartirEleve>()));
  resultat->SetTolererArticlesInexistants(false);
  resultat->SetTable(base.XiEleve);
  return ExecuterOperationTableau(resultat.get(), ATableauEleves, AOption, true, [&](Cardinal eleve) {
    Cardinal cree = 0;
    Creer(ANumeroMatiere, eleve, AOrdre, AGenreAnnee, AModaliteDElection, cree);
    ARelationsCrees.push_back(cree);
  });
}

void TServiceRelationMatiereEleve::Supprimer(Cardinal ANumero) {
  Relations()->VerifierArticleExiste(ANumero, false);
  Relations()->TXiClientServeur_::Supprimer(ANumero);
}

IPtr<IResultat> TServiceRelationMatiereEleve::SupprimerTableau(TTableau ATableau, TOption AOption) {
  return OutilsServices::Tableau(GenreResultat::Suppression, Relations(), ATableau, AOption, CompteSucces::Non,
                                 [this](Cardinal n) { Supprimer(n); });
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveVD(Cardinal ANumeroMatiere, Cardinal ANumeroEleve,
                                                           Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                           bool AReInitOptions,
                                                           TypeModaliteDElection AModaliteDElection,
                                                           Cardinal& ANumeroCree) {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  base.XiMatiere->VerifierArticleExiste(ANumeroMatiere, false);
  base.XiEleve->VerifierArticleExiste(ANumeroEleve, false);
  const TypeGenreAnnee genre = OutilsParametres::EnumVerifiee(AGenreAnnee);
  // The shifting is one change: a step refused part-way puts every option back (no error reaches
  // the caller, as before).
  TGardeTransaction transaction(*this);
  if (AReInitOptions) {
    const std::vector<Cardinal> options = Relations()->SelectionParGenreAnneeEleveOrdre(ANumeroEleve, genre, 0);
    SupprimerTableau(TOpenArray<Cardinal>(options.data(), options.size()),
                     TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  }
  if (Relations()->ChercherParGenreAnneeEleveMatiere(genre, ANumeroEleve, ANumeroMatiere) != 0) {
    transaction.Valider();
    return;
  }
  Cardinal ordre = AOrdre, matiere = ANumeroMatiere;
  try {
    for (Cardinal n; (n = Relations()->ChercherParGenreAnneeEleveOrdre(genre, ANumeroEleve, ordre)) != 0; ++ordre) {
      const Cardinal deplacee = Relations()->NumeroMatiere(n);
      ModifierMatiere(n, matiere, AModaliteDElection);
      matiere = deplacee;
    }
    if (ordre <= ImplServiceKel_RelationMatiereEleve::OrdreMaximum)
      Creer(matiere, ANumeroEleve, ordre, genre, AModaliteDElection, ANumeroCree);
  } catch (const Exception& e) {
    transaction.Annuler();
    TTraceurParDefaut::Traceur()->TracerChaine(u"Options de l'élève %d inchangées : %s",
                                               {Integer(ANumeroEleve), e.Message()});
    return;
  }
  transaction.Valider();
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveTYM(Cardinal ANumeroMatiere, Cardinal ANumeroEleve,
                                                            Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                                            TypeModaliteDElection AModaliteDElection,
                                                            Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  const TypeGenreAnnee genre = OutilsParametres::EnumVerifiee(AGenreAnnee);
  if (Relations()->ChercherParGenreAnneeEleveMatiere(genre, ANumeroEleve, ANumeroMatiere) != 0) return;
  const std::vector<Cardinal> suivantes = Relations()->SelectionParGenreAnneeEleveOrdre(ANumeroEleve, genre, AOrdre);
  if (!suivantes.empty()) {
    ModifierMatiere(suivantes.front(), ANumeroMatiere, AModaliteDElection);
    return;
  }
  if (AOrdre > ImplServiceKel_RelationMatiereEleve::OrdreMaximum)
    LeverAvecResultat<EResultat>(
        IPtr<IResultat>(Construire<TResultatBaseModificationImpossible>(nullptr, String())).get());
  Creer(ANumeroMatiere, ANumeroEleve, AOrdre, genre, AModaliteDElection, ANumeroCree);
}

namespace ImplServiceKel_RelationMatiereEleve {
void Initialiser() {
  TObjetSerialisable::GetMetaInfoClasse(TResultatBaseCreationTableauPartielleAPartirEleve::ClasseSerialisable());
}
void Finaliser() {}
}  // namespace ImplServiceKel_RelationMatiereEleve

}  // namespace ql
