// The classes' layouts (current, timetabling before 20, earlier years', forecast): bytes written
// out by hand from the layout tables, read into the memory tables and, for the current layouts,
// written back to the same bytes; the empty class and the empty forecast class found or created.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Classe.h"
#include "database/services/ServiceKel_ClassePrev.h"
#include "formats/tables/NetTableKel_Classe.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Statut.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_ClasseTest {
using namespace ql;
using namespace ql::essai_formats;
using OC = TypeOrigineCreationClasse;

template <typename X>
Cardinal Nouveau(X* table) {
  auto contenu = table->NouvelArticle();
  return table->Creer(contenu);
}

// The one header (headers are unique by name).
Cardinal UneEntete(TBaseXiVer& t) {
  return t.XiEntete->NombreArticles() > 0 ? t.XiEntete->ListeNumerosArticles()[0] : Nouveau(t.XiEntete);
}

// An establishment of the base: it names a header and an establishment.
Cardinal NouvelEtablissementBase(TBaseXiVer& t) {
  TypeEtablissementBase e = t.XiEtablissementBase->NouvelArticle();
  e.NumeroEnteteParDefaut = UneEntete(t);
  e.NumeroEtablissement = Nouveau(t.XiEtablissement);
  return t.XiEtablissementBase->Creer(e);
}

Cardinal NouvelleMaquette(TBaseXiVer& t) {
  if (t.XiMaquetteReleve->NombreArticles() > 0) return t.XiMaquetteReleve->ListeNumerosArticles()[0];
  TypeMaquetteReleve m = t.XiMaquetteReleve->NouvelArticle();
  m.NumeroEntete = UneEntete(t);
  return t.XiMaquetteReleve->Creer(m);
}

// The records a class names, and their identifiers.
struct References {
  Cardinal Niveau, Etablissement, Contraintes, Maquette;
  Cardinal IdNiveau, IdEtablissement, IdContraintes, IdMaquette;
  explicit References(TBaseXiVer& t)
      : Niveau(Nouveau(t.XiNiveau)),
        Etablissement(NouvelEtablissementBase(t)),
        Contraintes(Nouveau(t.XiContraintesClasse)),
        Maquette(NouvelleMaquette(t)),
        IdNiveau(t.XiNiveau->IdentDepuisNumero(Niveau)),
        IdEtablissement(t.XiEtablissementBase->IdentDepuisNumero(Etablissement)),
        IdContraintes(t.XiContraintesClasse->IdentDepuisNumero(Contraintes)),
        IdMaquette(t.XiMaquetteReleve->IdentDepuisNumero(Maquette)) {}
};

// A TypeChaineCourteN: its length, its UTF-16 units, the unused ones 0.
Octets Court(Word longueur, const char* hexUtf16, std::size_t capacite) {
  return Mot16(longueur) + Hex(hexUtf16) + Zeros(2 * (capacite - longueur));
}

