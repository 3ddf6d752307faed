// The tree of web-publication settings: categories and typed variables with their values,
// ranks and published flags. A node is designated by (parent ident, name, index); with an empty
// name and index 0 the first argument is the node's own ident instead.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreEspace.h"
#include "tables/types/Type_HttpVariable.h"

namespace ql {

struct TypePublicationSurInternet {
  Cardinal Ident = 0;
  Cardinal IdentPere = 0;  // 0 at the root
  String Nom;
  Cardinal Indice = 0;
  TypeHttpVariable TypeVariable{};
  String Valeur;
  String ValeurParDefaut;
  ByteBool ValeurModifie;
  Cardinal Rang = 0;
  Cardinal RangParDefaut = 0;
  ByteBool RangModifie;
  ByteBool Publie;
  ByteBool PublieParDefaut;
  ByteBool PublieModifie;
};
QL_RECORD(TypePublicationSurInternet, Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
          ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut, PublieModifie)

namespace TableKel_PublicationSurInternet {
// The tab of the teachers' space that offers the client program for download.
inline constexpr Cardinal OngletTelechargementClient = 33;
}  // namespace TableKel_PublicationSurInternet

class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet> {
  QL_CLASS(TXiPublicationSurInternet_Base, TXiClientServeur<TypePublicationSurInternet>)

 public:
  TXiPublicationSurInternet_Base();
  void DeclarerReferences() override;

  // 0 when none.
  Cardinal ChercherVariable(Cardinal APere, const String& ANom, Cardinal AIndice);
  bool EstPublieVariable(Cardinal APere, const String& ANom, Cardinal AIndice);
  bool EstPublie(Cardinal AIdent);
  Cardinal IdentPereVariable(Cardinal APere, const String& ANom, Cardinal AIndice);
  Cardinal IdentPere(Cardinal AIdent);
  Cardinal IndiceVariable(Cardinal APere, const String& ANom, Cardinal AIndice);
  Cardinal Indice(Cardinal AIdent);
  // The node's ident when it is a category; 0 otherwise.
  Cardinal IdentCategorie(Cardinal APere, const String& ANom, Cardinal AIndice);
  // The node's value when its type is AType; empty otherwise.
  String LireValeurSiType(TypeHttpVariable AType, Cardinal APere, const String& ANom, Cardinal AIndice);
  String LireValeurTexte(Cardinal APere, const String& ANom, Cardinal AIndice);
  // Depth first, a node before its descendants: those whose name is ANom (any when empty,
  // case counts), the index filter applying to the direct children only.
  std::vector<Cardinal> ListeDescendants(Cardinal APere, const String& ANom, Cardinal AIndice);
  // The "Onglet" nodes under the space's "Onglet" category.
  std::vector<Cardinal> ListeOnglets(TypeGenreEspace AEspace);
  // The tab kinds of ListeOnglets, the general and the settings tabs only when asked.
  std::vector<Cardinal> ListeGenresOnglets(TypeGenreEspace AEspace, bool AAvecOngletsGeneraux,
                                           bool AAvecOngletsParametrage);
  Cardinal IdentOnglet(TypeGenreEspace AEspace, Cardinal AGenreOnglet);
  bool OngletPublie(TypeGenreEspace AEspace, Cardinal AGenreOnglet);
  // The tab kind of the enclosing tab.
  Cardinal GenreOngletParent(TypeGenreEspace AEspace, Cardinal AGenreOnglet);
  Cardinal NumeroAdresseServeur();
  Cardinal NumeroPortTCP();
  String AdresseServeur();
  String PortTCP();
  Cardinal NumeroEmailWebmaster();
  Cardinal NumeroEmailSecretariat();
  String EmailWebmaster();
  String EmailSecretariat();

 protected:
  using TIndex = TIndexComparaison<TypePublicationSurInternet>;
  TIndex* IndexPereNomIndice;      // U (IdentPere, Nom, Indice)
  TIndex* IndexPereNomRangIndice;  // N (IdentPere, Nom, Rang, Indice)
  TIndex* IndexPere;               // N (IdentPere)

 private:
  // The child category of a category; 0 under no category, so a path stops at a missing node.
  Cardinal CategorieSous(Cardinal ACategorie, const String& ANom, Cardinal AIndice);
  // A variable of a category, and its text; nothing under no category.
  Cardinal VariableSous(Cardinal ACategorie, const String& ANom);
  String TexteSous(Cardinal ACategorie, const String& ANom);
  Cardinal IdentOngletTelechargement();
  Cardinal IdentEnvoiEmail();
  void AjouterDescendants(Cardinal APere, const String& ANom, Cardinal AIndice, std::vector<Cardinal>& AListe,
                          std::vector<Cardinal>& AVus);
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
  QL_CLASS(TXiPublicationSurInternet, TXiPublicationSurInternet_Base)
};

}  // namespace ql
