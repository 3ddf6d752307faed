// The room of a teacher in a parent-teacher meeting session.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiProfesseur;
class TXiSalle;
class TXiSessionRencontre;

struct TypeRelationSessionRencontreProfSalle {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroSalle = 0;
  Cardinal NumeroSessionRencontre = 0;
};
QL_RECORD(TypeRelationSessionRencontreProfSalle, Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre)

class TXiRelationSessionRencontreProfSalle_Base : public TXiClientServeur<TypeRelationSessionRencontreProfSalle> {
  QL_CLASS(TXiRelationSessionRencontreProfSalle_Base, TXiClientServeur<TypeRelationSessionRencontreProfSalle>)

 public:
  TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                                            TXiSessionRencontre* ASessions);
  void DeclarerReferences() override;
  // A loaded base forbids the default teacher here.
  void ApresChargement() override;

 protected:
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TXiSessionRencontre* FSessions;
  using TIndex = TIndexComparaison<TypeRelationSessionRencontreProfSalle>;
  TIndex* IndexProfesseurSessionSalle;  // U (NumeroProfesseur, NumeroSessionRencontre, NumeroSalle)
  TIndex* IndexSalleSessionProfesseur;  // N (NumeroSalle, NumeroSessionRencontre, NumeroProfesseur)
  TIndex* IndexSessionProfesseurSalle;  // N (NumeroSessionRencontre, NumeroProfesseur, NumeroSalle)
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
  QL_CLASS(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)

 public:
  using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

  // The default teacher and the default room; the caller gives the teacher and the session.
  void InitialiserArticle(TypeRelationSessionRencontreProfSalle& AContenu) override;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  std::vector<Cardinal> ListeParSalle(Cardinal ASalle);
  std::vector<Cardinal> ListeParSessionRencontre(Cardinal ASession);
  std::vector<Cardinal> ListeParProfesseurSessionRencontre(Cardinal ASession, Cardinal AProfesseur);
};

}  // namespace ql