TEST(NetTableKel_Classe, CurrentLayoutReadsItsBytesAndWritesThemBack) {
  BaseFormats b(3, {21, 0, 0, 13});
  ASSERT_EQ(b.Classe(u"CLASSE"), u"TNetClasse");
  const References r(*b.Tables);
  const Octets octets =
      Hex("07 00 00 00 01 00 00 00") + ArTi +                     // counter, one record
      Hex("07 00 00 00  00  02 00 00 00 36 41  00 00 00 00  01") +  // ident, origin, "6A", calendar, term grading
      Mot(r.IdNiveau) + Hex("00 00 00 00 00 00 00 00  01 00  00 00 00 00 00 00 00 00") +
      Hex("03 00 00 00 4C 56 32  1C 00 00 00  00 00 00 00  00 00 00 00") +  // "LV2", 28 pupils
      Mot(r.IdEtablissement) + Hex("99 66 33 00") + Mot(r.IdContraintes) +
      Hex("00 00 00 00 00 F9 E5 40") + Zeros(40) +  // first orientation date 45000.0
      Hex("01 00 01  01") + Zeros(8) + Hex("00") + Zeros(8) + Mot(r.IdMaquette) + Hex("02 00 00 00 2D 67");
  const auto messages = Messages(b.Lire(u"CLASSE", octets).get());
  for (const String& m : messages) ADD_FAILURE() << StringToUtf8(m);
  TXiClasse* classes = b.Tables->XiClasse;
  ASSERT_EQ(classes->NombreArticles(), 1);
  TypeClasse c;
  classes->Lire(classes->ListeNumerosArticles()[0], c);
  EXPECT_EQ(c.Ident, 7u);
  EXPECT_EQ(c.Nom, u"6A");
  EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(c.NumeroNiveau, r.Niveau);
  EXPECT_TRUE(c.BulletinPersonnalise);
  EXPECT_FALSE(c.RelevePersonnalise);
  EXPECT_EQ(c.Infos, u"LV2");
  EXPECT_EQ(c.Effectif, 28u);
  EXPECT_EQ(c.NumeroEtablissementBase, r.Etablissement);
  EXPECT_EQ(c.Couleur, 0x00336699);
  EXPECT_EQ(c.NumeroContraintes, r.Contraintes);
  EXPECT_EQ(c.DatesSaisieOrientations[TypeDateSaisieOrientation::DSO_Debut1iereDemandeFamille].Valeur, 45000.0);
  EXPECT_TRUE(c.PublierSaisieOrientations[TypePublierSaisieOrientation::PSO_DemandeFamille]);
  EXPECT_FALSE(c.PublierSaisieOrientations[TypePublierSaisieOrientation::PSO_Avis]);
  EXPECT_TRUE(c.PublierBrevet);
  EXPECT_FALSE(c.PublierCompetence);
  EXPECT_EQ(c.NumeroMaquetteReleve, r.Maquette);
  EXPECT_EQ(c.SuffixePourGroupe, u"-g");
  // Not stored: a class read is visible and not extracted after the baccalaureate.
  EXPECT_TRUE(c.Visible);
  EXPECT_FALSE(c.EstExtraitPostBac);
  EXPECT_EQ(b.Ecrire(u"CLASSE"), octets);
}

TEST(NetTableKel_Classe, CreatedClassMayLackLevelAndTemplateButNotEstablishmentOrConstraints) {
  BaseFormats b(3, {21, 0, 0, 13});
  const References r(*b.Tables);
  const auto classe = [&](Cardinal etablissement, Cardinal contraintes) {
    return Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  01  00 00 00 00") + Zeros(4) + Hex("00") +
           Zeros(4 + 8 + 2 + 8) + Zeros(4 + 4 + 4 + 4) + Mot(etablissement) + Zeros(4) + Mot(contraintes) +
           Zeros(48 + 3 + 1 + 8 + 1 + 8) + Zeros(4) + Zeros(4);
  };
  // The empty class: no level, no template, no error.
  EXPECT_TRUE(Messages(b.Lire(u"CLASSE", classe(r.IdEtablissement, r.IdContraintes)).get()).empty());
  TypeClasse c;
  b.Tables->XiClasse->Lire(b.Tables->XiClasse->ListeNumerosArticles()[0], c);
  EXPECT_EQ(c.OrigineCreation, OC::OCCL_Vide);
  EXPECT_EQ(c.NumeroNiveau, 0u);
  EXPECT_EQ(c.NumeroMaquetteReleve, 0u);
  b.Tables->ViderTables();
  const auto messages = Messages(b.Lire(u"CLASSE", classe(0, 99)).get());
  EXPECT_TRUE(Contient(messages, u"Article inexistant TXiEtablissementBase - IDENT = 0"));
  EXPECT_TRUE(Contient(messages, u"Article inexistant TXiContraintesClasse - IDENT = 99"));
  EXPECT_EQ(b.Tables->XiClasse->NombreArticles(), 1);  // the record is still created
}

