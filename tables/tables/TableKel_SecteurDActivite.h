// Sectors of activity of the specialities: the user's list and five predefined teaching sectors.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationSecteurDActivite.h"

namespace ql {

struct TypeSecteurDActivite {
  Cardinal Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation{};
  String Libelle;  // unique
  Cardinal Ordre = 0;
};
QL_RECORD(TypeSecteurDActivite, Ident, OrigineCreation, Libelle, Ordre)

class TXiSecteurDActivite_Base : public TXiClientServeur<TypeSecteurDActivite> {
  QL_CLASS(TXiSecteurDActivite_Base, TXiClientServeur<TypeSecteurDActivite>)

 public:
  TXiSecteurDActivite_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeSecteurDActivite& AContenu) = 0;

  TIndexComparaison<TypeSecteurDActivite>* IndexLibelle;       // U (Libelle)
  TIndexComparaison<TypeSecteurDActivite>* IndexOrdreLibelle;  // N (Ordre, Libelle)
  TIndexComparaison<TypeSecteurDActivite>* IndexOrigine;       // by filter (OrigineCreation)
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
  QL_CLASS(TXiSecteurDActivite, TXiSecteurDActivite_Base)

 public:
  using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;
  // The predefined sectors (1 to 5) enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeSecteurDActivite& AContenu) override;
  // The predefined sector of that origin; 0 for the user origin or when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationSecteurDActivite AOrigine);
  // The origin of a label of a base written before origins were stored: trimmed, compared
  // without case.
  static TypeOrigineCreationSecteurDActivite OrigineCreationDepuisLibelle(StringView ALibelle);
};

}  // namespace ql
