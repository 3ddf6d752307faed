#include "engine/base/NetBase.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/rtl/Exception.h"

namespace NetBaseConstructionTests {

using namespace ql;

namespace {

Integer GFichiersVivants = 0;

// A main file whose path is refused: the base's constructor fails once the file is added.
class TFichierCheminRefuse : public TNetFichierParametres {
  QL_CLASS(TFichierCheminRefuse, TNetFichierParametres)

 public:
  TFichierCheminRefuse(TNetBase* base, String extension, TClasseFormatter classeFormatter)
      : TNetFichierParametres(base, std::move(extension), classeFormatter) {
    ++GFichiersVivants;
  }
  ~TFichierCheminRefuse() override { --GFichiersVivants; }
  void SetChemin(const String&, bool, IPtr<IErreur>&) override {
    throw EInOutError(u"chemin refusé");
  }
};

}  // namespace

TEST(NetBase, AFailedConstructionFreesTheMainFileItAdded) {
  GFichiersVivants = 0;
  EXPECT_THROW(Construire<TNetBase>(0, nullptr, ClasseNetFichier<TFichierCheminRefuse>()),
               EInOutError);
  EXPECT_EQ(GFichiersVivants, 0);
}

}  // namespace NetBaseConstructionTests
