#include "foundation/serialization/ProprietesPubliees.h"

#include <gtest/gtest.h>

#include "foundation/core/I_Resultat.h"

using namespace ql;

namespace {

class TEssaiCible : public TObject {
  QL_CLASS(TEssaiCible, TObject)
};

class TEssaiSansProprietes : public TObject {
  QL_CLASS(TEssaiSansProprietes, TObject)
};

class TEssaiTrous : public TObject {
  QL_CLASS(TEssaiTrous, TObject)
  QL_PROPRIETES_PUBLIEES(TEssaiTrous, QL_PROPRIETE_INDEX(Premier, Cardinal, 0),
                         QL_PROPRIETE_INDEX(Second, String, 2),
                         QL_PROPRIETE_INDEX(Troisieme, bool, 5))
};

class TEssaiRecul : public TObject {
  QL_CLASS(TEssaiRecul, TObject)
  QL_PROPRIETES_PUBLIEES(TEssaiRecul, QL_PROPRIETE_INDEX(Haut, Integer, 3),
                         QL_PROPRIETE_INDEX(Bas, Integer, 1), QL_PROPRIETE(Libre, Integer))
};

class TEssaiParent : public TObject {
  QL_CLASS(TEssaiParent, TObject)
  QL_PROPRIETES_PUBLIEES(TEssaiParent, QL_PROPRIETE(Nom, String),
                         QL_PROPRIETE(Cible, TEssaiCible*))
};

class TEssaiEnfant : public TEssaiParent {
  QL_CLASS(TEssaiEnfant, TEssaiParent)
  QL_PROPRIETES_PUBLIEES(TEssaiEnfant, QL_PROPRIETE(Resultat, IPtr<IResultat>),
                         QL_PROPRIETE_NON_STOCKEE(Calcul, Double),
                         QL_PROPRIETE_NON_STOCKEE(Nom, String))
};

// A descendant description class, chosen through the list's element class.
class TEssaiDescription : public TProprietePubliee {
  QL_PROPRIETE_PUBLIEE(TEssaiDescription, TProprietePubliee)

 public:
  using TProprietePubliee::TProprietePubliee;
  String TracerDetails(bool, TCustomTraceur* traceur) override {
    return traceur->TracerChaine(u"detail");
  }
};

void VerifierVide(TProprietePubliee* p, TClass classe) {
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetClasseParente(), classe);
  EXPECT_EQ(p->GetLibelle(), u"");
  EXPECT_EQ(p->GetNomDuType(), u"");
  EXPECT_EQ(p->GetType(), TTypeKind::tkUnknown);
  EXPECT_EQ(p->GetClasse(), TObject::ClassInfo());
  EXPECT_FALSE(p->GetStockee());
}

}  // namespace

TEST(ProprietesPublieesTest, IndexesLeaveGapsFilledWithEmptyDescriptions) {
  TListeProprietesPubliees liste(TEssaiTrous::ClassInfo(), nullptr);
  ASSERT_EQ(liste.Count(), 6);
  EXPECT_EQ(liste.Items(0)->GetLibelle(), u"Premier");
  EXPECT_EQ(liste.Items(0)->GetNomDuType(), u"CARDINAL");
  EXPECT_EQ(liste.Items(0)->GetType(), TTypeKind::tkInteger);
  EXPECT_EQ(liste.Items(2)->GetLibelle(), u"Second");
  EXPECT_EQ(liste.Items(2)->GetNomDuType(), u"STRING");
  EXPECT_EQ(liste.Items(2)->GetType(), TTypeKind::tkUString);
  EXPECT_EQ(liste.Items(5)->GetLibelle(), u"Troisieme");
  EXPECT_EQ(liste.Items(5)->GetNomDuType(), u"BOOLEAN");
  EXPECT_EQ(liste.Items(5)->GetType(), TTypeKind::tkEnumeration);
  EXPECT_TRUE(liste.Items(5)->GetStockee());
  for (Integer i : {1, 3, 4}) VerifierVide(liste.Items(i), TEssaiTrous::ClassInfo());
  EXPECT_EQ(liste.Items(0)->ClassType(), TProprietePubliee::ClassInfo());
}

TEST(ProprietesPublieesTest, LowerIndexTakesTheNextPosition) {
  TListeProprietesPubliees liste(TEssaiRecul::ClassInfo(), nullptr);
  ASSERT_EQ(liste.Count(), 6);
  for (Integer i : {0, 1, 2}) VerifierVide(liste.Items(i), TEssaiRecul::ClassInfo());
  EXPECT_EQ(liste.Items(3)->GetLibelle(), u"Haut");
  EXPECT_EQ(liste.Items(4)->GetLibelle(), u"Bas");
  // No declared index: the lowest index, so simply the next position.
  EXPECT_EQ(liste.Items(5)->GetLibelle(), u"Libre");
}

