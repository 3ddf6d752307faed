// Assignments: graded pieces of work of a teaching service, with their coefficient, scale,
// counting flags and the average of their marks.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/Guid.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TXiService;

struct TypeDevoir {
  Cardinal Ident = 0;
  TGUID IdentifiantGUID;
  Cardinal NumeroService = 0;
  TDateTime DateDevoir;
  TypeNote Coefficient = 0;
  String NatureDevoir;
  TypeNote Moyenne = 0;
  TypeNote EcartSup = 0;
  TypeNote EcartInf = 0;
  ByteBool Verrouille;
  ByteBool Facultatif;
  ByteBool Bonus;
  ByteBool EstExtraitListe;
  ByteBool EstExtraitPeriode;
  String Commentaire;
  TypeNote Bareme = 0;
  ByteBool RamenerSur20;
  ByteBool ModificationClient;
  TDateTime DateCreation;
  TDateTime DatePublication;
};
QL_RECORD(TypeDevoir, Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir, Moyenne, EcartSup,
          EcartInf, Verrouille, Facultatif, Bonus, EstExtraitListe, EstExtraitPeriode, Commentaire, Bareme, RamenerSur20,
          ModificationClient, DateCreation, DatePublication)

class TXiDevoir_Base : public TXiClientServeur<TypeDevoir> {
  QL_CLASS(TXiDevoir_Base, TXiClientServeur<TypeDevoir>)

 public:
  explicit TXiDevoir_Base(TXiService* AServices);
  void DeclarerReferences() override;

  // An assignment of the service created at exactly that moment; 0 when none.
  Cardinal ChercherParDateCreationService(Cardinal AService, TDateTime ADateCreation);

  TXiService* FServices;

 protected:
  using TIndex = TIndexComparaison<TypeDevoir>;
  TIndex* IndexServiceDate;           // N (NumeroService, DateDevoir)
  TIndex* IndexDate;                  // N (DateDevoir)
  TIndex* IndexExtraits;              // N (!EstExtraitPeriode, !EstExtraitListe)
  TIndex* IndexDateCreationService;   // N (DateCreation, NumeroService)
  // U (IdentifiantGUID): GUIDs order by their 16 bytes in memory order, unsigned (the
  // registered comparer of the type).
  TIndex* IndexGUID;
};

class TXiDevoir : public TXiDevoir_Base {
  QL_CLASS(TXiDevoir, TXiDevoir_Base)

 public:
  using TXiDevoir_Base::TXiDevoir_Base;
  // A fresh GUID, the average the empty result, both extraction marks set.
  void InitialiserArticle(TypeDevoir& AContenu) override;

  // By date of the assignment.
  std::vector<Cardinal> ListeParService(Cardinal AService);
  Integer NombreDevoirsDuService(Cardinal AService);
  // The service, or for a subject service one of its sub-services, has an assignment.
  bool ServiceAvecDevoirs(Cardinal AService);
  // Moves the record's creation moment until no other assignment of its service (than
  // ANumero) bears it: to the event loop's clock, or 1 ms past the moment in use when the
  // clock has not moved past it.
  void RendreDateCreationUnique(TypeDevoir& AContenu, Cardinal ANumero);
  TDateTime DateDevoir(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeDevoir::DateDevoir); }
  Cardinal NumeroService(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeDevoir::NumeroService); }
  Cardinal ChercherParGUID(const TGUID& AGUID);
};

}  // namespace ql
