// The services of a school base opened through the product's instantiator: the base gets the
// registry of its local services when it is created or read from its file, and the cascades that
// reach the pupils (their memberships when the year moves, their open absences when open
// absences are no longer allowed) run in one transaction over the real school base.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/services/ImplServiceCP_FichierExterne.h"
#include "database/services/ImplServiceKel_ParametresAnnee.h"
#include "database/services/InstanciateurBaseVer.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "database/services/SerialisateursParametresServices.h"
#include "database/services/ServiceKel_AbsenceEleve.h"
#include "database/services/ServiceKel_AutorisationProfesseur.h"
#include "database/services/ServiceKel_JourFerie.h"
#include "database/services/ServiceKel_ParametresAbsence.h"
#include "database/services/ServiceKel_ParametresAnnee.h"
#include "database/services/ServiceVer_Cours.h"
#include "database/services/ServiceVer_RelationRessourceEleve.h"
#include "engine/journal/ContexteSerialisation.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/ProxyGeneriqueServiceInvocable.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tests/database/BaseEcoleEssai.h"
#include "tests/database/BaseParametresEssai.h"

namespace ql {
namespace ServicesBaseEcoleTests {

using essai_base_ecole::Messages;

// Records of an empty school base: their defaults name records that only the initial-record
// managers make, so those references stay empty and the table accepts the zeros.
template <typename T, typename X>
Cardinal Creer(X* ATable, T AContenu) {
  ATable->SuspendreVerifications(true);
  const Cardinal numero = ATable->Creer(&AContenu);
  EXPECT_NE(numero, 0u) << StringToUtf8(ATable->ClassName());
  return numero;
}
Cardinal CreerEleve(TXiEleve* AEleves, const char16_t* ANom) {
  TypeEleve e = AEleves->NouvelArticle();
  e.Nom = ANom;
  e.NumeroAuthentifiant = 0;
  e.NumeroAuthentifiantENT = 0;
  e.ScolariteActive.NumeroRegimeSortie = 0;
  return Creer(AEleves, e);
}
Cardinal CreerClasse(TXiClasse* AClasses, const char16_t* ANom) {
  TypeClasse c = AClasses->NouvelArticle();
  c.Nom = ANom;
  c.NumeroContraintes = 0;
  c.NumeroEtablissementBase = 0;
  c.NumeroMaquetteReleve = 0;
  return Creer(AClasses, c);
}

// A base and its tables as the instantiator makes them (the base leaves its tables first).
struct BaseInstanciee {
  explicit BaseInstanciee(TInstanciateurBaseVer* AInstanciateur) {
    TBaseXi* tables = nullptr;
    TNetBase* base = nullptr;
    AInstanciateur->Instancier(0, tables, base);
    Tables.reset(dynamic_cast<TBaseXiVer*>(tables));
    Base.reset(base);
  }
  ~BaseInstanciee() {
    Base.reset();
    Tables.reset();
  }
  BaseInstanciee(const BaseInstanciee&) = delete;
  BaseInstanciee& operator=(const BaseInstanciee&) = delete;
  TListeProxiesServicesInvocables* Registre() const { return Base->GetListeProxies(); }

  Possede<TBaseXiVer> Tables;
  Possede<TNetBase> Base;
};

class ServicesBaseEcole : public ::testing::Test {
 protected:
  // The external-file service of the base keeps its rollback copies beside the base's file.
  ServicesBaseEcole() {
    ImplServiceCP_FichierExterne::DefinirDossierDonnees(Utf8ToString((D.Dossier / "donnees").string()));
  }
  ~ServicesBaseEcole() override { ImplServiceCP_FichierExterne::DefinirDossierDonnees(u""); }