TEST(NetTableKel_Classe, TimetablingLayoutDropsTheNotYetDesignatedTeacher) {
  BaseFormats b(2, {17, 0, 0, 0});
  ASSERT_EQ(b.Classe(u"CLASSE"), u"TNetClasseTYMAvantKelvra");
  const References r(*b.Tables);
  TBaseXiVer& t = *b.Tables;
  TypeProfesseur p = t.XiProfesseur->NouvelArticle();
  p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantQuillary = Nouveau(t.XiAuthentifiant);
  p.NumeroAutorisation = Nouveau(t.XiAutorisationProfesseur);
  p.NumeroContraintes = Nouveau(t.XiContraintesProfesseur);
  p.NumeroMatierePref = Nouveau(t.XiMatiere);
  p.NumeroStatut = Nouveau(t.XiStatut);
  const Cardinal nonDesigne = t.XiProfesseur->Creer(p);
  b.Tables->XiProfesseur->SetNumeroProfesseurNonDesigne(nonDesigne);
  const Octets octets = Hex("05 00 00 00 01 00 00 00") + ArTi + Hex("05 00 00 00") + Court(2, "35 00 42 00", 16) +
                        Court(3, "4C 00 56 00 32 00", 40) + Hex("14 00 00 00  00 00 00 00") + Mot(r.IdNiveau) +
                        Mot(b.Tables->XiProfesseur->IdentDepuisNumero(nonDesigne)) + Hex("00 00 00 00  00 00 00 00") +
                        Court(0, "", 16) + Mot(r.IdEtablissement) + Hex("1F  99 66 33 00") + Mot(r.IdContraintes);
  const auto messages = Messages(b.Lire(u"CLASSE", octets).get());
  // The second main teacher is mandatory in these bases: 0 is reported, the class still read.
  EXPECT_TRUE(Contient(messages, u"Article inexistant TXiProfesseur - IDENT = 0"));
  ASSERT_EQ(b.Tables->XiClasse->NombreArticles(), 1);
  TypeClasse c;
  b.Tables->XiClasse->Lire(b.Tables->XiClasse->ListeNumerosArticles()[0], c);
  EXPECT_EQ(c.Ident, 5u);
  EXPECT_EQ(c.Nom, u"5B");
  EXPECT_EQ(c.Infos, u"LV2");
  EXPECT_EQ(c.Effectif, 20u);
  EXPECT_EQ(c.NumeroNiveau, r.Niveau);
  EXPECT_EQ(c.NumeroProfPrincipal, 0u);
  EXPECT_EQ(c.NumeroProfPrincipal2, 0u);
  EXPECT_EQ(c.NumeroEtablissementBase, r.Etablissement);
  EXPECT_EQ(c.Couleur, 0x00336699);
  EXPECT_EQ(c.NumeroContraintes, r.Contraintes);
}

