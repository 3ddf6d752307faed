// The course contents and work to do placed in a progression folder, in one run of ranks from 1;
// an element is placed at most once in a folder, but may be in several folders.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreElementCDT.h"

namespace ql {

class TXiContenuDeCours;
class TXiDossierProgression;
class TXiTravailAFaire;

namespace TableKel_RelationDossierProgressionElement {
// Declares on ATable that ANomChamp holds a record number of the table that the kind in
// ANomChampGenre designates (course contents or work to do), through the base's association.
void DeclarerReferenceParGenreElementCDT(TXiClientServeur_* ATable, const String& ANomChamp,
                                         const String& ANomChampGenre, bool ANullAutorise);
}  // namespace TableKel_RelationDossierProgressionElement

struct TypeRelationDossierProgressionElement {
  Cardinal Ident = 0;
  Cardinal NumeroDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT{};
  Cardinal NumeroElementCDT = 0;
  Integer Ordre = 0;
  ByteBool EstPublic;
};
QL_RECORD(TypeRelationDossierProgressionElement, Ident, NumeroDossierProgression, GenreElementCDT, NumeroElementCDT,
          Ordre, EstPublic)

class TXiRelationDossierProgressionElement_Base : public TXiClientServeur<TypeRelationDossierProgressionElement> {
  QL_CLASS(TXiRelationDossierProgressionElement_Base, TXiClientServeur<TypeRelationDossierProgressionElement>)

 public:
  TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers,
                                            TXiTravailAFaire* ATravaux);
  void DeclarerReferences() override;

  // The folder's relations by Ordre; from rank AOrdre on.
  std::vector<Cardinal> ListeParDossierProgression(Cardinal ADossier);
  std::vector<Cardinal> ListeParDossierProgressionAPartirDeOrdre(Cardinal ADossier, Integer AOrdre);
  // The rank of the folder's last element; 0 when the folder is empty.
  Integer OrdreMaxParDossierProgression(Cardinal ADossier);
  // The elements of one kind placed in the folder, by Ordre.
  std::vector<Cardinal> ContenusDeDossierProgression(Cardinal ADossier) {
    return ElementsDeDossierProgression(ADossier, TypeGenreElementCDT::tGECDT_ContenuDeCours);
  }
  std::vector<Cardinal> TravauxDeDossierProgression(Cardinal ADossier) {
    return ElementsDeDossierProgression(ADossier, TypeGenreElementCDT::tGECDT_TravailAFaire);
  }
  Integer OrdreDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgressionElement::Ordre);
  }
  // tGECDT_ContenuDeCours when N is no relation.
  TypeGenreElementCDT GenreElementDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgressionElement::GenreElementCDT);
  }
  bool EstContenuDeCours(Cardinal ANumero) const {
    return ArticleExiste(ANumero) && GenreElementDeRelation(ANumero) == TypeGenreElementCDT::tGECDT_ContenuDeCours;
  }
  bool EstTravailAFaire(Cardinal ANumero) const {
    return ArticleExiste(ANumero) && GenreElementDeRelation(ANumero) == TypeGenreElementCDT::tGECDT_TravailAFaire;
  }

  TXiContenuDeCours* FContenus;
  TXiDossierProgression* FDossiers;
  TXiTravailAFaire* FTravaux;

 protected:
  TIndexComparaison<TypeRelationDossierProgressionElement>* IndexDossierElement;  // U (dossier, genre, element)
  TIndexComparaison<TypeRelationDossierProgressionElement>* IndexDossierOrdre;    // N (dossier, Ordre)
  TIndexComparaison<TypeRelationDossierProgressionElement>* IndexElement;         // N (genre, element)

 private:
  std::vector<Cardinal> ElementsDeDossierProgression(Cardinal ADossier, TypeGenreElementCDT AGenre);
};

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
  QL_CLASS(TXiRelationDossierProgressionElement, TXiRelationDossierProgressionElement_Base)

 public:
  using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;

  // The relations placing the element, in any folder.
  std::vector<Cardinal> ListeParGenreElementCDTElementCDT(Cardinal AElement, TypeGenreElementCDT AGenre);
  Cardinal ChercherParGenreElementCDTElementCDT(Cardinal AElement, TypeGenreElementCDT AGenre);
  // The folder of the first of them; 0 when none.
  Cardinal DossierProgressionDeElement(Cardinal AElement, TypeGenreElementCDT AGenre);
  Cardinal NumeroElementDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgressionElement::NumeroElementCDT);
  }
  Cardinal NumeroDossierProgressionDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationDossierProgressionElement::NumeroDossierProgression);
  }
};

}  // namespace ql