  essai_base_ecole::TablesStockees Stockees;
  essai_base_parametres::DossierBase D{"services-base-ecole"};
  IPtr<TInstanciateurBaseVer> Instanciateur{Construire<TInstanciateurBaseVer>()};
};

TEST_F(ServicesBaseEcole, ABaseCreatedOrReadFromItsFileHasTheRegistryOfItsServices) {
  {
    BaseInstanciee creee(Instanciateur.get());
    ASSERT_TRUE(creee.Tables);
    EXPECT_EQ(creee.Registre(), nullptr);  // no registry before the base is opened
    IPtr<IErreur> erreur;
    creee.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    ASSERT_TRUE(dynamic_cast<TProxiesServicesLocauxVer*>(creee.Registre()));
    // The tables reach their services through the same registry.
    EXPECT_EQ(creee.Tables->GetServices(), creee.Registre());
    GetServiceParametresAnnee(creee.Registre())->ModifierNombreSemaines(37);
    IPtr<IResultat> resultat;
    creee.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
  }

  BaseInstanciee lue(Instanciateur.get());
  IPtr<IResultat> resultat;
  lue.Base->LireBase(D.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat) << Messages(resultat.get());
  ASSERT_TRUE(lue.Base->EstChargee());
  const IPtr<IServiceParametresAnnee> annee = GetServiceParametresAnnee(lue.Registre());
  ASSERT_TRUE(annee);
  EXPECT_EQ(lue.Tables->ParametresAnnee->NombreSemaines(), 37u);
  // The service found works on the tables of the base that was read.
  annee->ModifierNombreSemaines(38);
  EXPECT_EQ(lue.Tables->ParametresAnnee->NombreSemaines(), 38u);
  EXPECT_TRUE(GetServiceParametresAbsence(lue.Registre()));

  // Closing the base empties its registry: no service answers until it is opened again.
  lue.Base->FermerBaseXi();
  EXPECT_THROW(GetServiceParametresAnnee(lue.Registre()), Exception);
}

// A school base counts as modified from the first change of its data until it is written whole;
// creating or reading it is no change of the user's.
TEST_F(ServicesBaseEcole, ABaseCountsAsModifiedFromItsFirstChangeToItsNextWrite) {
  {
    BaseInstanciee creee(Instanciateur.get());
    IPtr<IErreur> erreur;
    creee.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    EXPECT_FALSE(creee.Base->SessionOuverte());
    CreerClasse(creee.Tables->GetTable<TXiClasse>(), u"4B");
    EXPECT_TRUE(creee.Base->SessionOuverte());
    IPtr<IResultat> resultat;
    creee.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
    EXPECT_FALSE(creee.Base->SessionOuverte());
  }
  BaseInstanciee lue(Instanciateur.get());
  IPtr<IResultat> resultat;
  lue.Base->LireBase(D.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat) << Messages(resultat.get());
  EXPECT_FALSE(lue.Base->SessionOuverte());
  CreerClasse(lue.Tables->GetTable<TXiClasse>(), u"3A");
  EXPECT_TRUE(lue.Base->SessionOuverte());
}

TEST_F(ServicesBaseEcole, ACopyOfAnotherBaseGetsNoRegistryOfItsOwn) {
  Possede<TBaseXiVer> tables(Construire<TBaseXiVer>(0));
  const auto baseSur = [&](Cardinal AOptions) {
    return Possede<TNetBaseClientServeurVER>(Construire<TNetBaseClientServeurVER>(
        0, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr, nullptr, AOptions,
        static_cast<TBaseXi*>(tables.get())));
  };
  // A copy keeps its source's number: services of its own would take the source's folders.
  Possede<TNetBaseClientServeurVER> copie = baseSur(EtatsNetBase::Copie);
  InstanciateurBaseVer::InstallerServicesLocaux(copie.get());
  EXPECT_EQ(copie->GetProxiesLocaux(), nullptr);
  Possede<TNetBaseClientServeurVER> base = baseSur(0);
  InstanciateurBaseVer::InstallerServicesLocaux(base.get());
  EXPECT_TRUE(dynamic_cast<TProxiesServicesLocauxVer*>(base->GetProxiesLocaux()));
  EXPECT_EQ(tables->GetServices(), base->GetProxiesLocaux());
  InstanciateurBaseVer::InstallerServicesLocaux(nullptr);
  base.reset();
  copie.reset();
}

// A client reads each description the server sends against its own: those of the school base,
// with their record numbers sent as identifiers and their records in stored form, all stay
// callable.
TEST_F(ServicesBaseEcole, EveryServiceDescriptionOfTheSchoolBaseReadsBackWithItsCallers) {
  Possede<TBaseXiVer> tables(Construire<TBaseXiVer>(0));
  Possede<TNetBaseClientServeurVER> base(Construire<TNetBaseClientServeurVER>(
      0, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(), nullptr, nullptr, 0,
      static_cast<TBaseXi*>(tables.get())));
  InstanciateurBaseVer::InstallerServicesLocaux(base.get());
  ASSERT_TRUE(base->GetProxiesLocaux());
  IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
  contexte->SetObjet(u"BaseXi", tables.get());
  std::size_t lues = 0;
  bool articleLu = false;
  for (const IPtr<IProxyServiceInvocable>& proxy : base->GetProxiesLocaux()->TableauProxies(0xFFFFFFFFu)) {
    auto* envoye = dynamic_cast<TProxyGeneriqueServiceInvocable*>(proxy.get());
    if (!envoye) continue;  // local only: never sent
    SCOPED_TRACE(StringToUtf8(envoye->GetNomService()));
    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->SetContexte(contexte.get());
    f->EcrireInterface(proxy.get(), TFSComplet::Format());
    flux.SetPosition(0);
    IPtr<IInterface> lu;
    f->LireInterface(TFSComplet::Format(), lu);
    auto* copie = dynamic_cast<TProxyGeneriqueServiceInvocable*>(lu.get());
    ASSERT_TRUE(copie);
    ASSERT_EQ(copie->NombreMethodes(), envoye->NombreMethodes());
    for (Integer i = 3; i < copie->NombreMethodes(); ++i)
      EXPECT_TRUE(copie->Methode(i)->GetAppel()) << StringToUtf8(copie->Methode(i)->GetNom());
    if (TInfoMethodeServiceInvocable* m = copie->GetMethode(u"CreerSurModele"))
      articleLu = articleLu || dynamic_cast<TSerialisateurArticle*>(m->GetParametre(u"AInformationBase")->GetSerialisateur());
    ++lues;
  }
  EXPECT_GT(lues, 20u);
  EXPECT_TRUE(articleLu);
  InstanciateurBaseVer::InstallerServicesLocaux(nullptr);
  base.reset();
}

// ---- The neighbouring services these cascades call, noted and refused on demand ----

class TVoisinsEcole : public TObjetInterfacable,
                      public virtual IServiceRelationRessourceEleve,
                      public virtual IServiceJourFerie,
                      public virtual IServiceCoursVer,
                      public virtual IServiceAbsenceEleve,
                      public virtual IServiceAutorisationProfesseur {
 public:
  explicit TVoisinsEcole(TBaseXiVer* ABase) : TObjetInterfacable(true), Base(ABase) {}

  void AffecterEleveALaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) override {
    Noter("classe", AEleve, AClasse, ADebut, AFin);
  }
  // Writes the membership, so that a rollback has something to undo.
  void AjouterEleveAuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) override {
    Noter("+groupe", AEleve, AGroupe, ADebut, AFin);
    TypeRelationRessourceEleve r = Relations()->NouvelArticle();
    r.GenreRessource = TypeGenreRessource::Groupe;
    r.NumeroRessource = AGroupe;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Creer(Relations(), r);
  }
  void SupprimerEleveDuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) override {
    Noter("-groupe", AEleve, AGroupe, ADebut, AFin);
  }
  IPtr<IResultat> ModifierDateFinTableau(TOpenArray<Cardinal>, TDateTime, TypeOptionOperationTableau) override {
    ADD_FAILURE() << "no membership end is moved here";
    return {};
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal>, bool, bool, bool, TypeOptionOperationTableau) override {
    ADD_FAILURE() << "no membership is deleted here";
    return {};
  }
  void VerifierPourAnnee() override {}
  void DecalerTousCoursPourAnneeScolaire(Integer, const TypeDomaine&) override {}
  void Modifier(Cardinal, const TypeAbsenceEleve&) override { ADD_FAILURE() << "no absence is moved here"; }
  void Supprimer(Cardinal) override { ADD_FAILURE() << "no absence is deleted here"; }
  // Ends the absence where a clock at four places after its start would.
  void Fermer(Cardinal ANumero, Cardinal APlace) override {
    Fermees.push_back({ANumero, APlace});
    if (ANumero == RefuserFermeture) throw Exception(u"clôture refusée");
    auto* absences = Base->GetTable<TXiAbsenceEleve>();
    TypeAbsenceEleve a;
    absences->LireVerifie(ANumero, a);
    a.PlaceFin = a.PlaceDebut + 4;
    absences->Modifier(ANumero, a);
  }
  void ModifierSurModele(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation) override {
    Base->GetTable<TXiAutorisationProfesseur>()->Modifier(ANumero, &AAutorisation);
  }

  TXiRelationRessourceEleve* Relations() const { return Base->GetTable<TXiRelationRessourceEleve>(); }
  void Noter(const char* AQuoi, Cardinal AEleve, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    const std::string appel = std::string(AQuoi) + " " + std::to_string(AEleve) + " " + std::to_string(ARessource) +
                              " " + StringToUtf8(FormatDateTime(u"yyyy-mm-dd", ADebut)) + " " +
                              StringToUtf8(FormatDateTime(u"yyyy-mm-dd", AFin));
    Appels.push_back(appel);
    if (AEleve == RefuserEleve) throw Exception(u"appartenance refusée");
  }

  TBaseXiVer* Base;
  std::vector<std::string> Appels;
  Cardinal RefuserEleve = 0;
  std::vector<std::pair<Cardinal, Cardinal>> Fermees;
  Cardinal RefuserFermeture = 0;
};

