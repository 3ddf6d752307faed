// The application information of this edition, its labels, the workspace groups, the displayed
// file names and the photo folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/display/ContexteMAJArborescence.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/LocalisationPersistancePhoto.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"

namespace ql {
namespace InformationApplicationTests {

IPtr<IInformationApplicationVD> Edition() {
  return IPtr<IInformationApplicationVD>(Construire<TInformationApplicationVD>(
      u"Quillary", TypeInfoBaseTypeApplication::IBTA_Quillary, u"Quillary", u"MONOPOSTE"));
}

TEST(InformationApplication, ChampsDeLEdition) {
  const auto i = Edition();
  EXPECT_EQ(i->GetTypeApplication(), TypeInfoBaseTypeApplication::IBTA_Quillary);
  EXPECT_EQ(Type_Version::VersionEnTexte(i->GetVersion(), u".", 0), u"21.0.0.15");
  EXPECT_EQ(i->GetVersion().NomApplication, u"Quillary");
  EXPECT_EQ(i->GetNomApplication(), u"Quillary");
  EXPECT_EQ(i->GetTitreApplication(), u"Quillary");
  EXPECT_EQ(i->GetNomApplicationAvecAnnee(), u"Quillary 2011");
  EXPECT_EQ(i->GetAnnee(), u"2011");
  EXPECT_EQ(i->GetNomProduit(), u"VERDANE");
  EXPECT_EQ(i->GetEdition(), u"MONOPOSTE");
  EXPECT_EQ(i->GetCodeLangue(), u"fr");
  EXPECT_EQ(i->GetProduit(), TypeProduitOrvalis::PO_VERDANE);
  const IPtr<IInformationApplication> base(Construire<TInformationApplication>(u"X", GetVersionEdition()));
  EXPECT_EQ(base->GetTypeApplication(), TypeInfoBaseTypeApplication::IBTA_NonDefini);
}

TEST(InformationApplication, CodesDeLangue) {
  const Char* const attendus[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"an", u"ar", u"", u""};
  for (Integer n = 0; n < 10; ++n) EXPECT_EQ(InformationApplication::CodeLangue(n - (n == 9 ? 10 : 0)), attendus[n]) << n;
  InformationApplication::DefinirLecteurLangue([] { return 3; });
  EXPECT_EQ(Edition()->GetCodeLangue(), u"ch");
  InformationApplication::DefinirLecteurLangue(nullptr);
}

TEST(InformationApplication, LibellesDeProduit) {
  const auto i = Edition();
  const TypeVersion v = GetVersionEdition();
  struct Cas {
    bool blanc;
    bool balise;
    Integer nombre;
    const Char* attendu;
  };
  for (const Cas& c : {Cas{false, false, 0, u"Quillary"}, Cas{false, false, 1, u"Quillary 2011"},
                       Cas{false, false, 4, u"Quillary 2011 - 0.0.15"}, Cas{false, false, 2, u"Quillary 2011 - 0"},
                       Cas{true, false, 0, u"Quillary "}, Cas{false, true, 0, u"Quillary VS "},
                       Cas{true, true, 1, u"Quillary  VS  2011"}}) {
    String t;
    i->LibelleProduit(v, c.blanc, t, c.balise, c.nombre);
    EXPECT_EQ(t, c.attendu) << c.nombre << c.blanc << c.balise;
  }
  String t;
  i->LibelleProduit(Type_Version::FabriqueVersion({8, 1, 2}, u"Quillary"), false, t, false, 3);
  EXPECT_EQ(t, u"Quillary 8.1.2");
  i->LibelleProduit(Type_Version::FabriqueVersion({8, 1, 2}, u"Quillary"), false, t, false, 0);
  EXPECT_EQ(t, u"Quillary 8");
  i->LibelleProduitCourant(0, false, true, t);
  EXPECT_EQ(t, u"Quillary ");
  i->LibelleVersion(v, 4, t, u"ignoré");
  EXPECT_EQ(t, u"Quillary 2011 - 0.0.15");
  i->AnneeVersion(v, t);
  EXPECT_EQ(t, u"2011");
  i->AnneeVersion(Type_Version::FabriqueVersion({20}, u""), t);
  EXPECT_EQ(t, u"2018");

  // The base class's label: name, extra text, numbers.
  const IPtr<IInformationApplication> base(Construire<TInformationApplication>(u"X", v));
  base->LibelleVersion(v, 3, t, u"VS");
  EXPECT_EQ(t, u"Quillary VS 21.0.0");
  base->LibelleVersion(v, 2, t, u"");
  EXPECT_EQ(t, u"Quillary 21.0");
  base->LibelleVersion(Type_Version::FabriqueVersion({1}, u""), 2, t, u"");
  EXPECT_TRUE(t.empty());
}

TEST(InformationApplication, EnregistreeSousDeuxInterfaces) {
  const auto i = Edition();
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationVD::IID},
                                                     static_cast<IInformationApplication*>(i.get()));
  EXPECT_EQ(InformationApplication::GetInformationApplication()->GetEdition(), u"MONOPOSTE");
  EXPECT_TRUE(InformationApplication::GetInformationApplicationVD());
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_FALSE(InformationApplication::GetInformationApplicationVD());
}

