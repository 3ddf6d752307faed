// Dossier elements: the links between a dossier and the school-life events it holds (absences,
// lateness, exemptions, punishments, sanctions, communications). An event may sit in several
// dossiers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreElementDossier.h"

namespace ql {

class TXiAbsenceEleve;
class TXiCommunication;
class TXiDispense;
class TXiDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;

struct TypeElementDossier {
  Cardinal Ident = 0;
  Cardinal NumeroDossier = 0;
  TypeGenreElementDossier GenreElement{};
  Cardinal NumeroElement = 0;
  ByteBool PublicationWeb;
};
QL_RECORD(TypeElementDossier, Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb)

class TXiElementDossier_Base : public TXiClientServeur<TypeElementDossier> {
  QL_CLASS(TXiElementDossier_Base, TXiClientServeur<TypeElementDossier>)

 public:
  // The event tables are reached through the base's association of kinds and tables.
  TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications, TXiDispense* ADispenses,
                         TXiDossier* ADossiers, TXiPunition* APunitions, TXiRetard* ARetards, TXiSanction* ASanctions);
  void DeclarerReferences() override;

 protected:
  using TIndex = TIndexComparaison<TypeElementDossier>;
  TXiAbsenceEleve* FAbsences;
  TXiCommunication* FCommunications;
  TXiDispense* FDispenses;
  TXiDossier* FDossiers;
  TXiPunition* FPunitions;
  TXiRetard* FRetards;
  TXiSanction* FSanctions;
  TIndex* IndexDossier;  // N (NumeroDossier)
  TIndex* IndexElement;  // N (GenreElement, NumeroElement)
};

class TXiElementDossier : public TXiElementDossier_Base {
  QL_CLASS(TXiElementDossier, TXiElementDossier_Base)

 public:
  using TXiElementDossier_Base::TXiElementDossier_Base;

  std::vector<Cardinal> ListeParDossier(Cardinal ADossier);
  // The elements attaching that event, whatever the dossier.
  std::vector<Cardinal> ListeParGenreElementElement(Cardinal AElement, TypeGenreElementDossier AGenre);
  // The dossiers attaching that event whose object is AObjet, in the order of the event's elements.
  std::vector<Cardinal> ListeDossiersDeElementParObjet(Cardinal AElement, TypeGenreElementDossier AGenre,
                                                       Cardinal AObjet);
  // The staff member behind the event of element N (punishment, sanction, communication); 0 otherwise.
  Cardinal NumeroPersonnelDeElement(Cardinal ANumero) const;
  bool ContientSanction(Cardinal ADossier);
  // Its punishments that require a dossier and sit in this dossier alone.
  Integer NombrePunitionsNecessitantLeDossier(Cardinal ADossier);
  // Element N is the only one of a dossier made for its punishment or sanction (same object).
  bool DossierCreePourElement(Cardinal ANumero);
};

}  // namespace ql
