// Exemptions: a pupil excused from a subject between two dates.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiMatiere;

struct TypeDispense {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroMatiere = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  String Commentaire;
};
QL_RECORD(TypeDispense, Ident, NumeroEleve, NumeroMatiere, DateDebut, DateFin, Commentaire)

class TXiDispense_Base : public TXiClientServeur<TypeDispense> {
  QL_CLASS(TXiDispense_Base, TXiClientServeur<TypeDispense>)

 public:
  TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeDispense>;
  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
  TIndex* IndexEleve;    // U (NumeroEleve, NumeroMatiere, DateDebut, DateFin)
  TIndex* IndexMatiere;  // N (NumeroMatiere)
};

class TXiDispense : public TXiDispense_Base {
  QL_CLASS(TXiDispense, TXiDispense_Base)

 public:
  using TXiDispense_Base::TXiDispense_Base;

  // By subject, first day, last day.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  String CommentaireDispense(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeDispense::Commentaire);
  }
};

}  // namespace ql