TEST(ProprietesPublieesTest, InheritedPropertiesComeFirstAndKindsAreDescribed) {
  TListeProprietesPubliees liste(TEssaiEnfant::ClassInfo(), nullptr);
  // "Nom" published again by the descendant keeps its first place, with the new description.
  ASSERT_EQ(liste.Count(), 4);
  TProprietePubliee* nom = liste.Items(0);
  EXPECT_EQ(nom->GetLibelle(), u"Nom");
  EXPECT_EQ(nom->GetClasseParente(), TEssaiEnfant::ClassInfo());
  EXPECT_FALSE(nom->GetStockee());
  TProprietePubliee* cible = liste.Items(1);
  EXPECT_EQ(cible->GetLibelle(), u"Cible");
  EXPECT_EQ(cible->GetType(), TTypeKind::tkClass);
  EXPECT_EQ(cible->GetNomDuType(), u"TESSAICIBLE");
  EXPECT_EQ(cible->GetClasse(), TEssaiCible::ClassInfo());
  TProprietePubliee* resultat = liste.Items(2);
  EXPECT_EQ(resultat->GetType(), TTypeKind::tkInterface);
  EXPECT_EQ(resultat->GetNomDuType(), u"IINTERFACE");
  EXPECT_EQ(resultat->GetClasse(), TObject::ClassInfo());
  TProprietePubliee* calcul = liste.Items(3);
  EXPECT_EQ(calcul->GetLibelle(), u"Calcul");
  EXPECT_EQ(calcul->GetNomDuType(), u"DOUBLE");
  EXPECT_EQ(calcul->GetType(), TTypeKind::tkFloat);
  EXPECT_FALSE(calcul->GetStockee());

  TListeProprietesPubliees parent(TEssaiParent::ClassInfo(), nullptr);
  ASSERT_EQ(parent.Count(), 2);
  EXPECT_EQ(parent.Items(1)->GetLibelle(), u"Cible");
  EXPECT_TRUE(parent.Items(0)->GetStockee());
}

TEST(ProprietesPublieesTest, NoPropertiesOrNoClassGiveAnEmptyList) {
  TListeProprietesPubliees sans(TEssaiSansProprietes::ClassInfo(), nullptr);
  EXPECT_EQ(sans.Count(), 0);
  TListeProprietesPubliees nulle(nullptr, nullptr);
  EXPECT_EQ(nulle.Count(), 0);
  EXPECT_EQ(nulle.GetClasseElements(), TProprietePubliee::ClasseProprietePubliee());
  EXPECT_EQ(nulle.AjouterProprieteVide(), 0);
  EXPECT_EQ(nulle.AjouterProprieteVide(), 1);
  VerifierVide(nulle.Items(1), nullptr);
}

TEST(ProprietesPublieesTest, ElementClassCreatesTheDescriptions) {
  TListeProprietesPubliees liste(TEssaiTrous::ClassInfo(),
                                 TEssaiDescription::ClasseProprietePubliee());
  ASSERT_EQ(liste.Count(), 6);
  for (Integer i = 0; i < 6; ++i)
    EXPECT_EQ(liste.Items(i)->ClassType(), TEssaiDescription::ClassInfo()) << i;
  TCustomTraceur traceur;
  EXPECT_EQ(liste.Items(0)->Tracer(false, &traceur),
            u"TEssaiDescription\r\n"
            u"  Libelle = Premier\r\n"
            u"  NomDuType = CARDINAL\r\n"
            u"  Type = tkInteger\r\n"
            u"  detail\r\n");
}

TEST(ProprietesPublieesTest, TraceGivesAttributesAndClassForClassKind) {
  TListeProprietesPubliees liste(TEssaiParent::ClassInfo(), nullptr);
  TCustomTraceur traceur;
  TProprietePubliee* cible = liste.Items(1);
  EXPECT_EQ(cible->TracerValeur(&traceur),
            u"Libelle = Cible\r\nNomDuType = TESSAICIBLE\r\nType = tkClass\r\n"
            u"Classe = TEssaiCible\r\n");
  EXPECT_EQ(cible->Tracer(true, &traceur),
            u"TProprietePubliee\r\n"
            u"  Libelle = Cible\r\n"
            u"  NomDuType = TESSAICIBLE\r\n"
            u"  Type = tkClass\r\n"
            u"  Classe = TEssaiCible\r\n");
  EXPECT_EQ(cible->TracerDetails(true, &traceur), u"");

  // Through ITracable, and silent once tracing is off.
  IPtr<ITracable> tracable;
  ASSERT_TRUE(Supports<ITracable>(static_cast<IInterface*>(cible), tracable));
  EXPECT_EQ(tracable->TracerAttributs(&traceur), cible->TracerValeur(&traceur));
  tracable->SetTracable(false);
  EXPECT_FALSE(cible->GetTracable());
  EXPECT_EQ(cible->Tracer(false, &traceur), u"");
  EXPECT_EQ(cible->TracerValeur(&traceur), u"");
  EXPECT_EQ(ProprietesPubliees::TracerTexte(cible), u"");
  tracable = nullptr;
}

TEST(ProprietesPublieesTest, NullDescriptionTracesAsNull) {
  EXPECT_EQ(ProprietesPubliees::TracerTexte(nullptr), u"NULL");
}

TEST(ProprietesPublieesTest, ExplicitConstructionUpperCasesTheTypeName) {
  Possede<TProprietePubliee> p(TProprietePubliee::ClasseProprietePubliee()->Creer(
      TEssaiParent::ClassInfo(), u"Valeur", u"TypeDuree", TTypeKind::tkFloat, nullptr, true));
  EXPECT_EQ(p->GetNomDuType(), u"TYPEDUREE");
  EXPECT_EQ(p->GetLibelle(), u"Valeur");
  EXPECT_EQ(p->GetClasse(), TObject::ClassInfo());
  EXPECT_TRUE(p->GetStockee());
  EXPECT_EQ(ProprietesPubliees::Propres(TEssaiParent::ClassInfo()).size(), 2u);
  EXPECT_TRUE(ProprietesPubliees::Propres(TEssaiSansProprietes::ClassInfo()).empty());
}
