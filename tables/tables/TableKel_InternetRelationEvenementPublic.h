// The audience members (classes, groups, teachers, inspectors, staff) who may see an agenda
// event.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_InternetPublic.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiInternetEvenement;
class TXiPersonnel;
class TXiProfesseur;

struct TypeInternetRelationEvenementPublic {
  Cardinal Ident = 0;
  Cardinal NumeroInternetEvenement = 0;
  Cardinal NumeroPublic = 0;  // in the table of its kind
  TypeGenreInternetPublic GenrePublic{};
};
QL_RECORD(TypeInternetRelationEvenementPublic, Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic)

class TXiInternetRelationEvenementPublic_Base : public TXiClientServeur<TypeInternetRelationEvenementPublic> {
  QL_CLASS(TXiInternetRelationEvenementPublic_Base, TXiClientServeur<TypeInternetRelationEvenementPublic>)

 public:
  TXiInternetRelationEvenementPublic_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                          TXiInspecteurPedagogique* AInspecteurs, TXiInternetEvenement* AEvenements,
                                          TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiInternetEvenement* FEvenements;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  using TIndex = TIndexComparaison<TypeInternetRelationEvenementPublic>;
  TIndex* IndexEvenementPublic;  // U (NumeroInternetEvenement, GenrePublic, NumeroPublic)
  TIndex* IndexPublicEvenement;  // N (GenrePublic, NumeroPublic, NumeroInternetEvenement)
};

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
  QL_CLASS(TXiInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic_Base)

 public:
  using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;

  std::vector<Cardinal> ListeParGenrePublicPublic(Cardinal APublic, TypeGenreInternetPublic AGenre);
  // By kind and member.
  std::vector<Cardinal> ListeParInternetEvenement(Cardinal AEvenement);
  std::vector<Cardinal> ListeParInternetEvenementGenrePublic(Cardinal AEvenement, TypeGenreInternetPublic AGenre);
  // 0 when the link does not exist.
  Cardinal NumeroPublic(Cardinal ALien) const;
  // The event's classes, ascending, without repeats.
  std::vector<Cardinal> EnsembleClassesDEvenement(Cardinal AEvenement);
};

}  // namespace ql
