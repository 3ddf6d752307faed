// Letters sent, in the record form shared with the maker's other products: one record per
// letter or e-mail produced by the mailings, with its recipient, the person it is about, its
// category, template, letterhead, media and stored file. Kinds and category are stored as
// 32-bit integers (TableKel_LettreEnvoyee converts them).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_MediaLettreEnvoyee.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

class TXiEntete;
class TXiFichierExterne;
class TXiLettreType;

struct TypeLettreEnvoyeeCP {
  Cardinal Ident = 0;
  Integer _GenreDestinataire = 0;
  String NomDestinataire;
  Cardinal NumeroDestinataire = 0;
  Integer _GenreCible = 0;
  String NomCible;
  String NomClasseCible;
  Cardinal NumeroCible = 0;
  Integer _Categorie = 0;
  TDateTime DateEnvoi;
  Cardinal NumeroFichierExterne = 0;
  String LibelleLettreType;
  Cardinal NumeroLettreType = 0;
  TypeProduitMessage ProduitEnvoyeur{};
  Cardinal NumeroEntete = 0;
  TypeMediaLettreEnvoyee Media;
};
QL_RECORD(TypeLettreEnvoyeeCP, Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire, _GenreCible, NomCible,
          NomClasseCible, NumeroCible, _Categorie, DateEnvoi, NumeroFichierExterne, LibelleLettreType, NumeroLettreType,
          ProduitEnvoyeur, NumeroEntete, Media)

class TXiLettreEnvoyeeCP_Base : public TXiClientServeur<TypeLettreEnvoyeeCP> {
  QL_CLASS(TXiLettreEnvoyeeCP_Base, TXiClientServeur<TypeLettreEnvoyeeCP>)

 public:
  TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes);
  void DeclarerReferences() override;

  std::vector<Cardinal> ListeParLettreType(Cardinal ALettreType);
  std::vector<Cardinal> ListeParEntete(Cardinal AEntete);
  // The letters sent to that recipient of that stored kind.
  std::vector<Cardinal> ListeParDestinataire(Cardinal ADestinataire, Integer AGenre);
  // The letters about that person of that stored kind.
  std::vector<Cardinal> ListeParCible(Cardinal ACible, Integer AGenre);

 protected:
  using TIndex = TIndexComparaison<TypeLettreEnvoyeeCP>;
  TXiEntete* FEntetes;
  TXiFichierExterne* FFichiersExternes;
  TXiLettreType* FLettresTypes;
  TIndex* IndexLettreType;         // N (NumeroLettreType)
  TIndex* IndexGenreDate;          // N (_GenreDestinataire, DateEnvoi)
  TIndex* IndexGenreDestinataire;  // N (_GenreDestinataire, NumeroDestinataire)
  TIndex* IndexProduitDate;        // N (ProduitEnvoyeur, DateEnvoi)
  TIndex* IndexDestinataire;       // N (NumeroDestinataire, _GenreDestinataire)
  TIndex* IndexCible;              // N (NumeroCible, _GenreCible)
  TIndex* IndexEntete;             // N (NumeroEntete)
  TIndex* IndexFichierExterne;     // N (NumeroFichierExterne)
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
  QL_CLASS(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)

 public:
  using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;
  // This product stores the letter's file under the given name.
  static String NomFichierLettre(const String& ANomFichier) { return ANomFichier; }
};

}  // namespace ql
