// The log of the SMS sent through the gateway, in the record form shared with the maker's other
// products; the kinds of person are stored as 32-bit ordinals (TableKel_SMSEnvoye reads them).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

class TXiSMSType;

struct TypeSMSEnvoyeCP {
  Cardinal Ident = 0;
  String VDSMID;  // the gateway's identifier of the message; unique
  TDateTime DateEnvoi;
  Integer _GenreCible = 0;
  String NomCible;
  String NomClasseCible;
  Cardinal NumeroCible = 0;
  Integer _GenreDestinataire = 0;
  String NomDestinataire;
  String TelDestinataire;
  Cardinal NumeroDestinataire = 0;
  String LibelleSMSType;
  Cardinal NumeroSMSType = 0;  // 0: no template
  String Texte;
  Integer CodeStatut = 0;
  String Erreur;
  Double Cout = 0;
  TypeProduitMessage ProduitEnvoyeur{};
  ByteBool EstExtrait;
};
QL_RECORD(TypeSMSEnvoyeCP, Ident, VDSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
          _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire, LibelleSMSType, NumeroSMSType, Texte,
          CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait)

class TXiSMSEnvoyeCP_Base : public TXiClientServeur<TypeSMSEnvoyeCP> {
  QL_CLASS(TXiSMSEnvoyeCP_Base, TXiClientServeur<TypeSMSEnvoyeCP>)

 public:
  explicit TXiSMSEnvoyeCP_Base(TXiSMSType* ASMSTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParSMSType(Cardinal ASMSType);
  // The messages to that recipient of that stored kind.
  std::vector<Cardinal> ListeParDestinataire(Cardinal ANumero, Integer AGenre);

  TXiSMSType* FSMSTypes;

 protected:
  using TIndex = TIndexComparaison<TypeSMSEnvoyeCP>;
  TIndex* IndexVDSMID;                    // U (VDSMID)
  TIndex* IndexDate;                      // N (DateEnvoi)
  TIndex* IndexStatut;                    // N (CodeStatut, Erreur)
  TIndex* IndexGenreDestinataireDate;     // N (_GenreDestinataire, DateEnvoi)
  TIndex* IndexGenreDestinataireNumero;   // N (_GenreDestinataire, NumeroDestinataire)
  TIndex* IndexProduitDate;               // N (ProduitEnvoyeur, DateEnvoi)
  TIndex* IndexDestinataire;              // N (NumeroDestinataire, _GenreDestinataire)
  TIndex* IndexCible;                     // N (NumeroCible, _GenreCible)
  TIndex* IndexSMSType;                   // N (NumeroSMSType)
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
  QL_CLASS(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)

 public:
  using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;
  // 0 when no message has that identifier.
  Cardinal ChercherParVDSMID(const String& AVDSMID);
  std::vector<Cardinal> ListeParCible(Cardinal ANumero, Integer AGenre);
};

}  // namespace ql
