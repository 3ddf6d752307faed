#include "engine/versions/VerImplNetBaseQuillary.h"

#include <gtest/gtest.h>

#include "engine/base/NetParametresKel_Quillary.h"
#include "platform/rtl/Exception.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;

namespace VerImplNetBaseQuillaryTests {
using namespace ql::essai_parametres;

TEST(VerImplNetBaseQuillary, EachDeclarationRegistersANewBlockAndTheHookAnswersTheLast) {
  Possede<TBaseEssaiQuillary> base(Construire<TBaseEssaiQuillary>());
  base->VersionProgramme = Type_Version::FabriqueVersion({20, 1}, u"");
  base->SetVersionDonnees(Type_Version::FabriqueVersion({20, 1}, u""), true);
  for (int fois = 0; fois < 2; ++fois) {
    if (fois) base->ReinitialiserDonnees();
    TNetParametresQuillary* bloc = base->GetNetParametresQuillary();
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->GetNom(), u"QUILLARY");
    EXPECT_EQ(bloc->GetNetBase(), base.get());
    // The block belongs to the base's current "PARAMBASE" unit.
    EXPECT_EQ(base->Donnee->GetDictionnaire().GetParametre(u"QUILLARY"), bloc);
    EXPECT_EQ(base->Donnee->GetDictionnaire().Nombre(), 1);
  }
  // A second block in the same unit is the dictionary's duplicate: the kept block stays.
  TNetParametresQuillary* garde = base->GetNetParametresQuillary();
  EXPECT_THROW(base->EnregistrerParametresQuillary(), EListError);
  EXPECT_EQ(base->GetNetParametresQuillary(), garde);

  // The unit gone, the hook no longer answers its block; without a unit nothing is made.
  base->ViderDonnees();
  EXPECT_EQ(base->GetNetParametresQuillary(), nullptr);
  base->EnregistrerParametresQuillary();
  EXPECT_EQ(base->GetNetParametresQuillary(), nullptr);
}

}  // namespace VerImplNetBaseQuillaryTests
