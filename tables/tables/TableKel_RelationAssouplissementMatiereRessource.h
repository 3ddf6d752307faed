// Relaxations of a kind of placement diagnostic for one subject of one resource. They are
// created and deleted, never modified; the reserved empty relaxation cannot be deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiMatiere;

enum class TypeOrigineCreationRelationAssouplissementMatiereRessource : Byte { OCRAMR_Utilisateur, OCRAMR_Vide };
QL_ENUM(TypeOrigineCreationRelationAssouplissementMatiereRessource, OCRAMR_Utilisateur, OCRAMR_Vide)

struct TypeRelationAssouplissementMatiereRessource {
  Cardinal Ident = 0;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation{};
  TypeDiagnostic Diagnostic{};
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;
  Cardinal NumeroMatiere = 0;
};
QL_RECORD(TypeRelationAssouplissementMatiereRessource, Ident, OrigineCreation, Diagnostic, GenreRessource,
          NumeroRessource, NumeroMatiere)

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiClientServeur<TypeRelationAssouplissementMatiereRessource> {
  QL_CLASS(TXiRelationAssouplissementMatiereRessource_Base, TXiClientServeur<TypeRelationAssouplissementMatiereRessource>)

 public:
  TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeRelationAssouplissementMatiereRessource& AContenu) = 0;

 protected:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  using TIndex = TIndexComparaison<TypeRelationAssouplissementMatiereRessource>;
  TIndex* IndexDiagnosticRessourceMatiere;  // U (Diagnostic, GenreRessource, NumeroRessource, NumeroMatiere)
  TIndex* IndexOrigine;                     // by filter (OrigineCreation)
  TIndex* IndexGenreRessource;              // N (GenreRessource, NumeroRessource)
  TIndex* IndexMatiere;                     // N (NumeroMatiere)
};

class TXiRelationAssouplissementMatiereRessource
    : public TXiAvecArticleParDefaut<TXiRelationAssouplissementMatiereRessource_Base> {
  QL_CLASS(TXiRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource_Base)

 public:
  using TXiAvecArticleParDefaut<TXiRelationAssouplissementMatiereRessource_Base>::TXiAvecArticleParDefaut;

  bool EstModifiable(Cardinal) override { return false; }
  void InitialiserArticle(TypeRelationAssouplissementMatiereRessource& AContenu) override;
  // Only the empty relaxation enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeRelationAssouplissementMatiereRessource& AContenu) override;

  // 0 for an origin the filter leaves out.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParMatiere(Cardinal AMatiere);
  // No diagnostic, the reserved empty class and the reserved empty subject.
  bool EstRelationVide(const TypeRelationAssouplissementMatiereRessource& AContenu) const;
};

}  // namespace ql
