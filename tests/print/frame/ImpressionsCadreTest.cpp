// The counters print and the created-services print over a real school base, on the recording
// printer, started by name through the print-definition service as the program does; and one
// counters print written to a PDF file by Qt's printer.
#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/services/InstanciateurBaseVer.h"
#include "engine/base/ListeNetBases.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/MessageBox.h"
#include "print/ImprimanteEnregistreuse.h"
#include "print/definitions/I_DefinitionImpressionKel.h"
#include "print/engine/ImpressionCible.h"
#include "print/frame/EcnInfosCreationService.h"
#include "print/frame/VerImpCompteur.h"
#include "print/frame/VerImpInfosCreationService.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"

namespace ImpressionsCadreTests {
using namespace ql;
using namespace ql::essais_impression;

struct BaseOuverte : ::testing::Test {
  TImpressionEnregistree impression;
  TBaseXiVer* base = nullptr;
  void SetUp() override {
    TListeNetBases& liste = ListeNetBases::ObtenirListeNetBases();
    const IPtr<IInstanciateurBase> instanciateur(Construire<TInstanciateurBaseVer>(false));
    ASSERT_NE(liste.GetNetBase(0, instanciateur.get()), nullptr);
    base = dynamic_cast<TBaseXiVer*>(liste.GetBaseXi(0));
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(ListeNetBases::BaseCourante(), 0);
  }
  void TearDown() override {
    EcnInfosCreationService::LibererListe();
    ListeNetBases::ObtenirListeNetBases().FreeNetBase(0);
  }
  static IPtr<IDefinitionImpression> Service() {
    return TSingletonDictionnaireExtensions::Extension<IDefinitionImpression>();
  }
  std::vector<TPageEnregistree>& Pages() { return impression.Imprimante->Documents.at(0).Pages; }
  // The texts of the row whose first cell is that text (same baseline), in order.
  // A text as written in its cell: whole, or cut with "." when too long.
  static const TTexteEnregistre* TrouverCoupe(const TPageEnregistree& page, StringView texte) {
    for (const auto& t : page.Textes)
      if (t.Texte == texte || (t.Texte.size() > 1 && t.Texte.back() == u'.' &&
                               texte.substr(0, t.Texte.size() - 1) == StringView(t.Texte).substr(0, t.Texte.size() - 1)))
        return &t;
    return nullptr;
  }
  static std::vector<String> Ligne(const TPageEnregistree& page, StringView premier) {
    std::vector<String> r;
    const TTexteEnregistre* t = TrouverCoupe(page, premier);
    if (!t) return r;
    for (const auto& u : page.Textes)
      if (std::abs(u.Position.y() - t->Position.y()) < 0.5) r.push_back(u.Texte);
    return r;
  }
};

TEST_F(BaseOuverte, LeServiceEstEnregistreSousLesDeuxInterfaces) {
  ASSERT_TRUE(Service());
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Extension<IDefinitionImpressionKel>());
  EXPECT_TRUE(MemeObjet(Service().get(), TSingletonDictionnaireExtensions::Extension<IDefinitionImpressionKel>().get()));
  EXPECT_FALSE(Service()->ImprimerSpecial(u"Inconnu", nullptr));
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
  // Keys of the print dialogs are declared; the same set comes back twice.
  TProprietes* p = Service()->GetProprietes(u"impListeEleve");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Service()->GetProprietes(u"IMPLISTEELEVE"), p);
  EXPECT_EQ(Service()->GetProprietes(u"ImpAucunePropriete"), nullptr);
  EXPECT_FALSE(Service()->DeclarerCle(u"impListeEleve"));
}

