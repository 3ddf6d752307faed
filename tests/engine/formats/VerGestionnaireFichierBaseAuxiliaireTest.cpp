#include "engine/formats/VerGestionnaireFichierBaseAuxiliaire.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/NetBase.h"

using namespace ql;

namespace {

// Notes every update a file manager runs after a loading.
template <typename TGestionnaire>
class TGestionnaireNotant : public TGestionnaire {
 public:
  TGestionnaireNotant() : TGestionnaire(false) {}
  std::vector<TNetBase*> MisesAJour;

 protected:
  void MAJApresChargementDeBase(TNetBase* base) override { MisesAJour.push_back(base); }
};

template <typename TGestionnaire>
std::vector<TNetBase*> MisesAJourApresChargements(TNetBase* base) {
  const auto gestionnaire = CreerPossede<TGestionnaireNotant<TGestionnaire>>();
  gestionnaire->ApresLectureBase(base);
  gestionnaire->ApresCreationBase(base);
  return gestionnaire->MisesAJour;
}

}  // namespace

TEST(GestionnaireFichier, AfterLoadHooks) {
  const auto base = CreerPossede<TNetBase>(1);
  EXPECT_EQ(MisesAJourApresChargements<TGestionnaireFichier>(base.get()),
            (std::vector<TNetBase*>{base.get(), base.get()}));
  // The manager of a secondary base leaves everything as it is.
  EXPECT_TRUE(MisesAJourApresChargements<TGestionnaireFichierBaseAuxiliaire>(base.get()).empty());
}
