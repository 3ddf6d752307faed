// The course contents and work to do of a homework-book entry, each kind in its own run of
// ranks, with the progression-folder element an element was copied from; an element is attached
// at most once to an entry.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreElementCDT.h"

namespace ql {

class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiRelationDossierProgressionElement;
class TXiTravailAFaire;

struct TypeRelationCahierDeTexteElement {
  Cardinal Ident = 0;
  Cardinal NumeroCahierDeTexte = 0;
  TypeGenreElementCDT GenreElementCDT{};
  Cardinal NumeroElementCDT = 0;
  Integer Ordre = 0;  // rank among the entry's elements of that kind
  Cardinal NumeroRelationDossierProgressionElement = 0;  // copied from; 0 none
};
QL_RECORD(TypeRelationCahierDeTexteElement, Ident, NumeroCahierDeTexte, GenreElementCDT, NumeroElementCDT, Ordre,
          NumeroRelationDossierProgressionElement)

class TXiRelationCahierDeTexteElement_Base : public TXiClientServeur<TypeRelationCahierDeTexteElement> {
  QL_CLASS(TXiRelationCahierDeTexteElement_Base, TXiClientServeur<TypeRelationCahierDeTexteElement>)

 public:
  TXiRelationCahierDeTexteElement_Base(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                                       TXiRelationDossierProgressionElement* AElementsDossiers,
                                       TXiTravailAFaire* ATravaux);
  void DeclarerReferences() override;

  // The entry's relations of that kind, by Ordre.
  std::vector<Cardinal> ListeParCahierDeTexteGenreElementCDT(Cardinal ACahier, TypeGenreElementCDT AGenre);
  // Their elements in that order, leaving out the relations without element.
  std::vector<Cardinal> ListeElementsDeCahierDeTexte(Cardinal ACahier, TypeGenreElementCDT AGenre);

  TXiCahierDeTexte* FCahiers;
  TXiContenuDeCours* FContenus;
  TXiRelationDossierProgressionElement* FElementsDossiers;
  TXiTravailAFaire* FTravaux;

 protected:
  TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexCahierElement;  // U (cahier, genre, element)
  TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexCahierOrdre;    // N (cahier, genre, Ordre)
  TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexElement;        // N (genre, element)
  TIndexComparaison<TypeRelationCahierDeTexteElement>* IndexElementDossier;  // N (NumeroRelationDossierProgressionElement)
};

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
  QL_CLASS(TXiRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement_Base)

 public:
  using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;

  Cardinal ChercherParCahierDeTexteGenreElementCDTElementCDT(Cardinal ACahier, TypeGenreElementCDT AGenre,
                                                             Cardinal AElement);
  // By kind, then Ordre.
  std::vector<Cardinal> ListeParCahierDeTexteBis(Cardinal ACahier);
  // 0 when the entry has no course content.
  Cardinal PremierContenuDeCahierDeTexte(Cardinal ACahier);
  Integer NombreElementsDeCahierDeTexte(Cardinal ACahier);
  // −1 when the entry has no element of that kind.
  Integer OrdreMaxParCahierDeTexteGenreElement(Cardinal ACahier, TypeGenreElementCDT AGenre);
  std::vector<Cardinal> ListeParGenreElementCDTElementCDT(Cardinal AElement, TypeGenreElementCDT AGenre);
  // The entry of the first of them; 0 when none.
  Cardinal CahierDeTexteDeElement(Cardinal AElement, TypeGenreElementCDT AGenre);
  std::vector<Cardinal> ListeParRelationDossierProgressionElement(Cardinal AElementDossier);
  // The entry's first relation (by kind, then Ordre) copied from that folder element; 0 when none.
  Cardinal RelationDeCahierDeTexteEtDossierProgression(Cardinal ACahier, Cardinal AElementDossier);

  Integer OrdreDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationCahierDeTexteElement::Ordre);
  }
  Cardinal NumeroElementDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationCahierDeTexteElement::NumeroElementCDT);
  }
  Cardinal NumeroCahierDeTexteDeRelation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationCahierDeTexteElement::NumeroCahierDeTexte);
  }
  Cardinal NumeroRelationDossierProgressionElementDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero,
                               &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement);
  }
};

}  // namespace ql