TEST_F(BaseOuverte, LesCompteursDeChaqueTable) {
  // Records with identifiers in one table, one without identifier index with a record.
  TypeMatiere m;
  m.Libelle = u"Mathématiques";
  base->XiMatiere->Creer(m);
  m = TypeMatiere();
  m.Libelle = u"Français";
  base->XiMatiere->Creer(m);
  TXiClientServeur_* sansIdent = nullptr;
  for (Integer i = 0; i < base->NombreTables() && !sansIdent; ++i)
    if (!base->GetTableParIndice(i)->IndexIdent()) sansIdent = base->GetTableParIndice(i);

  ASSERT_TRUE(Service()->ImprimerSpecial(u"ImpressionCompteur", nullptr));
  ASSERT_EQ(impression.Imprimante->Documents.size(), 1u);
  EXPECT_EQ(impression.Imprimante->Documents[0].Titre, u"Compteurs");
  // Every page has the header, in bold and underlined; no title band of the list.
  int lignes = 0;
  for (const auto& page : Pages()) {
    const auto* entete = page.Trouver(u"Valeur des compteurs");
    ASSERT_NE(entete, nullptr);
    EXPECT_TRUE(entete->Gras && entete->Souligne);
    for (Integer i = 0; i < base->NombreTables(); ++i) {
      const bool trouve = TrouverCoupe(page, base->GetTableParIndice(i)->ClassName()) != nullptr;
      lignes += trouve;
    }
  }
  EXPECT_EQ(lignes, base->NombreTables());
  // Each page's list block is painted white before its rows, across the content width (A4 at
  // 300 pixels per inch less 1 cm margins) and 10 pixels beyond.
  for (const auto& page : Pages()) {
    ASSERT_FALSE(page.Rectangles.empty());
    EXPECT_EQ(page.Rectangles.front().width(), 2244 + 10);
    EXPECT_LT(page.Rectangles.front().top(), page.Trouver(u"Valeur des compteurs")->Position.y());
  }
  for (Integer i = 0; i < base->NombreTables(); ++i) {
    bool trouve = false;
    for (const auto& page : Pages()) trouve = trouve || TrouverCoupe(page, base->GetTableParIndice(i)->ClassName());
    EXPECT_TRUE(trouve) << StringToUtf8(base->GetTableParIndice(i)->ClassName());
  }
  EXPECT_GE(Pages().size(), 2u);

  const TXiMatiere& matieres = *base->XiMatiere;
  const String nom = matieres.ClassName();
  std::vector<String> ligne;
  for (const auto& page : Pages())
    if (page.Trouver(nom)) ligne = Ligne(page, nom);
  const Cardinal plusGrand = std::max(matieres.IdentDepuisNumero(matieres.NombreArticles()),
                                      matieres.IdentDepuisNumero(matieres.NombreArticles() - 1));
  EXPECT_EQ(ligne, (std::vector<String>{nom, IntToStr(Int64(matieres.DernierIdent())), IntToStr(Int64(plusGrand)),
                                        IntToStr(matieres.NombreArticles())}));
  EXPECT_GE(matieres.DernierIdent(), 2u);
  ASSERT_NE(sansIdent, nullptr);
  {
    for (const auto& page : Pages())
      if (page.Trouver(sansIdent->ClassName())) {
        EXPECT_EQ(Ligne(page, sansIdent->ClassName()).at(2), u"0");
      }
  }
}

// One row more than the base has tables: the missing table shows "NC".
class TImprimableCompteurPlusUn : public VerImpCompteur::TImprimable {
 public:
  using VerImpCompteur::TImprimable::TImprimable;
  Integer NombreLignes() const override { return VerImpCompteur::TImprimable::NombreLignes() + 1; }
};

TEST_F(BaseOuverte, UnePositionSansTableAfficheNC) {
  const Possede<TRapport> rapport(Construire<TRapport>());
  auto* imprimable = Construire<TImprimableCompteurPlusUn>(rapport.get());
  imprimable->OptionsListe().FAvecTitre = false;
  const Possede<TCibleRapportImprimante> cible(Construire<TCibleRapportImprimante>(rapport.get()));
  rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
  ASSERT_TRUE(rapport->Lancer());
  const TPageEnregistree& derniere = Pages().back();
  ASSERT_TRUE(derniere.Trouver(u"NC"));
  EXPECT_EQ(derniere.Compter(u"NC"), 1);
}

