#include "app/infra/TableTraductions.h"

namespace ql {

bool TTableTraductions::CreerTraduction(const String& ACle, Integer AIdRessource, Cardinal AModule,
                                        const String& AValeur) {
  const String cle = LowerCase(ACle);
  if (FDictParCle.count(cle)) return false;
  auto t = std::make_unique<TTraduction>();
  t->FCle = ACle;
  t->FIdRessource = AIdRessource;
  t->FModule = AModule;
  t->FValeur = AValeur;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = t.get();
  FDictParCle[cle] = std::move(t);
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* AArticleTraduction, Integer AIdRessource,
                                           Cardinal AModule) {
  if (!AArticleTraduction) return;
  if (AArticleTraduction->FIdRessource != 0 || AArticleTraduction->FModule != 0)
    FDictParIdRessource.erase({AArticleTraduction->FIdRessource, AArticleTraduction->FModule});
  AArticleTraduction->FIdRessource = AIdRessource;
  AArticleTraduction->FModule = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = AArticleTraduction;
}

TTraduction* TTableTraductions::ChercherTraduction(const String& ACle) const {
  const auto it = FDictParCle.find(LowerCase(ACle));
  return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(Integer AIdRessource, Cardinal AModule) const {
  const auto it = FDictParIdRessource.find({AIdRessource, AModule});
  return it == FDictParIdRessource.end() ? nullptr : it->second;
}

}  // namespace ql
