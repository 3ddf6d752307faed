// Calendar periods of the school year as week domains: the whole year (the default period,
// which can be neither modified nor deleted), the user's periods and generated series.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

enum class TypeOrigineCreationPeriodeCalendrier : Byte {
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
QL_ENUM(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete, OCPC_Expl_Trimestriel,
        OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

struct TypePeriodeCalendrier {
  Cardinal Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation{};
  String Libelle;
  TypeDomaine DomainePeriode;
  String Abreviation;
  String LibelleRacine;
  Integer Couleur = 0;  // $00BBGGRR
  ByteBool EstCloturee;
};
QL_RECORD(TypePeriodeCalendrier, Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation, LibelleRacine, Couleur,
          EstCloturee)

class TXiPeriodeCalendrier_Base : public TXiClientServeur<TypePeriodeCalendrier> {
  QL_CLASS(TXiPeriodeCalendrier_Base, TXiClientServeur<TypePeriodeCalendrier>)

 public:
  TXiPeriodeCalendrier_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePeriodeCalendrier& AContenu) = 0;

 protected:
  using TIndex = TIndexComparaison<TypePeriodeCalendrier>;
  TIndex* IndexDomaineLibelle;  // U (DomainePeriode, Libelle)
  TIndex* IndexDomaine;         // N (DomainePeriode)
  TIndex* IndexLibelle;         // N (Libelle)
  TIndex* IndexOrigine;         // by filter (OrigineCreation)
};

class TXiPeriodeCalendrier : public TXiAvecArticleParDefaut<TXiPeriodeCalendrier_Base> {
  QL_CLASS(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)

 public:
  // The dark colour of the application's constant colour set (red 204, green 102, blue 0).
  static constexpr Integer CouleurFoncee = 0x000066CC;

  using TXiAvecArticleParDefaut<TXiPeriodeCalendrier_Base>::TXiAvecArticleParDefaut;

  void InitialiserArticle(TypePeriodeCalendrier& AContenu) override;
  // The whole year once (unique), the generated series (not unique); the user's periods stay out.
  TypeModeIndexation FiltreOrigineCreation(const TypePeriodeCalendrier& AContenu) override;

  void DefinirArticleParDefaut(Cardinal ANumero) { SetNumeroArticleParDefaut(ANumero); }
  Cardinal ChercherParDomainePeriodeLibelle(const TypeDomaine& ADomaine, const String& ALibelle);
  // The initial-records manager's search for the whole year.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationPeriodeCalendrier AOrigine);
  // The union of the periods' weeks; EExceptionArticleInexistant for a missing period.
  TypeDomaine DomaineDesPeriodes(const std::vector<Cardinal>& APeriodes) const;
};

}  // namespace ql
