// Small record types and tables shared by the record-table tests.
#pragma once

#include <map>
#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// A record with a string, a number, a flag and a parent number: enough to exercise managed
// copies, signed 32-bit keys, Boolean filters and references.
struct TypeArticleTest {
  Cardinal Ident = 0;
  String Libelle;
  Integer Valeur = 0;
  ByteBool Visible;
  Cardinal NumeroParent = 0;
  Cardinal Code = 0;
  std::vector<Cardinal> Liste;
};
QL_RECORD(TypeArticleTest, Ident, Libelle, Valeur, Visible, NumeroParent, Code, Liste)

inline TypeArticleTest ArticleTest(const String& ALibelle, Integer AValeur = 0, bool AVisible = true,
                                   Cardinal AParent = 0) {
  TypeArticleTest a;
  a.Libelle = ALibelle;
  a.Valeur = AValeur;
  a.Visible = AVisible;
  a.NumeroParent = AParent;
  return a;
}

using TXiTest = TXiC<TypeArticleTest>;

// A table whose records are all of one type, made through the project's construction path.
inline Possede<TXiTest> NouvelleTableTest() { return Possede<TXiTest>(Construire<TXiTest>()); }

// Every existing record of a table with its content, for exact before/after comparisons.
inline std::map<Cardinal, std::pair<String, Integer>> Etat(const TXi& ATable) {
  std::map<Cardinal, std::pair<String, Integer>> r;
  for (Cardinal n : ATable) {
    const auto* c = static_cast<const TypeArticleTest*>(ATable.ContenuDe(n));
    r[n] = {c->Libelle, c->Valeur};
  }
  return r;
}

inline std::vector<Cardinal> Libres(const TXi& ATable) {
  std::vector<Cardinal> r;
  for (Integer i = 0; i < ATable.NumerosLibres().Count(); ++i) r.push_back(ATable.NumerosLibres()[i]);
  return r;
}

}  // namespace ql