TEST_F(BaseOuverte, SansImprimanteRienNeSImprime) {
  impression.Imprimante->Nombre = 0;
  EXPECT_FALSE(Service()->ImprimerSpecial(u"ImpressionCompteur", nullptr));
  ASSERT_EQ(impression.Boites.size(), 1u);
  EXPECT_EQ(impression.Boites[0].first, u"Impression impossible !");
  EXPECT_EQ(impression.Boites[0].second, u"Aucune imprimante n'est disponible");
}

struct ServicesCrees : BaseOuverte {
  std::vector<Cardinal> profs, classes, groupes, matieres, services;
  // A record with the next identifier, references unchecked.
  template <typename X, typename T>
  static Cardinal Ajouter(X& table, T contenu) {
    contenu.Ident = table.DernierIdent() + 1;
    table.FixerDernierIdent(contenu.Ident);
    return table.AjouterArticle(contenu);
  }
  void Remplir(Integer nombre) {
    for (Integer i = 0; i < nombre; ++i) {
      TypeProfesseur p;
      p.Nom = u"PROF" + IntToStr(i);
      p.Prenom = u"Prénom";
      profs.push_back(Ajouter(*base->XiProfesseur, p));
    }
    for (Integer i = 0; i < 3; ++i) {
      TypeClasse c;
      c.Nom = u"3E" + IntToStr(i);
      classes.push_back(Ajouter(*base->XiClasse, c));
      TypeGroupe g;
      g.NomVERDANE = u"GR" + IntToStr(i);
      g.NomTym = g.NomVERDANE;
      groupes.push_back(Ajouter(*base->XiGroupe, g));
      TypeMatiere m;
      m.Libelle = u"MATIERE" + IntToStr(i) + u" - seconde partie";
      matieres.push_back(Ajouter(*base->XiMatiere, m));
    }
    EcnInfosCreationService::CreerListe();
    for (Integer i = 0; i < nombre; ++i) {
      TypeService s = base->XiService->NouvelArticle();
      s.NumeroProfesseur = profs[i];
      s.NumeroMatiere = matieres[i % 3];
      if (i % 3 != 2) s.NumeroClasse = classes[i % 3];
      if (i % 3 == 1) s.NumeroGroupe = groupes[i % 3];
      const Cardinal n = Ajouter(*base->XiService, s);
      services.push_back(n);
      for (Integer d = 0; d < i % 4; ++d) {
        TypeDevoir devoir;
        devoir.NumeroService = n;
        devoir.IdentifiantGUID.D1 = static_cast<Cardinal>(base->XiDevoir->NombreArticles() + 1);
        Ajouter(*base->XiDevoir, devoir);
      }
      ASSERT_TRUE(base->XiService->Courant()->Acceder(n));
      EcnInfosCreationService::AjouterServiceCree(*base);
    }
  }
};

TEST_F(ServicesCrees, PlusieursPagesRepetentLesTitresDeColonnesPasLeTitre) {
  Remplir(200);
  ASSERT_EQ(EcnInfosCreationService::NombreInfos(), 200);
  base->XiService->Courant()->Acceder(services[5]);
  ASSERT_TRUE(Service()->ImprimerSpecial(u"InfosCreationService", nullptr));
  ASSERT_EQ(impression.Imprimante->Documents.size(), 1u);
  EXPECT_EQ(impression.Imprimante->Documents[0].Titre, u"Services créés lors de la fusion");
  ASSERT_GE(Pages().size(), 2u);
  int lignes = 0;
  for (std::size_t p = 0; p < Pages().size(); ++p) {
    const TPageEnregistree& page = Pages()[p];
    EXPECT_EQ(page.Compter(u"Services créés lors de la fusion"), p == 0 ? 1 : 0) << p;
    EXPECT_EQ(Ligne(page, u"Professeur"), (std::vector<String>{u"Professeur", u"Cl./Gr.", u"Matière", u"Nb devoirs"}));
    EXPECT_TRUE(page.Trouver(u"Cl./Gr.")->Gras);
    for (const auto& t : page.Textes) lignes += t.Texte.rfind(u"PROF", 0) == 0;
  }
  EXPECT_EQ(lignes, 200);
  // Group before class; a service with neither shows nothing; the subject's first part only.
  EXPECT_EQ(Ligne(Pages()[0], u"PROF0"), (std::vector<String>{u"PROF0", u"3E0", u"MATIERE0", u"0"}));
  EXPECT_EQ(Ligne(Pages()[0], u"PROF1"), (std::vector<String>{u"PROF1", u"GR1", u"MATIERE1", u"1"}));
  EXPECT_EQ(Ligne(Pages()[0], u"PROF2"), (std::vector<String>{u"PROF2", u"MATIERE2", u"2"}));
  // The services cursor is where it was.
  EXPECT_EQ(base->XiService->Courant()->Numero(), services[5]);
}