TEST(NetTableKel_Classe, EarlierYearsAndForecastLayoutsReadTheirBytes) {
  {
    BaseFormats b(3, {21, 0, 0, 13});
    const Cardinal niveau = Nouveau(b.Tables->XiNiveau);
    const Octets historique = Hex("03 00 00 00 01 00 00 00") + ArTi + Hex("03 00 00 00  02 00 00 00 33 43") +
                              Mot(b.Tables->XiNiveau->IdentDepuisNumero(niveau));
    EXPECT_TRUE(Messages(b.Lire(u"CLASSEHISTORIQUE", historique).get()).empty());
    EXPECT_NE(b.Tables->XiClasseHistorique->ChercherParNom(u"3C"), 0u);
    EXPECT_EQ(b.Ecrire(u"CLASSEHISTORIQUE"), historique);
    // Forecast classes: the level is optional.
    const Octets prev = Hex("02 00 00 00 02 00 00 00") + ArTi + Hex("01 00 00 00  00 00 00 00  00 00 00 00") + ArTi +
                        Hex("02 00 00 00  02 00 00 00 34 44") + Mot(b.Tables->XiNiveau->IdentDepuisNumero(niveau));
    EXPECT_TRUE(Messages(b.Lire(u"CLASSEPREV", prev).get()).empty());
    const Cardinal d4 = b.Tables->XiClassePrev->ChercherParNom(u"4D");
    ASSERT_NE(d4, 0u);
    EXPECT_EQ(b.Tables->XiClassePrev->NumeroNiveau(d4), niveau);
    EXPECT_NE(b.Tables->XiClassePrev->ChercherParNom(u""), 0u);
    EXPECT_EQ(b.Ecrire(u"CLASSEPREV"), prev);
  }
  {
    // Timetabling base before 16: packed forecast classes, no markers.
    BaseFormats b(2, {15, 0, 0, 0});
    ASSERT_EQ(b.Classe(u"CLASSEPREV"), u"TNetClassePrevTYMAvant1600");
    const Octets prev = Hex("04 00 00 00 01 00 00 00") + Hex("04 00 00 00") + Court(2, "35 00 45 00", 16) + Zeros(4);
    EXPECT_TRUE(Messages(b.Lire(u"CLASSEPREV", prev).get()).empty());
    EXPECT_NE(b.Tables->XiClassePrev->ChercherParNom(u"5E"), 0u);
  }
  {
    // Timetabling base from 16 to before 20: readable only while its earlier years' table is empty.
    BaseFormats b(2, {16, 0, 0, 0});
    ASSERT_EQ(b.Classe(u"CLASSEHISTORIQUE"), u"TNetClasseHistoriqueTYMAvant20_0_0");
    EXPECT_TRUE(Messages(b.Lire(u"CLASSEHISTORIQUE", Hex("00 00 00 00 00 00 00 00")).get()).empty());
    const Octets un = Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02 00 00 00 33 43");
    bool refusee = false;
    try {
      refusee = b.Lire(u"CLASSEHISTORIQUE", un) != nullptr;
    } catch (Exception&) {
      refusee = true;
    }
    EXPECT_TRUE(refusee);
    EXPECT_EQ(b.Tables->XiClasseHistorique->NombreArticles(), 0);
  }
}

// The class and forecast-class services as fakes: they record what they are asked and do it on
// the table, refusing when told to.
class TServiceClassesEssai : public TObjetInterfacable, public IServiceClasse, public IServiceClassePrev {
  QL_CLASS(TServiceClassesEssai, TObjetInterfacable)

 public:
  TServiceClassesEssai(TBaseXiVer& ATables, std::vector<String>& AJournal, bool ARefuser)
      : TObjetInterfacable(true), FTables(ATables), FJournal(AJournal), FRefuser(ARefuser) {}
  void Creer(const String& ANom, bool ACreationClasseParDefaut, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"classe " + ANom + (ACreationClasseParDefaut ? u" par défaut" : u""));
    if (FRefuser) throw Exception(u"refusé");
    TypeClasse c = FTables.XiClasse->NouvelArticle();
    c.Nom = ANom;
    c.NumeroContraintes = Nouveau(FTables.XiContraintesClasse);
    c.NumeroEtablissementBase = NouvelEtablissementBase(FTables);
    c.NumeroMaquetteReleve = NouvelleMaquette(FTables);
    ANumeroCree = FTables.XiClasse->Creer(c);
  }
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"prévisionnelle " + ANom);
    if (FRefuser) throw Exception(u"refusé");
    TypeClassePrev c = FTables.XiClassePrev->NouvelArticle();
    c.Nom = ANom;
    ANumeroCree = FTables.XiClassePrev->Creer(c);
  }

 private:
  TBaseXiVer& FTables;
  std::vector<String>& FJournal;
  bool FRefuser;
};

class TProxyClassesEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyClassesEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

