// A base object that only tells its blocks its product code and the data version of its file,
// for reading the layouts older bases stored.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/I_NetBaseQuillary.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/tables/BaseXi.h"
#include "foundation/core/Type_Version.h"

namespace ql::essai_jeux {

class TBaseVersionEssai : public TNetBase, public virtual INetBaseParametres {
  QL_CLASS(TBaseVersionEssai, TNetBase)

 public:
  // `tables`: the tables object whose sets the blocks reach (not owned, may be nil).
  TBaseVersionEssai(Integer code, const std::vector<Byte>& version, TBaseXi* tables = nullptr,
                    Cardinal options = 0)
      : TNetBase(0, nullptr, nullptr, nullptr, nullptr, nullptr, options, tables), Code(code) {
    SetVersionFichier(Type_Version::FabriqueVersion(version, u""));
  }
  TNetParametresBase* GetNetParametres(const String&) override { return nullptr; }
  IRecepteurParametresAnciens* GetRecepteurParametresAnciens() override { return nullptr; }
  Integer GetCodeProduit() override { return Code; }
  void DonnerVersionBase(const TypeVersion&) override {}
  void ApresLectureParametres() override {}
  Integer Code;
};

// The same base as one of this edition's.
class TBaseVersionQuillaryEssai : public TBaseVersionEssai, public virtual INetBaseQuillary {
  QL_CLASS(TBaseVersionQuillaryEssai, TBaseVersionEssai)

 public:
  using TBaseVersionEssai::TBaseVersionEssai;
  void EnregistrerParametresQuillary() override {}
  TNetParametresQuillary* GetNetParametresQuillary() override { return nullptr; }
};

// Tables object that holds only parameter sets, made by `creer` and reset to their defaults.
class TTablesJeuxEssai : public TBaseXi {
  QL_CLASS(TTablesJeuxEssai, TBaseXi)

 public:
  explicit TTablesJeuxEssai(std::function<std::vector<TParametresBase*>()> creer)
      : TBaseXi(0), FCreer(std::move(creer)) {}
  void CreerParametres() override {
    for (TParametresBase* jeu : FCreer()) {
      AjouterParametres(jeu);
      jeu->InitialiserParDefaut();
    }
  }
  void CreerTables() override {}
  template <typename T>
  T* Jeu() {
    for (Integer i = 0; i < NombreParametres(); ++i)
      if (auto* j = dynamic_cast<T*>(GetParametresParIndice(i))) return j;
    return nullptr;
  }

 private:
  std::function<std::vector<TParametresBase*>()> FCreer;
};

}  // namespace ql::essai_jeux
