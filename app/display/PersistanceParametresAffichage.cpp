#include "app/display/PersistanceParametresAffichage.h"

#include "app/display/Affichage.h"
#include "app/display/Affichages.h"
#include "app/display/CollectionAffichage.h"
#include "app/display/I_MoteurAffichage.h"
#include "app/display/Onglet.h"
#include "app/display/Onglets.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/SauvegardeurTLV.h"
#include "app/display/SelectionAffichage.h"
#include "app/display/UtilitaireParamCouleurXml.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/core/MetaInfo.h"
#include "foundation/stores/SauvegardeurProprietes.h"

namespace ql {

namespace PersistanceParametresAffichage {
namespace {

using TValeur = TProprietes::TypeValeurProp;

// The separator the composition moves: a display on show keeps its own.
Integer& SeparateurDeLAffichage(TAffichage* AAffichage) {
  if (auto* ov = dynamic_cast<TOvAffichage*>(AAffichage)) return ov->PositionSeparateurAffichage;
  return AAffichage->PositionSeparateurAffichage;
}

// The workspace's colour set as last applied (a grey display leaves it as it was).
TJeuxCouleurs JeuCouleursDuGroupe(TGroupeDeTravail* AGroupe) {
  if (auto* ov = dynamic_cast<TOvGroupeDeTravail*>(AGroupe)) return ov->GetJeuCouleursBrut();
  return AGroupe->GetJeuCouleurs();
}

void AppliquerJeuCouleursDuGroupe(TGroupeDeTravail* AGroupe, const TJeuxCouleurs& AJeu) {
  if (auto* ov = dynamic_cast<TOvGroupeDeTravail*>(AGroupe))
    ov->AppliquerJeuCouleurs(AJeu);
  else
    AGroupe->SetJeuCouleurs(AJeu);
}

}  // namespace
}  // namespace PersistanceParametresAffichage

TPersistanceParametresAffichage::TPersistanceParametresAffichage() : FInfosAffichages(Construire<TProprietes>()) {}

TPersistanceParametresAffichage::~TPersistanceParametresAffichage() = default;

void TPersistanceParametresAffichage::LierLecture() {
  FLireOuEcrireProprietesCommunes = &TPersistanceParametresAffichage::LireProprietesCommunes;
  FLireOuEcrireProprietesGDT = &TPersistanceParametresAffichage::LireProprietesGDT;
  FLireOuEcrireProprietesOnglet = &TPersistanceParametresAffichage::LireProprietesOnglet;
  FLireOuEcrireProprietesAffichage = &TPersistanceParametresAffichage::LireProprietesAffichage;
}

void TPersistanceParametresAffichage::LierEcriture() {
  FLireOuEcrireProprietesCommunes = &TPersistanceParametresAffichage::EcrireProprietesCommunes;
  FLireOuEcrireProprietesGDT = &TPersistanceParametresAffichage::EcrireProprietesGDT;
  FLireOuEcrireProprietesOnglet = &TPersistanceParametresAffichage::EcrireProprietesOnglet;
  FLireOuEcrireProprietesAffichage = &TPersistanceParametresAffichage::EcrireProprietesAffichage;
}

void TPersistanceParametresAffichage::ParcourirAffichages() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TGroupesDeTravail* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
  if (!groupes) return;
  (this->*FLireOuEcrireProprietesCommunes)(groupes);
  for (Integer g = 0; g < groupes->Nombre(); ++g) {
    TGroupeDeTravail* groupe = groupes->GroupeDeTravail(g);
    if (!groupe) continue;
    (this->*FLireOuEcrireProprietesGDT)(groupe);
    TOnglets* onglets = groupe->Onglets();
    for (Integer o = 0; onglets && o < onglets->Nombre(); ++o) {
      auto* onglet = dynamic_cast<TOnglet*>(onglets->Items(o));
      if (!onglet) continue;
      (this->*FLireOuEcrireProprietesOnglet)(onglet);
      TAffichages* affichages = onglet->Affichages();
      for (Integer a = 0; affichages && a < affichages->Nombre(); ++a)
        if (TAffichage* affichage = affichages->Affichage(a)) ParcourirAffichage(affichage);
    }
  }
}

void TPersistanceParametresAffichage::ParcourirAffichage(TAffichage* AAffichage) {
  (this->*FLireOuEcrireProprietesAffichage)(AAffichage);
  if (TCollectionAffichage* sous = AAffichage->Enfants())
    for (Integer i = 0; i < sous->Nombre(); ++i)
      if (auto* s = dynamic_cast<TAffichage*>(sous->Items(i))) (this->*FLireOuEcrireProprietesAffichage)(s);
}

void TPersistanceParametresAffichage::EcrireProprietesCommunes(TGroupesDeTravail* AGroupes) {
  FInfosAffichages->Ajouter(PersistanceParametresAffichage::CleAffichageEnGris,
                            PersistanceParametresAffichage::TValeur::DepuisBoolean(AGroupes->AffichageEnGris));
  if (auto* ov = dynamic_cast<TOvGroupesDeTravail*>(AGroupes)) {
    Possede<TProprietes> jeu(Construire<TProprietes>());
    TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(*jeu, ov->JeuCouleursFenetre());
    FInfosAffichages->Ajouter(PersistanceParametresAffichage::CleJeuCouleursFenetre,
                              PersistanceParametresAffichage::TValeur::DepuisProprietes(std::move(jeu)));
  }
  FInfosAffichages->Ajouter(PersistanceParametresAffichage::CleAffichageCourant,
                            PersistanceParametresAffichage::TValeur::DepuisChaine(GetMoteurAffichage()->GetAdresse()));
}