struct Services {
  TListeProxiesServicesInvocables Liste;
  std::vector<String> Journal;
  TBaseXiVer& Tables;
  Services(TBaseXiVer& ATables, bool ARefuser) : Tables(ATables) {
    auto* service = Construire<TServiceClassesEssai>(ATables, Journal, ARefuser);
    const IPtr<IServiceClasse> garde(static_cast<IServiceClasse*>(service));
    for (const TGUID& iid : {IServiceClasse::IID, IServiceClassePrev::IID}) {
      const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyClassesEssai>());
      proxy->SetGuidService(iid);
      if (iid == IServiceClasse::IID)
        proxy->SetImplementation(static_cast<IServiceClasse*>(service));
      else
        proxy->SetImplementation(static_cast<IServiceClassePrev*>(service));
      Liste.DefinirProxy(iid, proxy.get());
    }
    ATables.SetServices(&Liste);
  }
  ~Services() { Tables.SetServices(nullptr); }
};

TEST(NetTableKel_Classe, ManagersFindTheEmptyClassesElseCreateThemAndRegisterTheirNumbers) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiClasse* classes = b.Tables->XiClasse;
  TXiClassePrev* prev = b.Tables->XiClassePrev;
  {
    Services s(*b.Tables, false);
    b.Tables->CreerArticlesInitiaux(TXiClasse::ClassInfo(), true);  // looking only: nothing created
    b.Tables->CreerArticlesInitiaux(TXiClassePrev::ClassInfo(), true);
    EXPECT_TRUE(s.Journal.empty());
    EXPECT_EQ(classes->NumeroClasseVide(), 0u);
    b.Tables->CreerArticlesInitiaux(TXiClasse::ClassInfo(), false);
    b.Tables->CreerArticlesInitiaux(TXiClassePrev::ClassInfo(), false);
    EXPECT_EQ(s.Journal, (std::vector<String>{u"classe  par défaut", u"prévisionnelle "}));
    const Cardinal vide = classes->NumeroClasseVide();
    ASSERT_NE(vide, 0u);
    EXPECT_EQ(classes->ChercherClasseVide(), vide);  // given its origin
    EXPECT_EQ(prev->NumeroArticleParDefaut(), prev->ChercherParNom(u""));
    EXPECT_NE(prev->NumeroArticleParDefaut(), 0u);
    // Found again by its origin: nothing asked.
    s.Journal.clear();
    b.Tables->CreerArticlesInitiaux(TXiClasse::ClassInfo(), false);
    b.Tables->CreerArticlesInitiaux(TXiClassePrev::ClassInfo(), false);
    EXPECT_TRUE(s.Journal.empty());
    EXPECT_EQ(classes->NumeroClasseVide(), vide);
  }
  b.Tables->ViderTables();
  {
    // A class of empty name is the empty class: given its origin, nothing created.
    Services s(*b.Tables, true);
    TypeClasse c = classes->NouvelArticle();
    c.NumeroContraintes = Nouveau(b.Tables->XiContraintesClasse);
    c.NumeroEtablissementBase = NouvelEtablissementBase(*b.Tables);
    c.NumeroMaquetteReleve = NouvelleMaquette(*b.Tables);
    const Cardinal sansNom = classes->Creer(c);
    b.Tables->CreerArticlesInitiaux(TXiClasse::ClassInfo(), false);
    EXPECT_TRUE(s.Journal.empty());
    EXPECT_EQ(classes->NumeroClasseVide(), sansNom);
    EXPECT_EQ(classes->ChercherClasseVide(), sansNom);
    // A refused forecast class leaves none.
    b.Tables->CreerArticlesInitiaux(TXiClassePrev::ClassInfo(), false);
    EXPECT_EQ(s.Journal, (std::vector<String>{u"prévisionnelle "}));
    EXPECT_EQ(prev->NumeroArticleParDefaut(), 0u);
  }
}

}  // namespace NetTableKel_ClasseTest
