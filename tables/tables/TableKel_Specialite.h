// Specialities of an orientation, each optionally placed in a sector of activity.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiOrientation;
class TXiSecteurDActivite;

struct TypeSpecialite {
  Cardinal Ident = 0;
  String Libelle;  // unique within its orientation
  Cardinal NumeroOrientation = 0;
  Cardinal NumeroSecteurDActivite = 0;
  String CodeSpecialite;
};
QL_RECORD(TypeSpecialite, Ident, Libelle, NumeroOrientation, NumeroSecteurDActivite, CodeSpecialite)

class TXiSpecialite_Base : public TXiClientServeur<TypeSpecialite> {
  QL_CLASS(TXiSpecialite_Base, TXiClientServeur<TypeSpecialite>)

 public:
  TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs);
  void DeclarerReferences() override;

  TIndexComparaison<TypeSpecialite>* IndexOrientationLibelle;  // U (NumeroOrientation, Libelle)
  TIndexComparaison<TypeSpecialite>* IndexSecteur;             // N (NumeroSecteurDActivite)

 protected:
  TXiOrientation* FOrientations;
  TXiSecteurDActivite* FSecteurs;
};

class TXiSpecialite : public TXiSpecialite_Base {
  QL_CLASS(TXiSpecialite, TXiSpecialite_Base)

 public:
  using TXiSpecialite_Base::TXiSpecialite_Base;
  void InitialiserArticle(TypeSpecialite& AContenu) override;

  Cardinal ChercherParOrientationLibelle(Cardinal AOrientation, const String& ALibelle);
  // In label order.
  std::vector<Cardinal> ListeParOrientation(Cardinal AOrientation);
  std::vector<Cardinal> ListeParSecteurDActivite(Cardinal ASecteur);
};

}  // namespace ql
