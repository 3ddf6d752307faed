#include "engine/versions/TranslateurCle.h"

#include "foundation/containers/AssociationCardinalCardinal.h"

namespace ql {

TTranslateurCle::TTranslateurCle() : TAssociationStringObject(nullptr, true) {}

TAssociationCardinalCardinal* TTranslateurCle::Table(const String& table) const {
  return static_cast<TAssociationCardinalCardinal*>(GetValeur(table));
}

void TTranslateurCle::AssocierCle(const String& table, Cardinal source, Cardinal cible) {
  TAssociationCardinalCardinal* cles = Table(table);
  if (!cles) {
    cles = Construire<TAssociationCardinalCardinal>(0u);
    Associer(table, cles);
  }
  cles->Associer(source, cible);
}

void TTranslateurCle::OublierCle(const String& table, Cardinal source) {
  if (TAssociationCardinalCardinal* cles = Table(table)) cles->Associer(source, 0);
}

bool TTranslateurCle::TraduireCle(const String& table, Cardinal source, Cardinal& cible) const {
  const TAssociationCardinalCardinal* cles = Table(table);
  if (!cles || !cles->Contient(source)) return false;
  cible = cles->GetValeur(source);
  return true;
}

bool TTranslateurCle::TraduireCleEnPlace(const String& table, Cardinal& numero) const {
  return TraduireCle(table, numero, numero);
}

void TTranslateurCle::AssocierClePourClasse(TClass classeTable, Cardinal source, Cardinal cible) {
  AssocierCle(classeTable->ClassName(), source, cible);
}

bool TTranslateurCle::TraduireClePourClasse(TClass classeTable, Cardinal& numero) const {
  return TraduireCleEnPlace(classeTable->ClassName(), numero);
}

}  // namespace ql