template <typename I>
void Recenser(TListeProxiesServicesInvocables* ARegistre, IInterface* AImplementation) {
  IPtr<IProxyServiceInvocable> proxy(Construire<TProxyServiceLocal>(true));
  proxy->SetGuidService(I::IID);
  proxy->SetImplementation(AImplementation);
  ARegistre->DefinirProxy(I::IID, proxy.get());
}

// A school base created in its file, with its registry and the neighbours above in it.
class CascadesBaseEcole : public ServicesBaseEcole {
 protected:
  void SetUp() override {
    IPtr<IErreur> erreur;
    B.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    ASSERT_TRUE(B.Registre());
    IInterface* v = static_cast<IServiceJourFerie*>(Voisins.get());
    Recenser<IServiceRelationRessourceEleve>(B.Registre(), v);
    Recenser<IServiceJourFerie>(B.Registre(), v);
    Recenser<IServiceCoursVer>(B.Registre(), v);
    Recenser<IServiceAbsenceEleve>(B.Registre(), v);
    Recenser<IServiceAutorisationProfesseur>(B.Registre(), v);
  }

  Cardinal Eleve(const char16_t* ANom) { return CreerEleve(B.Tables->GetTable<TXiEleve>(), ANom); }
  Cardinal Membre(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    auto* relations = B.Tables->GetTable<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve r = relations->NouvelArticle();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Creer(relations, r);
  }
  static std::string Jour(TDateTime ADate) { return StringToUtf8(FormatDateTime(u"yyyy-mm-dd", ADate)); }

