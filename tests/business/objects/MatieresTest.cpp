// The subject rules: finders and labels, extraction flags, walks and counts, meta-subject labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/objects/VerMatiere.h"
#include "business/wrappers/TraitementsKel_Matiere.h"
#include "database/services/ServiceKel_Matiere.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace MatieresTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerMatiere;

// The subject service: creates and renames in the table, notes the calls, raises on demand.
class TMatieresEssai : public TObjetInterfacable, public virtual IServiceMatiere {
 public:
  explicit TMatieresEssai(TXiMatiere* ATable) : TObjetInterfacable(true), Table(ATable) {}
  void Creer(const String& L, const String& C, Cardinal M, Integer Couleur, bool, bool, Cardinal& ANumeroCree) override {
    Noter("Creer " + StringToUtf8(L) + " " + StringToUtf8(C) + " " + std::to_string(Couleur));
    ANumeroCree = BaseCouranteEssai::Creer<TypeMatiere>(Table, [&](TypeMatiere& m) {
      m.Libelle = L;
      m.Code = C;
      m.NumeroMetaMatiere = M;
    });
  }
  void ModifierCode(Cardinal N, const String& V) override { Noter("ModifierCode " + std::to_string(N) + " " + StringToUtf8(V)); }
  void ModifierLibelle(Cardinal N, const String& V) override {
    Noter("ModifierLibelle " + std::to_string(N) + " " + StringToUtf8(V));
  }
  void ModifierLibelleLong(Cardinal N, const String&) override { Noter("ModifierLibelleLong " + std::to_string(N)); }
  void ModifierMetaMatiere(Cardinal N, Cardinal) override { Noter("ModifierMetaMatiere " + std::to_string(N)); }
  IPtr<IResultat> ModifierMetaMatiereTableau(TTableau A, Cardinal, TOption O) override {
    Noter("ModifierMetaMatiereTableau " + std::to_string(A.size()) + " option " + std::to_string(int(O)));
    return {};
  }
  void AffecterMetaMatiereParDefaut(Cardinal N, Integer) override { Noter("AffecterMetaMatiereParDefaut " + std::to_string(N)); }
  void ModifierEstSpecialite(Cardinal N, bool) override { Noter("ModifierEstSpecialite " + std::to_string(N)); }
  void ModifierEstLVE(Cardinal N, bool) override { Noter("ModifierEstLVE " + std::to_string(N)); }
  IPtr<IResultat> SupprimerTableau(TTableau A, TOption O) override {
    Noter("SupprimerTableau " + std::to_string(A.size()) + " option " + std::to_string(int(O)));
    return {};
  }
  TXiMatiere* Table;
  std::vector<std::string> Appels;
  bool Lever = false;

 private:
  void Noter(const std::string& A) {
    Appels.push_back(A);
    if (Lever) throw Exception(u"refusé");
  }
};

class Matieres : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = IPtr<TMatieresEssai>(Construire<TMatieresEssai>(B.Base->XiMatiere));
    B.Recenser<IServiceMatiere>(static_cast<IServiceMatiere*>(Service.get()));
    Meta = BaseCouranteEssai::Creer<TypeMetaMatiere>(B.Base->XiMetaMatiere, [](TypeMetaMatiere& m) {
      m.Libelle = u"Sciences";
      m.LibelleLong = u"Sciences et techniques";
      m.CouleurMeta = 0x00123456;
    });
    Maths = Matiere(u"MATHS", u"Mathématiques", Meta);
    Physique = Matiere(u"PC", u"Physique", Meta);
    Latin = Matiere(u"", u"LATIN", 0);
    const Cardinal classe = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
    BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.NumeroMatiere = Maths;
      s.NumeroClasse = classe;
    });
  }
  Cardinal Matiere(const String& ACode, const String& ALibelle, Cardinal AMeta) {
    return BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  bool Extraite(Cardinal ANumero) { return bool(OutilsTables::Champ(*B.Base->XiMatiere, ANumero, &TypeMatiere::EstExtraite)); }
  static bool Noter(void* AData) {
    auto& v = *static_cast<std::pair<TXiMatiere*, std::vector<Cardinal>>*>(AData);
    v.second.push_back(Parcours::NumeroCourant(v.first));
    return false;
  }

  BaseCouranteEssai B;
  IPtr<TMatieresEssai> Service;
  Cardinal Meta = 0, Maths = 0, Physique = 0, Latin = 0;
};

