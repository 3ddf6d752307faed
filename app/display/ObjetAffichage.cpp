#include "app/display/ObjetAffichage.h"

#include <vector>

#include "app/display/CollectionAffichage.h"
#include "app/display/GroupesDeTravail.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

TObjetAffichage::TObjetAffichage(String AIdentifiant)
    : TObjetInterfacable(false), FIdentifiant(std::move(AIdentifiant)) {}

TObjetAffichage::TObjetAffichage(TObject* ACollection, String AIdentifiant)
    : TObjetAffichage(std::move(AIdentifiant)) {
  if (auto* c = dynamic_cast<TCollectionAffichage*>(ACollection)) c->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage() {
  if (FCollection) FCollection->Supprimer(this);
  if (FEnfants) TObject::Free(FEnfants);
}

void TObjetAffichage::DefinirEnfants(TCollectionAffichage* AEnfants) {
  if (FEnfants) TObject::Free(FEnfants);
  FEnfants = AEnfants;
}

TColor TObjetAffichage::CouleurFond() { return clBtnFace; }
TColor TObjetAffichage::CouleurSelection() { return clHighlight; }
TColor TObjetAffichage::CouleurClaire() { return 0; }

TObjetAffichage* TObjetAffichage::Parent() const {
  return FCollection ? dynamic_cast<TObjetAffichage*>(FCollection->Owner()) : nullptr;
}

TObject* TObjetAffichage::ProprietaireRacine() const {
  TCollectionAffichage* c = FCollection;
  while (c) {
    auto* parent = dynamic_cast<TObjetAffichage*>(c->Owner());
    if (!parent) return c;
    c = parent->FCollection;
  }
  return nullptr;
}

void TObjetAffichage::LierQueryActivationALaRacine() {
  if (auto* racine = dynamic_cast<TGroupesDeTravail*>(ProprietaireRacine()))
    OnQueryActivation =
        TEvenementQueryActivationObjetAffichage(racine, &TGroupesDeTravail::OnQueryActivation);
}

TObjetAffichage* TObjetAffichage::Racine() {
  TObjetAffichage* o = this;
  while (TObjetAffichage* p = o->Parent()) o = p;
  return o;
}

TObjetAffichage* TObjetAffichage::SousRacine() {
  TObjetAffichage* o = this;
  while (TObjetAffichage* p = o->Parent()) {
    if (!p->Parent()) return o;
    o = p;
  }
  return o;
}

String TObjetAffichage::GetAdresse() const {
  if (const TObjetAffichage* p = Parent())
    return TCollectionAffichage::FabriqueAdresse(p->GetAdresse(), FIdentifiant);
  return FIdentifiant;
}

Integer TObjetAffichage::Position() const { return FCollection ? FCollection->IndexOf(this) : -1; }

Integer TObjetAffichage::PositionVisible() const {
  if (!FCollection) return -1;
  Integer n = 0;
  for (Integer i = 0; i < FCollection->Nombre(); ++i) {
    const TObjetAffichage* o = FCollection->Items(i);
    if (o == this) return n;
    if (o->Visible) ++n;
  }
  return -1;
}

bool TObjetAffichage::EstCourant() const {
  return FCollection && FCollection->ObjetAffichageCourant() == this;
}

bool TObjetAffichage::EstDisponible() const {
  for (const TObjetAffichage* o = this; o; o = o->Parent())
    if (!o->Visible || !o->Actif) return false;
  return true;
}

TObjetAffichage* TObjetAffichage::SuivantDisponible(bool AMemeNiveau) {
  auto premierFrere = [this]() -> TObjetAffichage* {
    if (!FCollection) return nullptr;
    for (Integer i = 0; i < FCollection->Nombre(); ++i) {
      TObjetAffichage* o = FCollection->Items(i);
      if (o != this && o->Actif && o->Visible) return o;
    }
    return nullptr;
  };
  TObjetAffichage* parent = Parent();
  if (AMemeNiveau || !parent) return premierFrere();
  if (parent->Visible && parent->Actif)
    if (TObjetAffichage* f = premierFrere()) return f;
  return parent->SuivantDisponible(false);
}

bool TObjetAffichage::Activer(bool AAvecParents, bool AFromUserInterface) {
  // The chain, deepest current descendant first, then the node, then its ancestors.
  std::vector<TObjetAffichage*> chaine;
  for (TObjetAffichage* d = FEnfants ? FEnfants->ObjetAffichageCourant() : nullptr; d;
       d = d->FEnfants ? d->FEnfants->ObjetAffichageCourant() : nullptr)
    chaine.insert(chaine.begin(), d);
  chaine.push_back(this);
  if (AAvecParents)
    for (TObjetAffichage* p = Parent(); p; p = p->Parent()) chaine.push_back(p);

  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* o = *it;
    if (!o->OnQueryActivation) continue;
    bool accepte = true;
    o->OnQueryActivation(o, AFromUserInterface, accepte);
    if (!accepte) return false;
  }
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* o = *it;
    TCollectionAffichage* c = o->FCollection;
    if (!c) continue;
    if (TObjetAffichage* courant = c->ObjetAffichageCourant()) courant->Desactiver(AFromUserInterface);
    c->SetObjetAffichageCourant(o);
    if (o->OnActivation) o->OnActivation(o, AFromUserInterface, o == this);
  }
  return true;
}

void TObjetAffichage::Desactiver(bool AFromUserInterface) {
  if (OnDesactivation) OnDesactivation(this, AFromUserInterface);
  if (FEnfants)
    if (TObjetAffichage* c = FEnfants->ObjetAffichageCourant()) c->Desactiver(AFromUserInterface);
}

}  // namespace ql