  BaseInstanciee B{Instanciateur.get()};
  IPtr<TVoisinsEcole> Voisins{Construire<TVoisinsEcole>(B.Tables.get())};
};

class AppartenancesAnnee : public CascadesBaseEcole {
 protected:
  void SetUp() override {
    CascadesBaseEcole::SetUp();
    if (HasFatalFailure()) return;
    B.Tables->ParametresGrille->SetPremierJourSemaine(2);  // Monday
    Annee = GetServiceParametresAnnee(B.Registre());
    ASSERT_FALSE(Annee->AffecterPremiereDate(Lundi, true, true, false, true));
    ASSERT_EQ(B.Tables->ParametresAnnee->PremiereDate(), Lundi);
    ASSERT_EQ(B.Tables->ParametresAnnee->DerniereDate(), Fin);
    Classe = CreerClasse(B.Tables->GetTable<TXiClasse>(), u"6A");
    TypeGroupe g = B.Tables->GetTable<TXiGroupe>()->NouvelArticle();
    g.NomVERDANE = u"Latin";
    Groupe = Creer(B.Tables->GetTable<TXiGroupe>(), g);
    // In the class and the group the whole year; a pupil of nothing.
    Lea = Eleve(u"DURAND");
    Membre(TypeGenreRessource::Classe, Classe, Lea, Lundi, Fin);
    Membre(TypeGenreRessource::Groupe, Groupe, Lea, Lundi, Fin);
    Paul = Eleve(u"MARTIN");
    Voisins->Appels.clear();
  }
  std::string Appel(const char* AQuoi, Cardinal AEleve, Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
    return std::string(AQuoi) + " " + std::to_string(AEleve) + " " + std::to_string(ARessource) + " " + Jour(ADebut) +
           " " + Jour(AFin);
  }

