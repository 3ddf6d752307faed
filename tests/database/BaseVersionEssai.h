// A base object that only tells its blocks its product code and the data version of its file,
// for reading the layouts older bases stored.
#pragma once

#include <vector>

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "foundation/core/Type_Version.h"

namespace ql::essai_jeux {

class TBaseVersionEssai : public TNetBase, public virtual INetBaseParametres {
  QL_CLASS(TBaseVersionEssai, TNetBase)

 public:
  TBaseVersionEssai(Integer code, const std::vector<Byte>& version) : TNetBase(0), Code(code) {
    SetVersionFichier(Type_Version::FabriqueVersion(version, u""));
  }
  TNetParametresBase* GetNetParametres(const String&) override { return nullptr; }
  IRecepteurParametresAnciens* GetRecepteurParametresAnciens() override { return nullptr; }
  Integer GetCodeProduit() override { return Code; }
  void DonnerVersionBase(const TypeVersion&) override {}
  void ApresLectureParametres() override {}
  Integer Code;
};

}  // namespace ql::essai_jeux
