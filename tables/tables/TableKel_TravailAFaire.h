// Pieces of work to do, of the homework book and of progression folders: what, for when, and
// whether it is to learn or to do.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreTravailAFaire.h"

namespace ql {

struct TypeTravailAFaire {
  Cardinal Ident = 0;
  TDateTime Date;  // when it is due
  String Libelle;
  TypeGenreTravailAFaire GenreTAF{};
  String Titre;
};
QL_RECORD(TypeTravailAFaire, Ident, Date, Libelle, GenreTAF, Titre)

class TXiTravailAFaire_Base : public TXiClientServeur<TypeTravailAFaire> {
  QL_CLASS(TXiTravailAFaire_Base, TXiClientServeur<TypeTravailAFaire>)

 public:
  TXiTravailAFaire_Base() { IndexDate = DeclarerIndex(false, {u"Date"}); }

 protected:
  TIndexComparaison<TypeTravailAFaire>* IndexDate;  // N (Date)
};

class TXiTravailAFaire : public TXiTravailAFaire_Base {
  QL_CLASS(TXiTravailAFaire, TXiTravailAFaire_Base)

 public:
  // G0_Tous when N is no work.
  TypeGenreTravailAFaire GenreTAFDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeTravailAFaire::GenreTAF);
  }
  bool EstAApprendre(Cardinal ANumero) const { return GenreTAFDe(ANumero) == TypeGenreTravailAFaire::G1_AApprendre; }
};

}  // namespace ql