  const TDateTime Lundi = EncodeDate(2026, 8, 31);
  const TDateTime Fin = TDateTime(EncodeDate(2026, 8, 31).Valeur + 363);
  IPtr<IServiceParametresAnnee> Annee;
  Cardinal Classe = 0, Groupe = 0, Lea = 0, Paul = 0;
};

TEST_F(AppartenancesAnnee, AYearStartingLaterLeavesThePupilsOutsideItBeforeItsStart) {
  const TDateTime debut(Lundi.Valeur + 7), veille(Lundi.Valeur + 6);
  EXPECT_FALSE(Annee->AffecterPremiereDate(debut, false, false, false, true));
  EXPECT_EQ(B.Tables->ParametresAnnee->PremiereDate(), debut);
  EXPECT_EQ(B.Tables->ParametresAnnee->DerniereDate(), Fin);  // kept: nothing after the year
  EXPECT_EQ(Voisins->Appels, (std::vector<std::string>{
                                 Appel("-groupe", Lea, Groupe, Lundi, veille),
                                 Appel("classe", Lea, 0, Lundi, veille),
                                 Appel("classe", Paul, 0, Lundi, veille),
                             }));
}

TEST_F(AppartenancesAnnee, AYearStartingEarlierTakesThePupilsOfItsOldStartAndLetsTheEndGo) {
  const TDateTime debut(Lundi.Valeur - 7), fin(debut.Valeur + 363), veille(Lundi.Valeur - 1);
  EXPECT_FALSE(Annee->AffecterPremiereDate(debut, true, false, false, true));
  EXPECT_EQ(B.Tables->ParametresAnnee->DerniereDate(), fin);
  const TDateTime apresFin(fin.Valeur + 1);
  EXPECT_EQ(Voisins->Appels, (std::vector<std::string>{
                                 // The week cut off the end.
                                 Appel("-groupe", Lea, Groupe, apresFin, Fin),
                                 Appel("classe", Lea, 0, apresFin, Fin),
                                 // The new first week: the class and the groups of the old start.
                                 Appel("classe", Lea, Classe, debut, veille),
                                 Appel("+groupe", Lea, Groupe, debut, veille),
                                 Appel("classe", Paul, 0, apresFin, Fin),
                             }));
  EXPECT_FALSE(Annee->AffecterDerniereDate(fin));  // the same last date: no move
  EXPECT_EQ(Voisins->Appels.size(), 5u);
}

