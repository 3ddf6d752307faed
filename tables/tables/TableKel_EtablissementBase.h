// The establishments the base manages: one principal, possibly secondary ones.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiEntete;
class TXiEtablissement;

enum class TypeRangEtablissement : Byte { Et_Principal, Et_Secondaire };
QL_ENUM(TypeRangEtablissement, Et_Principal, Et_Secondaire)
enum class TypeOrigineConstruction : Byte { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
QL_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

struct TypeEtablissementBase {
  Cardinal Ident = 0;
  TypeRangEtablissement Rang{};
  Cardinal NumeroEtablissement = 0;
  ByteBool Sensible;
  TDateTime DateFichiersSconet;
  String NumeroRNESconet;
  Integer AnneeScolaireSconet = 0;
  TypeOrigineConstruction OrigineConstruction{};
  String CheminExportationVerdane;
  String NumeroHebergement;
  String CheminExportationSocleEnt;
  Cardinal NumeroEnteteParDefaut = 0;
};
QL_RECORD(TypeEtablissementBase, Ident, Rang, NumeroEtablissement, Sensible, DateFichiersSconet, NumeroRNESconet,
          AnneeScolaireSconet, OrigineConstruction, CheminExportationVerdane, NumeroHebergement,
          CheminExportationSocleEnt, NumeroEnteteParDefaut)

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
  QL_CLASS(TXiEtablissementBase_Base, TXiClientServeur<TypeEtablissementBase>)

 public:
  TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreRang(const TypeEtablissementBase& AContenu) = 0;

  // The principal establishment for Et_Principal (0 when none); always 0 for Et_Secondaire.
  Cardinal ChercherParRang(TypeRangEtablissement ARang);
  std::vector<Cardinal> ListeParEnteteParDefaut(Cardinal AEntete);

 protected:
  TXiEntete* FEntetes;
  TXiEtablissement* FEtablissements;
  TIndexComparaison<TypeEtablissementBase>* IndexRang;           // by filter (Rang)
  TIndexComparaison<TypeEtablissementBase>* IndexEntete;         // N (NumeroEnteteParDefaut)
  TIndexComparaison<TypeEtablissementBase>* IndexEtablissement;  // N (NumeroEtablissement)
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  QL_CLASS(TXiEtablissementBase, TXiEtablissementBase_Base)

 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;
  bool EstSupprimable(Cardinal ANumero) override;
  void InitialiserArticle(TypeEtablissementBase& AContenu) override;
  // The principal enters as a unique entry, the secondary ones as non-unique entries.
  TypeModeIndexation FiltreRang(const TypeEtablissementBase& AContenu) override;

  Cardinal NumeroEtablissementPrincipal() { return ChercherParRang(TypeRangEtablissement::Et_Principal); }
  bool EstMultiEtablissement() const { return NombreArticles() > 1; }
};

}  // namespace ql