void TPersistanceParametresAffichage::LireProprietesCommunes(TGroupesDeTravail* AGroupes) {
  if (FInfosAffichages->ProprieteExiste(PersistanceParametresAffichage::CleAffichageEnGris))
    AGroupes->AffichageEnGris = FInfosAffichages->Get(PersistanceParametresAffichage::CleAffichageEnGris, false);
  if (auto* ov = dynamic_cast<TOvGroupesDeTravail*>(AGroupes)) {
    TJeuxCouleurs jeu = ov->JeuCouleursFenetre();
    if (TProprietes* p = FInfosAffichages->Get(PersistanceParametresAffichage::CleJeuCouleursFenetre,
                                               static_cast<TProprietes*>(nullptr)))
      TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(*p, jeu);
    ov->SetJeuCouleursFenetre(jeu);
  }
  if (FInfosAffichages->ProprieteExiste(PersistanceParametresAffichage::CleAffichageCourant))
    GetMoteurAffichage()->SetAdresse(
        FInfosAffichages->Get(PersistanceParametresAffichage::CleAffichageCourant, String()));
}

void TPersistanceParametresAffichage::EcrireProprietesGDT(TGroupeDeTravail* AGroupe) {
  Possede<TProprietes> jeu(Construire<TProprietes>());
  TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(
      *jeu, PersistanceParametresAffichage::JeuCouleursDuGroupe(AGroupe));
  FInfosAffichages->Ajouter(AGroupe->Identifiant(),
                            PersistanceParametresAffichage::TValeur::DepuisProprietes(std::move(jeu)));
}

void TPersistanceParametresAffichage::LireProprietesGDT(TGroupeDeTravail* AGroupe) {
  TJeuxCouleurs jeu = PersistanceParametresAffichage::JeuCouleursDuGroupe(AGroupe);
  if (TProprietes* p = FInfosAffichages->Get(AGroupe->Identifiant(), static_cast<TProprietes*>(nullptr)))
    TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(*p, jeu);
  PersistanceParametresAffichage::AppliquerJeuCouleursDuGroupe(AGroupe, jeu);
}

void TPersistanceParametresAffichage::EcrireProprietesAffichage(TAffichage* AAffichage) {
  const Integer position = PersistanceParametresAffichage::SeparateurDeLAffichage(AAffichage);
  if (position != 0)
    FInfosAffichages->Affecter(AAffichage->GetAdresse(),
                               PersistanceParametresAffichage::TValeur::DepuisInteger(position));
}

void TPersistanceParametresAffichage::LireProprietesAffichage(TAffichage* AAffichage) {
  const String adresse = AAffichage->GetAdresse();
  if (FInfosAffichages->ProprieteExiste(adresse))
    PersistanceParametresAffichage::SeparateurDeLAffichage(AAffichage) = FInfosAffichages->Get(adresse, Integer(0));
}

void TPersistanceParametresAffichage::Ecrire(TStream& AFlux) {
  const Possede<TPersistanceParametresAffichage> p(Construire<TPersistanceParametresAffichage>());
  p->LierEcriture();
  p->ParcourirAffichages();
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
    for (const auto& [classe, selection] : moteur->GetSelections()) {
      const IPtr<ISelectionAffichagePersistant> persistante = QueryAs<ISelectionAffichagePersistant>(selection);
      if (!persistante) continue;
      if (!p->FInfosAffichages->ProprieteExiste(PersistanceParametresAffichage::CleSelections))
        p->FInfosAffichages->Ajouter(
            PersistanceParametresAffichage::CleSelections,
            PersistanceParametresAffichage::TValeur::DepuisProprietes(Possede<TProprietes>(Construire<TProprietes>())));
      const TProprietes* arbre = persistante->GetPropriete();
      Possede<TProprietes> copie = arbre ? arbre->CreerCopie() : Possede<TProprietes>(Construire<TProprietes>());
      p->FInfosAffichages->Affecter(
          String(PersistanceParametresAffichage::CleSelections) + u"." + Utf8ToString(selection->ClassType()->Nom),
          PersistanceParametresAffichage::TValeur::DepuisProprietes(std::move(copie)));
    }
  }
  TSauvegardeurTLV::EcrireTLV(p->FInfosAffichages.get(), AFlux);
}

void TPersistanceParametresAffichage::Lire(TStream& AFlux) {
  const Possede<TPersistanceParametresAffichage> p(Construire<TPersistanceParametresAffichage>());
  TSauvegardeurTLV::LireTLV(*p->FInfosAffichages, AFlux);
  p->LierLecture();
  p->ParcourirAffichages();
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TProprietes* selections =
      p->FInfosAffichages->Get(PersistanceParametresAffichage::CleSelections, static_cast<TProprietes*>(nullptr));
  if (!moteur || !selections) return;
  for (Integer i = 0; i < selections->NbProprietes(); ++i) {
    String nom;
    PersistanceParametresAffichage::TValeur valeur;
    selections->GetPropNumero(i, nom, valeur);
    const IPtr<IMetaInfoClasse> meta = QueryAs<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(nom));
    const TClass classe = meta ? meta->GetClasse() : nullptr;
    if (!classe || !classe->InheritsFrom(TSelectionAffichage::ClassInfo())) continue;
    Possede<TSelectionAffichage> selection(TSelectionAffichage::Instancier(classe));
    if (const IPtr<ISelectionAffichagePersistant> persistante = QueryAs<ISelectionAffichagePersistant>(selection.get()))
      persistante->SetPropriete(valeur.TypeProp == TProprietes::TypeTypeProp::tvProprietes ? valeur.EnProprietes()
                                                                                           : nullptr);
    moteur->MemoriserSelection(selection.release());
  }
}

void TPersistanceParametresAffichage::Initialiser() {
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->SetAdresse(String());
}

}  // namespace ql
