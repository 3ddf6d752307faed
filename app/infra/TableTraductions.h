// The translation table: texts by resource-string name (case ignored) and by (number, module).
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TTraduction : public TObject {
  QL_CLASS(TTraduction, TObject)

 public:
  String FCle;
  Integer FIdRessource = 0;
  Cardinal FModule = 0;
  String FValeur;
};

struct TypeCleParIdRessourceEtModule {
  Integer IdRessource = 0;
  Cardinal Module = 0;
  auto operator<=>(const TypeCleParIdRessourceEtModule&) const = default;
};

class TTableTraductions : public TObject {
  QL_CLASS(TTableTraductions, TObject)

 public:
  // False when the name exists already (case ignored).
  bool CreerTraduction(const String& ACle, Integer AIdRessource, Cardinal AModule,
                       const String& AValeur);
  void ModifierTraduction(TTraduction* AArticleTraduction, Integer AIdRessource, Cardinal AModule);
  TTraduction* ChercherTraduction(const String& ACle) const;
  TTraduction* ChercherTraduction(Integer AIdRessource, Cardinal AModule) const;
  Integer NombreArticles() const { return static_cast<Integer>(FDictParCle.size()); }
  // Every entry, for rewriting texts in place.
  template <typename F>
  void PourChaque(F&& f) {
    for (auto& [cle, t] : FDictParCle) f(*t);
  }

 private:
  std::map<String, std::unique_ptr<TTraduction>> FDictParCle;
  std::map<TypeCleParIdRessourceEtModule, TTraduction*> FDictParIdRessource;
};

}  // namespace ql