TEST_F(AppartenancesAnnee, AYearMovedAWholeYearBackGivesEachPupilTheClassHeHadLast) {
  // Paul left his class before the year began: his latest class is the one he takes back.
  Membre(TypeGenreRessource::Classe, Classe, Paul, TDateTime(Lundi.Valeur - 100), TDateTime(Lundi.Valeur - 50));
  const TDateTime debut(Lundi.Valeur - 364), fin(debut.Valeur + 363);
  EXPECT_FALSE(Annee->AffecterPremiereDate(debut, true, false, false, true));
  ASSERT_EQ(B.Tables->ParametresAnnee->DerniereDate(), fin);
  ASSERT_LT(fin.Valeur, Lundi.Valeur);
  EXPECT_EQ(Voisins->Appels, (std::vector<std::string>{
                                 // The old year is left whole...
                                 Appel("-groupe", Lea, Groupe, Lundi, Fin),
                                 Appel("classe", Lea, 0, Lundi, Fin),
                                 // ...for the new one, with what each pupil had at its start.
                                 Appel("classe", Lea, Classe, debut, fin),
                                 Appel("+groupe", Lea, Groupe, debut, fin),
                                 Appel("classe", Paul, 0, Lundi, Fin),
                                 Appel("classe", Paul, Classe, debut, fin),
                             }));
}

TEST_F(AppartenancesAnnee, AMembershipRefusedPutsTheWholeMoveBack) {
  auto* relations = B.Tables->GetTable<TXiRelationRessourceEleve>();
  const std::size_t relationsAvant = relations->ListeNumerosArticles().size();
  const TDateTime semaines = B.Tables->ParametresAnnee->PremiereDateGrille();
  Voisins->RefuserEleve = Paul;  // after Léa's new membership is written
  EXPECT_THROW(Annee->AffecterPremiereDate(TDateTime(Lundi.Valeur - 7), true, false, false, true), Exception);
  EXPECT_EQ(Voisins->Appels.size(), 5u);
  EXPECT_EQ(B.Tables->ParametresAnnee->PremiereDate(), Lundi);
  EXPECT_EQ(B.Tables->ParametresAnnee->DerniereDate(), Fin);
  EXPECT_EQ(B.Tables->ParametresAnnee->PremiereDateGrille(), semaines);
  EXPECT_EQ(relations->ListeNumerosArticles().size(), relationsAvant);

  // The same refusal through the other move.
  Voisins->Appels.clear();
  EXPECT_THROW(Annee->AffecterDerniereDate(TDateTime(Fin.Valeur + 30)), Exception);
  EXPECT_FALSE(Voisins->Appels.empty());
  EXPECT_EQ(B.Tables->ParametresAnnee->PremiereDate(), Lundi);
  EXPECT_EQ(B.Tables->ParametresAnnee->DerniereDate(), Fin);
  EXPECT_EQ(relations->ListeNumerosArticles().size(), relationsAvant);
}

TEST(RequetesAppartenances, ClassAtADateLatestClassAndGroupsOverAPeriod) {
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  auto* relations = base->GetTable<TXiRelationRessourceEleve>();
  auto* eleves = base->GetTable<TXiEleve>();
  auto* classes = base->GetTable<TXiClasse>();
  auto* groupes = base->GetTable<TXiGroupe>();
  const Cardinal eleve = CreerEleve(eleves, u"DURAND");
  std::vector<Cardinal> c, g;
  for (const char16_t* nom : {u"6A", u"6B", u"5A"}) {
    c.push_back(CreerClasse(classes, nom));
  }
  for (const char16_t* nom : {u"Latin", u"Grec"}) {
    TypeGroupe groupe = groupes->NouvelArticle();
    groupe.NomVERDANE = nom;
    groupe.NomTym = nom;
    g.push_back(Creer(groupes, groupe));
  }
  const auto membre = [&](TypeGenreRessource AGenre, Cardinal ARessource, double ADebut, double AFin) {
    TypeRelationRessourceEleve r = relations->NouvelArticle();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = eleve;
    r.DateDebut = TDateTime(ADebut);
    r.DateFin = TDateTime(AFin);
    Creer(relations, r);
  };
  // 6B then 6A in the year, 5A the year before (started earlier, so not the latest).
  membre(TypeGenreRessource::Classe, c[2], 100, 199);
  membre(TypeGenreRessource::Classe, c[1], 200, 249);
  membre(TypeGenreRessource::Classe, c[0], 250, 400);
  membre(TypeGenreRessource::Groupe, g[0], 200, 300);
  membre(TypeGenreRessource::Groupe, g[1], 320, 330);
  namespace A = ImplServiceKel_ParametresAnnee;
  EXPECT_EQ(A::ClasseDeLEleveALaDate(*relations, eleve, TDateTime(220)), c[1]);
  EXPECT_EQ(A::ClasseDeLEleveALaDate(*relations, eleve, TDateTime(250)), c[0]);
  EXPECT_EQ(A::ClasseDeLEleveALaDate(*relations, eleve, TDateTime(401)), 0u);
  EXPECT_EQ(A::DerniereClasseDeLEleve(*relations, eleve), c[0]);
  EXPECT_EQ(A::DerniereClasseDeLEleve(*relations, eleve + 1), 0u);
  EXPECT_EQ(A::GroupesDeLEleveSurPeriode(*relations, eleve, TDateTime(300), TDateTime(300)),
            std::vector<Cardinal>{g[0]});
  EXPECT_EQ(A::GroupesDeLEleveSurPeriode(*relations, eleve, TDateTime(250), TDateTime(400)), g);
  EXPECT_TRUE(A::GroupesDeLEleveSurPeriode(*relations, eleve, TDateTime(301), TDateTime(319)).empty());
}

