// Rooms of the school; a record whose occurrences exceed one stands for a group of rooms. The
// default room (empty name) can be neither modified, deleted, grouped nor given a preference.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiSalleGEP;
class TXiSite;

struct TypeSalle {
  Cardinal Ident = 0;
  String Nom;
  Integer NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal NumeroSite = 0;
  Cardinal NumeroSalleGEP = 0;
  ByteBool EstExtraite;
  String Infos;
  String EmailResponsable;
};
QL_RECORD(TypeSalle, Ident, Nom, NombreDOccurences, Capacite, NumeroSite, NumeroSalleGEP, EstExtraite, Infos,
          EmailResponsable)

class TXiSalle_Base : public TXiClientServeur<TypeSalle> {
  QL_CLASS(TXiSalle_Base, TXiClientServeur<TypeSalle>)

 public:
  TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites);
  void DeclarerReferences() override;

 protected:
  TXiSalleGEP* FSallesGEP;
  TXiSite* FSites;
  TIndexComparaison<TypeSalle>* IndexNom;           // U (Nom)
  TIndexComparaison<TypeSalle>* IndexExtraiteNom;   // N (!EstExtraite, Nom)
  TIndexComparaison<TypeSalle>* IndexSalleGEP;      // N (NumeroSalleGEP)
  TIndexComparaison<TypeSalle>* IndexSite;          // N (NumeroSite)
};

class TXiSalle : public TXiAvecArticleParDefaut<TXiSalle_Base> {
  QL_CLASS(TXiSalle, TXiSalle_Base)

 public:
  using TXiAvecArticleParDefaut<TXiSalle_Base>::TXiAvecArticleParDefaut;

  // One room, on the main site.
  void InitialiserArticle(TypeSalle& AContenu) override;

  bool EstGroupeDeSalles(Cardinal ASalle) const;
  std::vector<Cardinal> ListeParSalleGEP(Cardinal ASalleGEP);
  std::vector<Cardinal> ListeParSite(Cardinal ASite);
  // The initial-records manager's search for the default room (empty name).
  Cardinal ChercherParNom(const String& ANom);
};

}  // namespace ql
