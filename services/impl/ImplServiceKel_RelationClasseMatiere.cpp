#include "services/impl/ImplServiceKel_RelationClasseMatiere.h"

#include <vector>

#include "database/base/BaseXiVer.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Domaine.h"
#include "queries/data/Requetes_CoursDeRessource.h"
#include "services/toolkit/OutilsServices.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"

namespace ql {

TXiRelationClasseMatiere* TServiceRelationClasseMatiere::Relations() const {
  return OutilsServices::BaseEcole(*this).XiRelationClasseMatiere;
}

void TServiceRelationClasseMatiere::EnregistrerProxies() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  TXiRelationClasseMatiere* r = base.XiRelationClasseMatiere;
  TProxyAutoServiceInvocable* proxy = TProxyAutoServiceInvocable::Creer<IServiceRelationClasseMatiere>();
  const IPtr<IProxyServiceInvocable> garde(proxy);
  OutilsServices::DeclarerNumeros(proxy, {{u"CreerSurModele", u"ANumeroCree", r},
                                          {u"Creer", u"ANumeroClasse", base.XiClasse},
                                          {u"Creer", u"ANumeroMatiere", base.XiMatiere},
                                          {u"Creer", u"ANumeroCree", r},
                                          {u"ModifierPoids", u"ANumeroRelationClasseMatiere", r},
                                          {u"Construire", u"ANumeroClasse", base.XiClasse},
                                          {u"Construire", u"ATableauMatieres.Elements", base.XiMatiere},
                                          {u"Supprimer", u"ANumeroRelationClasseMatiere", r},
                                          {u"SupprimerTableau", u"ATableauRelations.Elements", r}});
  OutilsServices::DeclarerArticles(proxy, {{u"CreerSurModele", u"ARelationClasseMatiere", r}});
  EnregistrerProxy(IServiceRelationClasseMatiere::IID, proxy, TypeDeClient::Ordinaire);
}

void TServiceRelationClasseMatiere::CreerSurModele(const TypeRelationClasseMatiere& ARelationClasseMatiere,
                                                   Cardinal& ANumeroCree) {
  TypeRelationClasseMatiere contenu = ARelationClasseMatiere;
  ANumeroCree = OutilsServices::CreerSurModele(Relations(), contenu);
}

void TServiceRelationClasseMatiere::Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere, Cardinal APoids,
                                          Cardinal& ANumeroCree) {
  ANumeroCree = OutilsServices::CreerDepuisVide(Relations(), [&](TypeRelationClasseMatiere& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMatiere = ANumeroMatiere;
    r.Poids = APoids;
  });
}

void TServiceRelationClasseMatiere::ModifierPoids(Cardinal ANumeroRelationClasseMatiere, Cardinal APoids) {
  OutilsServices::ModifierChamp(Relations(), ANumeroRelationClasseMatiere, &TypeRelationClasseMatiere::Poids, APoids);
}

void TServiceRelationClasseMatiere::Construire(Cardinal ANumeroClasse, TOpenArray<Cardinal> ATableauMatieres) {
  OutilsServices::BaseEcole(*this).XiClasse->VerifierArticleExiste(ANumeroClasse, false);
  // The subjects the class already has, kept up to date as relations are made.
  std::vector<Cardinal> presentes;
  TypeRelationClasseMatiere r;
  for (const Cardinal n : Relations()->ListeParClasse(ANumeroClasse))
    if (Relations()->Lire(n, r)) presentes.push_back(r.NumeroMatiere);
  // A refused creation is collected in a result nobody reads, and the walk goes on.
  OutilsServices::Tableau(OutilsServices::GenreResultat::Creation, Relations(), ATableauMatieres,
                          TypeOptionOperationTableau::OOT_ContinuerSiErreur, OutilsServices::CompteSucces::Oui,
                          [&](Cardinal matiere) {
                            for (const Cardinal p : presentes)
                              if (p == matiere) return;
                            Cardinal cree = 0;
                            Creer(ANumeroClasse, matiere, 1, cree);
                            presentes.push_back(matiere);
                          });
}

void TServiceRelationClasseMatiere::CreerParDefautSelonCours() {
  TBaseXiVer& base = OutilsServices::BaseEcole(*this);
  const TypeDomaine annee = TypeDomaine::Plein();
  TypeCours cours;
  for (const Cardinal c : base.XiCours->ListeNumerosArticles()) {
    if (!base.XiCours->Lire(c, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    TypeListesParGenre ressources;
    base.XiRelationCoursRessource->RessourcesDuCoursParGenre(c, annee, ressources);
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
      for (const Cardinal ressource : ressources[std::size_t(genre)]) {
        TypeEnsembleCardinal matieres;
        base.RequetesCoursDeRessource->AjouterMatieresDuCours(c, genre, annee, ressource, matieres, false);
        const Cardinal classe =
            genre == TypeGenreRessource::Classe ? ressource
                                                : OutilsTables::Champ(*base.XiPartieDeClasse, ressource,
                                                                      &TypePartieDeClasse::NumeroClasse);
        std::vector<Cardinal> liste;
        for (const Cardinal m : matieres) liste.push_back(m);
        if (classe != 0) Construire(classe, TOpenArray<Cardinal>(liste.data(), liste.size()));
      }
  }
}

void TServiceRelationClasseMatiere::Supprimer(Cardinal ANumeroRelationClasseMatiere) {
  Relations()->VerifierArticleExiste(ANumeroRelationClasseMatiere, false);
  Relations()->TXiClientServeur_::Supprimer(ANumeroRelationClasseMatiere);
}

IPtr<IResultat> TServiceRelationClasseMatiere::SupprimerTableau(TOpenArray<Cardinal> ATableauRelations,
                                                                TypeOptionOperationTableau AOption) {
  return OutilsServices::Tableau(OutilsServices::GenreResultat::Suppression, Relations(), ATableauRelations, AOption,
                                 OutilsServices::CompteSucces::Non, [this](Cardinal n) { Supprimer(n); });
}

}  // namespace ql
