// The audience members (classes, groups, teachers, parents, pupils, tutors, inspectors, staff)
// who may see a news item, and whether each has read it.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_InternetPublic.h"

namespace ql {

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiInternetInfosDiverses;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

struct TypeInternetRelationActualitePublic {
  Cardinal Ident = 0;
  Cardinal NumeroInternetActualite = 0;
  Cardinal NumeroPublic = 0;  // in the table of its kind
  TypeGenreInternetPublic GenrePublic{};
  ByteBool ActualiteLu;
};
QL_RECORD(TypeInternetRelationActualitePublic, Ident, NumeroInternetActualite, NumeroPublic, GenrePublic, ActualiteLu)

class TXiInternetRelationActualitePublic_Base : public TXiClientServeur<TypeInternetRelationActualitePublic> {
  QL_CLASS(TXiInternetRelationActualitePublic_Base, TXiClientServeur<TypeInternetRelationActualitePublic>)

 public:
  TXiInternetRelationActualitePublic_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                          TXiInspecteurPedagogique* AInspecteurs, TXiInternetInfosDiverses* AActualites,
                                          TXiMaitreDeStage* AMaitres, TXiPersonnel* APersonnels,
                                          TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiInternetInfosDiverses* FActualites;
  TXiMaitreDeStage* FMaitres;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  using TIndex = TIndexComparaison<TypeInternetRelationActualitePublic>;
  TIndex* IndexActualitePublic;  // U (NumeroInternetActualite, GenrePublic, NumeroPublic)
  TIndex* IndexPublicActualite;  // N (GenrePublic, NumeroPublic, NumeroInternetActualite)
  TIndex* IndexGenrePublic;      // N (GenrePublic)
  TIndex* IndexActualite;        // N (NumeroInternetActualite)
};

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
  QL_CLASS(TXiInternetRelationActualitePublic, TXiInternetRelationActualitePublic_Base)

 public:
  using TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base;

  // The member's links, by news item.
  std::vector<Cardinal> ListeParGenrePublicPublic(Cardinal APublic, TypeGenreInternetPublic AGenre);
  std::vector<Cardinal> ListeParInternetActualite(Cardinal AActualite);
};

}  // namespace ql