TEST_F(ServicesCrees, UneLigneIlliseibleEstSautee) {
  Remplir(3);
  EcnInfosCreationService::Liste()->Supprimer(2);
  ASSERT_TRUE(Service()->ImprimerSpecial(u"InfosCreationService", nullptr));
  EXPECT_TRUE(Pages()[0].Trouver(u"PROF0"));
  EXPECT_FALSE(Pages()[0].Trouver(u"PROF1"));
  EXPECT_TRUE(Pages()[0].Trouver(u"PROF2"));
}

TEST_F(ServicesCrees, RienAImprimerEstMontreEtRepondFaux) {
  EcnInfosCreationService::CreerListe();
  EXPECT_FALSE(Service()->ImprimerSpecial(u"InfosCreationService", nullptr));
  ASSERT_EQ(impression.Boites.size(), 1u);
  EXPECT_EQ(impression.Boites[0].second, u"Aucune donnée à imprimer !");
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
}

TEST_F(ServicesCrees, UneInterruptionEstSilencieuseEtRepondFaux) {
  Remplir(200);
  base->ParametresImpression->SetImpressionAlarmeSurNombrePages(true);
  base->ParametresImpression->SetImpressionSeuilAlarmeSurNombrePages(1);
  impression.Reponses.push_back(IDNO);
  EXPECT_FALSE(Service()->ImprimerSpecial(u"InfosCreationService", nullptr));
  ASSERT_EQ(impression.Boites.size(), 1u);  // the question only
  EXPECT_EQ(impression.Boites[0].first, u"Attention !");
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
}

TEST_F(BaseOuverte, LesCompteursEnPDF) {
  ASSERT_TRUE(TImpressionCompteur::Lancer());
  const auto pagesEnregistrees = static_cast<long>(Pages().size());
  const std::string chemin = ::testing::TempDir() + "compteurs.pdf";
  std::filesystem::remove(chemin);
  Possede<TImprimante> enregistreuse = Imprimante::DefinirImprimante(Imprimante::CreerImprimanteQt(Utf8ToString(chemin)));
  const bool r = TImpressionCompteur::Lancer();
  Possede<TImprimante> qt = Imprimante::DefinirImprimante(std::move(enregistreuse));
  qt.reset();
  ASSERT_TRUE(r);
  QFile f(QString::fromStdString(chemin));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string contenu = f.readAll().toStdString();
  EXPECT_EQ(contenu.rfind("%PDF-", 0), 0u);
  const std::regex page("/Type\\s*/Page[^s]");
  const auto pages = std::distance(std::sregex_iterator(contenu.begin(), contenu.end(), page), std::sregex_iterator());
  EXPECT_EQ(pages, pagesEnregistrees);
  EXPECT_GE(pages, 2);
  if (std::system("command -v qpdf > /dev/null 2>&1") == 0) {
    const std::string commande = "qpdf --check '" + chemin + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(commande.c_str()), 0) << "qpdf refuses " << chemin;
  }
  std::filesystem::remove(chemin);
}

}  // namespace ImpressionsCadreTests
