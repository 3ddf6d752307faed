// A class in a grading period: its report card, coefficient, rounding, closings and
// publications.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationClasse {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Cardinal NumeroBulletin = 0;
  Word Coefficient = 0;
  TypeArrondi Arrondi{};
  ByteBool NoteCloturee;
  ByteBool AppCloturee;
  ByteBool B2ICloture;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  ByteBool BulletinPublie;
  ByteBool RelevePublie;
  TDateTime DateConseilSaisie;
};
QL_RECORD(TypeRelationPeriodeNotationClasse, Ident, NumeroClasse, NumeroPeriodeNotation, NumeroBulletin, Coefficient,
          Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS, DatePublicationReleve, DatePublicationBulletin,
          BulletinPublie, RelevePublie, DateConseilSaisie)

class TXiRelationPeriodeNotationClasse_Base : public TXiClientServeur<TypeRelationPeriodeNotationClasse> {
  QL_CLASS(TXiRelationPeriodeNotationClasse_Base, TXiClientServeur<TypeRelationPeriodeNotationClasse>)

 public:
  TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;

  TXiBulletin* FBulletins;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;

 protected:
  using TIndex = TIndexComparaison<TypeRelationPeriodeNotationClasse>;
  TIndex* IndexClassePeriode;  // U (NumeroClasse, NumeroPeriodeNotation)
  TIndex* IndexPeriodeClasse;  // N (NumeroPeriodeNotation, NumeroClasse)
  TIndex* IndexBulletin;       // N (NumeroBulletin)
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
  QL_CLASS(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base)

 public:
  using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;
  // The standard report card registered at the time of the call.
  void InitialiserArticle(TypeRelationPeriodeNotationClasse& AContenu) override;

  Cardinal ChercherRelation(Cardinal AClasse, Cardinal APeriode);
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  std::vector<Cardinal> ListeParBulletin(Cardinal ABulletin);
  bool NoteCloturee(Cardinal APeriode, Cardinal AClasse);
  bool AppCloturee(Cardinal APeriode, Cardinal AClasse);
  // 0 also for a predefined period of another rhythm than the class's.
  Cardinal BulletinParClassePeriode(Cardinal AClasse, Cardinal APeriode);
};

}  // namespace ql