TEST_F(Matieres, RecherchesEtLibelles) {
  EXPECT_EQ(TMatiere::GetArticleNumero(u"Mathématiques", u"MATHS"), Maths);
  EXPECT_TRUE(TMatiere::Existe(u"Physique", u"PC"));
  EXPECT_EQ(TMatiere::GetArticleNumero(u"Physique", u"SVT"), 0u);
  EXPECT_EQ(TMatiere::GetArticleNumero(7, u"Physique", u"PC"), 0u);  // no base at that number
  EXPECT_EQ(StringToUtf8(TMatiere::StrLibelle(Physique)), "Physique");
  EXPECT_EQ(TMatiere::StrLibelle(999), u"");
  EXPECT_EQ(StringToUtf8(V::StrLibelleDeLaMatiereNumero(Maths, true)), "MATHS - Mathématiques");
  EXPECT_EQ(StringToUtf8(V::StrLibelleDeLaMatiereNumero(Latin, true)), "LATIN");  // no code
  EXPECT_EQ(StringToUtf8(V::StrLibelleDeLaMatiereNumero(Maths, false)), "Mathématiques");
  EXPECT_EQ(V::StrLibelleDeLaMatiereNumero(999, true), u"");
  EXPECT_EQ(V::StrLibellesDesMatieres({}), u"");
  EXPECT_EQ(StringToUtf8(V::StrLibellesDesMatieres({Latin})), "LATIN");
  EXPECT_EQ(StringToUtf8(V::StrLibellesDesMatieres({Latin, Physique})), "LATIN, Physique");
  EXPECT_EQ(StringToUtf8(V::StrLibellesDesMatieres({Latin, Physique, Maths})), "...");
}

TEST_F(Matieres, MetaMatiereDUneMatiere) {
  EXPECT_EQ(V::CouleurMetaMatiereDeLaMatiere(Maths), 0x00123456);
  EXPECT_EQ(V::CouleurMetaMatiereDeLaMatiere(0), 0x00949494);
  EXPECT_EQ(V::CouleurMetaMatiereDeLaMatiere(Latin), 0x00949494);
  EXPECT_EQ(StringToUtf8(V::StrLibelleMetaMatiereDeLaMatiere(Physique)), "Sciences");
  EXPECT_EQ(V::StrLibelleMetaMatiereDeLaMatiere(Latin), u"");
  Parcours::Acceder(B.Base->XiMatiere, Maths);
  EXPECT_EQ(StringToUtf8(V::StrLibelleLongMetaMatiereDeLaMatiereCourante()), "Sciences et techniques");
  EXPECT_EQ(StringToUtf8(V::StrLibelleMatiereCourante()), "Mathématiques");
  EXPECT_EQ(V::CouleurMetaMatiereDeLaMatiereCourante(), 0x00123456);
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiMetaMatiere), Meta);  // left on the meta-subject
  EXPECT_EQ(V::NombreMatieresAvecMetaMatiere(), 2);
  std::pair<TXiMatiere*, std::vector<Cardinal>> vus{B.Base->XiMatiere, {}};
  const InstantaneCurseurs avant(*B.Base);
  V::ParcourirMatieresDeLaMetaMatiereCourante(&Noter, &vus);
  EXPECT_EQ(vus.second, (std::vector<Cardinal>{Maths, Physique}));
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(Matieres, ParcoursEtServices) {
  std::pair<TXiMatiere*, std::vector<Cardinal>> vus{B.Base->XiMatiere, {}};
  const InstantaneCurseurs avant(*B.Base);
  V::ParcourirMatieres(&Noter, &vus);
  EXPECT_EQ(vus.second, (std::vector<Cardinal>{Maths, Physique, Latin}));
  vus.second.clear();
  V::ParcourirMatieresAvecServices(&Noter, &vus);
  EXPECT_EQ(vus.second, std::vector<Cardinal>{Maths});
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(V::NombreMatieresAvecServices(), 1);
  TypeEnsembleCardinal avecServices;
  for (const Cardinal m : {Maths, Physique}) {
    Parcours::Acceder(B.Base->XiMatiere, m);
    V::AjouterMatiereCouranteSiAvecServices(&avecServices);
  }
  EXPECT_TRUE(avecServices.Contient(Maths));
  EXPECT_FALSE(avecServices.Contient(Physique));
  TypeMatiere m;
  B.Base->XiMatiere->Lire(Physique, m);
  EXPECT_TRUE(V::ChercherMatiereParIdent(m.Ident));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiMatiere), Physique);
  EXPECT_FALSE(V::ChercherMatiereParIdent(0));
}

