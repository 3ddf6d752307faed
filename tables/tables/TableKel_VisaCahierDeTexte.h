// Visas put on homework-book entries by inspectors, staff, teachers or the administration: one
// per person and entry.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreIndividu.h"

namespace ql {

class TXiCahierDeTexte;
class TXiInspecteurPedagogique;
class TXiPersonnel;

struct TypeVisaCahierDeTexte {
  Cardinal Ident = 0;
  Cardinal NumeroCahierDeTexte = 0;
  TypeGenreIndividu GenreIndividu{};
  Cardinal NumeroIndividu = 0;  // in the table of that kind
  TDateTime DateVisa;
  String Commentaire;
};
QL_RECORD(TypeVisaCahierDeTexte, Ident, NumeroCahierDeTexte, GenreIndividu, NumeroIndividu, DateVisa, Commentaire)

class TXiVisaCahierDeTexte_Base : public TXiClientServeur<TypeVisaCahierDeTexte> {
  QL_CLASS(TXiVisaCahierDeTexte_Base, TXiClientServeur<TypeVisaCahierDeTexte>)

 public:
  TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiers, TXiInspecteurPedagogique* AInspecteurs,
                            TXiPersonnel* APersonnels);
  void DeclarerReferences() override;

  TXiCahierDeTexte* FCahiers;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiPersonnel* FPersonnels;

 protected:
  TIndexComparaison<TypeVisaCahierDeTexte>* IndexCahierIndividu;  // U (cahier, GenreIndividu, NumeroIndividu)
  TIndexComparaison<TypeVisaCahierDeTexte>* IndexIndividu;        // N (GenreIndividu, NumeroIndividu)
};

class TXiVisaCahierDeTexte : public TXiVisaCahierDeTexte_Base {
  QL_CLASS(TXiVisaCahierDeTexte, TXiVisaCahierDeTexte_Base)

 public:
  using TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base;

  // No entry, the administration, no person.
  void InitialiserArticle(TypeVisaCahierDeTexte& AContenu) override;

  // By kind, then person.
  std::vector<Cardinal> ListeParCahierDeTexte(Cardinal ACahier);
  std::vector<Cardinal> ListeParGenreIndividuIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre);
  bool EstVise(Cardinal ACahier);
  // The first of the entry's visas that is not an inspector's; 0 when none.
  Cardinal PremierVisaHorsInspecteur(Cardinal ACahier);
};

}  // namespace ql