TEST(GroupesDeTravailQuillary, CinqGroupesEtGenreCourant) {
  TGroupesDeTravailQuillary* racine = Construire<TGroupesDeTravailQuillary>(nullptr);
  racine->Init();
  ASSERT_EQ(racine->Nombre(), 5);
  const Char* const ids[] = {u"DONNEES", u"NOTES", u"BULLETINS", u"RESULTATS", u"CONSEILDECLASSE"};
  for (Integer n = 0; n < 5; ++n) EXPECT_EQ(racine->Items(n)->Identifiant(), ids[n]);
  GroupesDeTravailQuillary::DefinirGenreGroupeCourant(0);
  racine->Items(3)->Activer(false, false);
  EXPECT_EQ(GroupesDeTravailQuillary::GenreGroupeCourant(), 0);
  racine->Items(3)->Activer(false, true);
  EXPECT_EQ(GroupesDeTravailQuillary::GenreGroupeCourant(), 3);
  TObject::Free(racine);
  GroupesDeTravailQuillary::DefinirGenreGroupeCourant(0);
}

// Each workspace named, greyed without a base and enabled with one; the council's only in
// council mode.
TEST(GroupesDeTravailQuillary, LibellesEtEtats) {
  TGroupesDeTravailQuillary* racine = Construire<TGroupesDeTravailQuillary>(nullptr);
  racine->Init();
  const struct {
    const Char* Libelle;
    const Char* Court;
  } attendus[] = {{u"Ressources", u"Rsc."}, {u"Notes", u"Not."}, {u"Bulletins", u"Bul."},
                  {u"Résultats", u"Res."}, {u"Conseil De Classe", u"Conseil De Classe"}};
  for (Integer n = 0; n < 5; ++n) {
    EXPECT_EQ(racine->Items(n)->Libelle, attendus[n].Libelle);
    EXPECT_EQ(racine->Items(n)->LibelleCourt, attendus[n].Court);
    EXPECT_FALSE(racine->Items(n)->Actif);  // before any refresh, as without a base
  }
  const auto etats = [&](bool ABase) {
    TContexteMAJArborescence contexte(ABase);
    TypeChangementsUpdateCollectionAffichage changements;
    static_cast<TCollectionAffichage*>(racine)->Update(&contexte, changements);
    std::vector<std::pair<bool, bool>> r;
    for (Integer n = 0; n < 5; ++n) r.emplace_back(racine->Items(n)->Visible, racine->Items(n)->Actif);
    return r;
  };
  using E = std::vector<std::pair<bool, bool>>;
  EXPECT_EQ(etats(false), (E{{true, false}, {true, false}, {true, false}, {true, false}, {false, false}}));
  EXPECT_EQ(etats(true), (E{{true, true}, {true, true}, {true, true}, {true, true}, {false, false}}));
  GroupesDeTravailQuillary::DefinirModeConseilDeClasse(true);
  EXPECT_EQ(etats(true).back(), std::make_pair(true, true));
  EXPECT_EQ(etats(false).back(), std::make_pair(true, false));
  GroupesDeTravailQuillary::DefinirModeConseilDeClasse(false);
  TObject::Free(racine);
}

TEST(GroupesDeTravailQuillary, NomDeFichierAffiche) {
  struct Cas {
    const Char* fichier;
    const Char* attendu;
  };
  for (const Cas& c : {Cas{u"/b/Classe4B - 2011.vqx", u"Classe4B.vqx"}, Cas{u"/b/A - B - C.VQX", u"A - B.vqx"},
                       Cas{u"/b/ - 2011.vqx", u" - 2011.vqx"}, Cas{u"/b/Classe4B.vqx", u"Classe4B.vqx"},
                       Cas{u"/b/Lycee - 2011.ver", u"Lycee - 2011.ver"}})
    EXPECT_EQ(GroupesDeTravailQuillary::NomFichierAffiche(c.fichier), c.attendu) << StringToUtf8(c.fichier);
}

TEST(LocalisationPersistancePhoto, DossiersDesPhotos) {
  const IPtr<ILocalisationPersistancePhoto> l(Construire<TLocalisationPersistancePhoto>());
  const String racine = Utf8ToString(::testing::TempDir()) + u"photos";
  std::filesystem::remove_all(CheminSysteme(racine));
  l->SetRacine(racine);
  String d;
  l->GetRepertoire(false, d);
  EXPECT_EQ(d, racine);
  l->GetRepertoire(true, d);
  EXPECT_EQ(d, racine + u"/PHOTO");
  TypeEntitePhoto e;
  e.Numero = 12;
  l->GetRepertoireEntite(e, d);
  EXPECT_EQ(d, racine + u"/PHOTO/12");
  const Char* const genres[] = {u"ELEVES", u"ENSEIGNANTS", u"PERSONNEL"};
  for (Integer g = 0; g < 3; ++g) {
    l->GetRepertoireEntiteGenre(e, g, d);
    EXPECT_EQ(d, racine + u"/PHOTO/12/" + genres[g]);
  }
  EXPECT_FALSE(l->RepertoireEntiteExiste(e));
  ForceDirectories(racine + u"/PHOTO/12");
  EXPECT_TRUE(l->RepertoireEntiteExiste(e));
  // An open base that is not there has no number: 0.
  e.DesigneBaseOuverte = true;
  e.Base = 7;
  l->GetRepertoireEntite(e, d);
  EXPECT_EQ(d, racine + u"/PHOTO/0");
  std::filesystem::remove_all(CheminSysteme(racine));
}

}  // namespace InformationApplicationTests
}  // namespace ql