// ---- Open absences ----

TEST_F(CascadesBaseEcole, OpenAbsencesNoLongerAllowedAreClosedWithTheFlagOrNothingIs) {
  const Cardinal eleve = Eleve(u"DURAND");
  auto* absences = B.Tables->GetTable<TXiAbsenceEleve>();
  const auto absence = [&](Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceEleve a = absences->NouvelArticle();
    a.NumeroEleve = eleve;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return Creer(absences, a);
  };
  const Cardinal ouverte = absence(10, PlaceFinAbsenceSansFin);
  const Cardinal fermee = absence(20, 25);
  const Cardinal autreOuverte = absence(30, PlaceFinAbsenceSansFin);
  auto* autorisations = B.Tables->GetTable<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur profil = autorisations->NouvelArticle();
  profil.Libelle = u"Professeurs";
  const Cardinal numeroProfil = Creer(autorisations, profil);
  const IPtr<IServiceParametresAbsence> service = GetServiceParametresAbsence(B.Registre());
  TParametresAbsenceEleve& jeu = *B.Tables->ParametresAbsenceEleve;
  const auto saisieOuverte = [&] {
    const auto* a = static_cast<const TypeAutorisationProfesseur*>(autorisations->ContenuDe(numeroProfil));
    return bool(a->AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte);
  };

  service->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(jeu.GetSaisieAbsOuverteAutorisee());
  EXPECT_TRUE(saisieOuverte());
  EXPECT_TRUE(Voisins->Fermees.empty());

  // The second closing refused: the flag, the authorisation and the first closing go back.
  Voisins->RefuserFermeture = autreOuverte;
  EXPECT_THROW(service->ModifierSaisieAbsOuverteAutorisee(false), Exception);
  EXPECT_EQ(Voisins->Fermees.size(), 2u);
  EXPECT_TRUE(jeu.GetSaisieAbsOuverteAutorisee());
  EXPECT_TRUE(saisieOuverte());
  EXPECT_TRUE(absences->EstSansPlaceFin(ouverte));

  Voisins->Fermees.clear();
  Voisins->RefuserFermeture = 0;
  service->ModifierSaisieAbsOuverteAutorisee(false);
  EXPECT_FALSE(jeu.GetSaisieAbsOuverteAutorisee());
  EXPECT_FALSE(saisieOuverte());
  // Only the open ones, each at its effective end (place 0).
  EXPECT_EQ(Voisins->Fermees, (std::vector<std::pair<Cardinal, Cardinal>>{{ouverte, 0}, {autreOuverte, 0}}));
  TypeAbsenceEleve a;
  absences->LireVerifie(ouverte, a);
  EXPECT_EQ(a.PlaceFin, 14u);
  absences->LireVerifie(fermee, a);
  EXPECT_EQ(a.PlaceFin, 25u);
}

}  // namespace ServicesBaseEcoleTests
}  // namespace ql