TEST_F(Matieres, Extraction) {
  V::ExtraireToutesLesMatieres();
  EXPECT_EQ(V::NombreMatieresExtraites(), 3);
  V::ExtraireUniquementLesMatieres({Physique});
  EXPECT_EQ(V::NombreMatieresExtraites(), 1);
  EXPECT_TRUE(Extraite(Physique));
  V::ExtraireTableauMatieres({Maths, Latin}, true);
  V::RetirerMatieresDeLExtraction({Physique, Latin});
  EXPECT_TRUE(Extraite(Maths));
  EXPECT_FALSE(Extraite(Latin));
  EXPECT_FALSE(V::ExtraireMatiere(999, true));
  Parcours::Acceder(B.Base->XiMatiere, Latin);
  V::ExtraireMatiereCourante(true);
  EXPECT_TRUE(Extraite(Latin));
  V::AnnulerExtractionDesMatieres();
  EXPECT_EQ(V::NombreMatieresExtraites(), 0);
}

TEST_F(Matieres, LibellesEnMajuscules) {
  EXPECT_FALSE(V::LibellesMatieresMajoritairementEnMajuscules());  // one in capitals, two not
  Matiere(u"ALL", u"ALLEMAND", 0);
  EXPECT_TRUE(V::LibellesMatieresMajoritairementEnMajuscules());  // as many
}

TEST_F(Matieres, MatiereVieScolaireTrouveeOuCreee) {
  // Two labels of three not in capitals: created as "Vie Scolaire", marked extracted.
  const Cardinal cree = TMatiere::ChercherOuCreerMatiereVieScolaire();
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Service->Appels, std::vector<std::string>{"Creer Vie Scolaire VIESCOLAIRE 65535"});
  EXPECT_TRUE(Extraite(cree));
  Service->Appels.clear();
  EXPECT_EQ(TMatiere::ChercherOuCreerMatiereVieScolaire(), cree);  // found now
  EXPECT_TRUE(Service->Appels.empty());
  // Found whatever its case and spaces.
  B.Base->XiMatiere->Supprimer(cree);
  const Cardinal existante = Matiere(u"VS", u"  VIE SCOLAIRE ", 0);
  EXPECT_EQ(TMatiere::ChercherOuCreerMatiereVieScolaire(), existante);
  // A refused creation answers 0.
  B.Base->XiMatiere->Supprimer(existante);
  Service->Lever = true;
  EXPECT_EQ(TMatiere::ChercherOuCreerMatiereVieScolaire(), 0u);
}

TEST_F(Matieres, EnveloppesDuService) {
  namespace W = ql::TraitementsKel_Matiere;
  Parcours::Acceder(B.Base->XiMatiere, 0);
  EXPECT_TRUE(W::CreerMatiereEtAcceder(u"Histoire", u"HG", Meta, 0, false, false));
  const Cardinal cree = Parcours::NumeroCourant(B.Base->XiMatiere);
  EXPECT_EQ(StringToUtf8(TMatiere::StrLibelle(cree)), "Histoire");
  EXPECT_TRUE(Extraite(cree));
  EXPECT_TRUE(W::ModifierLibelleMatiereCourante(u"Histoire-géographie"));
  EXPECT_TRUE(W::SupprimerTableauMatieres({}));  // nothing called
  EXPECT_TRUE(W::ModifierMetaMatiereTableauMatieres({Maths, Latin}, Meta));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Creer Histoire HG 0",
                                                       "ModifierLibelle " + std::to_string(cree) + " Histoire-géographie",
                                                       "ModifierMetaMatiereTableau 2 option 1"}));
  Service->Lever = true;
  EXPECT_EQ(W::CreerMatiere(u"Arts", u"AP", 0, 0, false, false), 0u);
  EXPECT_FALSE(W::CreerMatiereEtAcceder(u"Arts", u"AP", 0, 0, false, false));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiMatiere), cree);
  EXPECT_FALSE(W::ModifierEstLVEMatiere(Latin, true));
}

}  // namespace MatieresTest
