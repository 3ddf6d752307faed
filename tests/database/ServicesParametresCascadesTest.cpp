// The parameter services of the year, the grid, the labels, the configuration, the notation, the
// automatic tasks and the timetable import: what each operation stores, the cascades into other
// services, and the indexes from callers that are refused before anything is written.
#include <gtest/gtest.h>

#include <set>

#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "database/services/ImplServiceKEL_ParametresLibelle.h"
#include "database/services/ImplServiceKel_ParametresAnnee.h"
#include "database/services/ImplServiceKel_ParametresConfiguration.h"
#include "database/services/ImplServiceKel_ParametresGrille.h"
#include "database/services/ImplServiceKel_ParametresImportTym.h"
#include "database/services/ImplServiceKel_ParametresNotation.h"
#include "database/services/ImplServiceKel_ParametresTachesAuto.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "database/services/ServiceKel_AbsenceEleve.h"
#include "database/services/ServiceKel_Bulletin.h"
#include "database/services/ServiceKel_Cours.h"
#include "database/services/ServiceKel_JourFerie.h"
#include "database/services/ServiceKel_Retard.h"
#include "database/services/ServiceKel_Service.h"
#include "database/services/ServiceVer_Cours.h"
#include "engine/tables/BaseTransMemoire.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/XiCS.h"
#include "foundation/values/Calendrier.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Retard.h"

namespace ql {
namespace ServicesParametresCascadesTests {

// Report-card models that refuse to be changed on demand.
class TXiBulletinRefusant : public TXiBulletin {
  QL_CLASS(TXiBulletinRefusant, TXiBulletin)

 public:
  TXiBulletinRefusant() : TXiBulletin(nullptr) {}
  std::set<Cardinal> Refuses;

 protected:
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override {
    return Refuses.count(ANumero) == 0 && TXiBulletin::ModifierXi(ANumero, AContenu);
  }
};

class TBaseServicesEssai : public TBaseXiKel {
  QL_CLASS(TBaseServicesEssai, TBaseXiKel)

 public:
  TBaseServicesEssai() : TBaseXiKel(0) {}
  void CreerTables() override {
    Bulletins = Construire<TXiBulletinRefusant>();
    AjouterTable(Bulletins);
    Cours = Construire<TXiCours>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterTable(Cours);
    Absences = Construire<TXiAbsenceEleve>(nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterTable(Absences);
    Retards = Construire<TXiRetard>(nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterTable(Retards);
  }
  TXiBulletinRefusant* Bulletins = nullptr;
  TXiCours* Cours = nullptr;
  TXiAbsenceEleve* Absences = nullptr;
  TXiRetard* Retards = nullptr;
};

// The neighbouring services, as far as the parameter services call them: each call is noted;
// the listed numbers are refused.
class TVoisinsEssai : public TObjetInterfacable,
                      public virtual IServiceCours,
                      public virtual IServiceBulletin,
                      public virtual IServiceService,
                      public virtual IServiceJourFerie,
                      public virtual IServiceCoursVer,
                      public virtual IServiceAbsenceEleve,
                      public virtual IServiceRetard {
 public:
  explicit TVoisinsEssai(TBaseServicesEssai* ABase) : TObjetInterfacable(true), Base(ABase) {}

  void Supprimer(Cardinal ACours, const TypeOptionsSuppressionCours& AOptions) override {
    EXPECT_TRUE(AOptions.Contains(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles));
    EXPECT_TRUE(AOptions.Contains(TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture));
    if (Refuses.count(ACours)) throw Exception(u"cours verrouillé");
    Base->Cours->Supprimer(ACours);
  }
  void Modifier(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) override {
    BulletinsModifies.push_back(ANumeroBulletin);
    Base->Bulletins->Modifier(ANumeroBulletin, ABulletin);
  }
  void Creer(const String&, Cardinal&) override { ADD_FAILURE() << "no template is created here"; }
  void ModifierParametrageParDefautDesNonPersonnalises() override { ++ParametragesParDefaut; }
  void VerifierPourAnnee() override { ++VerificationsJoursFeries; }
  void DecalerTousCoursPourAnneeScolaire(Integer ANombreSemaines, const TypeDomaine&) override {
    DecalagesCours.push_back(ANombreSemaines);
  }
  void Modifier(Cardinal ANumeroAbsence, const TypeAbsenceEleve& AAbsence) override {
    if (Refuses.count(ANumeroAbsence) && EchecsRestants-- != 0) throw Exception(u"absence refusée");
    Base->Absences->Modifier(ANumeroAbsence, AAbsence);
  }
  void Supprimer(Cardinal ANumeroAbsence) override { Base->Absences->TXiClientServeur_::Supprimer(ANumeroAbsence); }
  void Fermer(Cardinal, Cardinal) override { ADD_FAILURE() << "the year moves close no absence"; }
  void ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) override {
    TypeRetard r;
    Base->Retards->LireVerifie(ANumeroRetard, r);
    r.Place = APlace;
    Base->Retards->Modifier(ANumeroRetard, r);
  }

  TBaseServicesEssai* Base;
  std::set<Cardinal> Refuses;
  Integer EchecsRestants = -1;  // negative: for ever
  std::vector<Cardinal> BulletinsModifies;
  Integer ParametragesParDefaut = 0;
  Integer VerificationsJoursFeries = 0;
  std::vector<Integer> DecalagesCours;
};

template <typename I>
void Recenser(TListeProxiesServicesInvocables& ARegistre, IInterface* AImplementation) {
  IPtr<IProxyServiceInvocable> proxy(Construire<TProxyServiceLocal>(true));
  proxy->SetGuidService(I::IID);
  proxy->SetImplementation(AImplementation);
  ARegistre.DefinirProxy(I::IID, proxy.get());
}

class ServicesParametresCascades : public ::testing::Test {
 protected:
  void SetUp() override {
    Base = Possede<TBaseServicesEssai>(Construire<TBaseServicesEssai>());
    Base->Reinitialiser();
    Gestionnaire = Possede<TBaseTransMemoire>(Construire<TBaseTransMemoire>(Base.get()));
    TSetupBaseXi::SetGestionnaireTransactions(*Base, Gestionnaire.get());
    TListeProxiesServicesInvocables* r = Registre.get();
    CreerService<TServiceParametresAnnee>(r, Base.get(), nullptr);
    CreerService<TServiceParametresGrille>(r, Base.get(), nullptr);
    CreerService<TServiceParametresLibelle>(r, Base.get(), nullptr);
    CreerService<TServiceParametresConfiguration>(r, Base.get(), nullptr);
    CreerService<TServiceParametresNotation>(r, Base.get(), nullptr);
    CreerService<TServiceParametresTachesAuto>(r, Base.get(), nullptr);
    CreerService<TServiceParametresImportTym>(r, Base.get(), nullptr);
    Voisins = IPtr<TVoisinsEssai>(Construire<TVoisinsEssai>(Base.get()));
    IInterface* v = static_cast<IServiceCours*>(Voisins.get());
    Recenser<IServiceCours>(*r, v);
    Recenser<IServiceBulletin>(*r, v);
    Recenser<IServiceService>(*r, v);
    Recenser<IServiceJourFerie>(*r, v);
    Recenser<IServiceCoursVer>(*r, v);
    Recenser<IServiceAbsenceEleve>(*r, v);
    Recenser<IServiceRetard>(*r, v);
  }
  void TearDown() override {
    Registre->Vider();
    TSetupBaseXi::SetGestionnaireTransactions(*Base, nullptr);
    Base.reset();
    Gestionnaire.reset();
  }
  template <typename I>
  IPtr<I> Service() const {
    return GetService<I>(Registre.get());
  }
  TParametresGrille& Grille() const { return *Base->ParametresGrille; }
  TParametresAnnee& Annee() const { return *Base->ParametresAnnee; }
  // The free half-days as "morning ranks/afternoon ranks", one digit per rank.
  std::string Libres() const {
    std::string s;
    for (TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}) {
      if (!s.empty()) s += '/';
      for (Integer r = 0; r < 7; ++r) s += Grille().JoursLibres()(d, r) ? '1' : '0';
    }
    return s;
  }
  void OuvrirJours(std::initializer_list<Integer> AJours) {
    TypeJoursGrille jours{};
    for (Integer j : AJours) jours[std::size_t(j)] = true;
    Grille().SetJoursOuvres(jours);
  }

  TypeBulletin Modele(bool AAvecECTS) {
    TypeBulletin b;
    b.Ident = ++Ident;
    b.Nom = Format(u"Modèle %d", {Integer(Ident)});
    b.AfficherECTS = AAvecECTS;
    return b;
  }

  Cardinal Ident = 0;
  Possede<TBaseServicesEssai> Base;
  Possede<TBaseTransMemoire> Gestionnaire;
  Possede<TListeProxiesServicesInvocables> Registre{Construire<TListeProxiesServicesInvocables>()};
  IPtr<TVoisinsEssai> Voisins;
};

TEST_F(ServicesParametresCascades, TheBasesRegistryMakesTheseServicesWithTheirClientKinds) {
  Possede<TProxiesServicesLocauxKel> registre(Construire<TProxiesServicesLocauxKel>(Base.get(), nullptr));
  struct Cas {
    TGUID Guid;
    Cardinal Masque;
  };
  for (const Cas& c : {Cas{IServiceParametresAnnee::IID, 10}, Cas{IServiceParametresGrille::IID, 10},
                       Cas{IServiceParametresLibelle::IID, 10}, Cas{IServiceParametresConfiguration::IID, 10},
                       Cas{IServiceParametresNotation::IID, 8}, Cas{IServiceParametresTachesAuto::IID, 10},
                       Cas{IServiceParametresImportTym::IID, 10}}) {
    SCOPED_TRACE(StringToUtf8(GUIDToString(c.Guid)));
    EXPECT_EQ(registre->GetProxy(c.Guid)->GetTypesDeClient(), c.Masque);
  }
  EXPECT_TRUE(GetServiceParametresGrille(registre.get()));
  EXPECT_TRUE(GetServiceParametresAnnee(registre.get()));
  registre->Vider();
}

TEST_F(ServicesParametresCascades, TheImportRecordChangesOneFieldAtATimeAndRefusesAnIndexPastItsEightDates) {
  auto service = Service<IServiceParametresImportTym>();
  const TDateTime date = EncodeDate(2026, 9, 1);
  service->ModifierDateGenerationTym(date, 3);
  const TypeParametresLectureAutoTym& l = Base->ParametresTachesAuto->GetParametresLectureAutoTym();
  for (Integer i = 0; i < 8; ++i) EXPECT_EQ(l.DateGenerationTym[i] == date, i == 3) << i;
  for (Cardinal indice : {8u, 9u, 0xFFFFFFFFu}) EXPECT_THROW(service->ModifierDateGenerationTym(date, indice), ERangeError);
  service->ModifierRepertoireDeLecture(u"/imports");
  service->AjouterMessageDAlerteImportAutoTym(TypeMessageAlerteImportAutoTym::MessageIA_PasDeCours);
  service->AjouterMessageDAlerteImportAutoTym(TypeMessageAlerteImportAutoTym::MessageIA_PasDeCours);
  service->AjouterMessageDAlerteImportAutoTym(TypeMessageAlerteImportAutoTym::MessageIA_NbrProf);
  EXPECT_EQ(l.MessagesDAlerte.Count(), 2);
  EXPECT_EQ(l.RepertoireDeLecture, u"/imports");
  EXPECT_EQ(l.DateGenerationTym[3], date);
  service->ViderMessagesDAlerteImportAutoTym();
  EXPECT_TRUE(l.MessagesDAlerte.Empty());
  service->ModifierIgnorerGAEV(true);
  EXPECT_TRUE(l.IgnorerGAEV);
}

TEST_F(ServicesParametresCascades, TheIdentityServiceExportIsCheckedInOrder) {
  namespace M = ServiceKel_ParametresTachesAuto;
  static String numero;
  ImplServiceKel_ParametresTachesAuto::DefinirLectureNumeroEtablissement([](TBaseXiKel&) { return numero; });
  auto service = Service<IServiceParametresTachesAuto>();
  struct Cas {
    bool Recherche;
    TypeDestExportCasIdProduit Destinataire;
    const char16_t* Numero;
    const char16_t* Code;
    bool Auto;
    const char16_t* Url;
    StringView Message;  // empty: stored
  };
  const auto D = TypeDestExportCasIdProduit::DEIP_Aucun;
  const auto C = TypeDestExportCasIdProduit(1);
  for (const Cas& c : {
           Cas{false, D, u"", u"", true, u"", u""},
           Cas{true, D, u"0750001A", u"X", false, u"", M::RS_DestinataireAbsent},
           Cas{true, C, u"", u"", false, u"", M::RS_NumeroEtablissementVide},
           Cas{true, C, u"0750001A", u"", false, u"", M::RS_CodeRapprochementVide},
           Cas{true, C, u"0750001A", u"X", true, u"", M::RS_UrlExportVide},
           Cas{true, C, u"0750001A", u"X", false, u"", u""},
           Cas{true, C, u"0750001A", u"X", true, u"https://exemple", u""},
       }) {
    numero = c.Numero;
    TypeInfoExportCasIdProduit info;
    info.RechercheParIdProduit = c.Recherche;
    info.Destinataire = c.Destinataire;
    info.CodeRapprochement = c.Code;
    info.ExportAutoActif = c.Auto;
    info.UrlExport = c.Url;
    Base->ParametresTachesAuto->StockerInfoExportCasIdProduit(TypeInfoExportCasIdProduit{});
    String message;
    try {
      service->ModifierInfoExportCasIdProduit(info);
    } catch (const Exception& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, String(c.Message));
    EXPECT_EQ(Base->ParametresTachesAuto->GetInfoExportCasIdProduit().UrlExport, c.Message.empty() ? String(c.Url) : u"");
    EXPECT_EQ(bool(Base->ParametresTachesAuto->GetInfoExportCasIdProduit().RechercheParIdProduit),
              c.Message.empty() && c.Recherche);
  }
  ImplServiceKel_ParametresTachesAuto::DefinirLectureNumeroEtablissement(nullptr);
}

TEST_F(ServicesParametresCascades, TheServersBackupOptionLeavesTheBasesBackupAndArchivingAlone) {
  auto service = Service<IServiceParametresTachesAuto>();
  const TypeParametresArchivageVerdane avant = Base->ParametresTachesAuto->GetArchivageVerdane();
  OptionsKelvra::Options().sauvegardeserveur = 1;
  service->ModifierArchivageVerdane(!avant.ArchivageActif, EncodeTime(3, 0, 0, 0), 9, u"/archives", TDateTime(), true,
                                    true, true);
  service->ModifierSauvegardeVerdane(true, 3, u"/sauvegardes", 1, TDateTime());
  OptionsKelvra::Options().sauvegardeserveur = 0;
  EXPECT_EQ(Base->ParametresTachesAuto->GetArchivageVerdane(), avant);
  service->ModifierArchivageVerdane(true, EncodeTime(3, 0, 0, 0), 9, u"/archives", TDateTime(), true, false, true);
  EXPECT_EQ(Base->ParametresTachesAuto->GetArchivageVerdane().NombreArchives, 9u);
  EXPECT_EQ(Base->ParametresTachesAuto->GetArchivageVerdane().RepertoireArchivage, u"/archives");
  service->ModifierExportationVerdane(true, true, {}, true, false, 600, true, 0.5);
  const TypeParametresExportAuto& e = Base->ParametresTachesAuto->GetExportationVerdane(true);
  EXPECT_TRUE(e.Activer && e.ExportOnSave && e.HeureFixe && !e.ExportPourTousEtabs);
  EXPECT_EQ(e.HeureExport, 600u);
  EXPECT_EQ(e.PeriodeExport.Valeur(), 0.5);
}

TEST_F(ServicesParametresCascades, ClosingAndOpeningAGridDayShiftsTheFreeHalfDays) {
  OuvrirJours({0, 1, 2, 3, 4});
  for (Cardinal d : {0u, 1u})
    for (Cardinal r = 0; r < 7; ++r) Grille().SetJourLibre(d, r, false);
  for (Integer r : {3, 4}) Grille().SetJourLibre(Cardinal(TypeDemiJournee::ApresMidi), Cardinal(r), true);
  Grille().SetJourLibre(Cardinal(TypeDemiJournee::Matin), 1, true);
  auto service = Service<IServiceParametresGrille>();
  EXPECT_EQ(Libres(), "0100000/0001100");
  service->ModifierJourOuvre(2, false);
  EXPECT_FALSE(Grille().JoursOuvres()[2]);
  EXPECT_EQ(Libres(), "0100000/0011000");
  service->ModifierJourOuvre(2, true);
  EXPECT_EQ(Libres(), "0100000/0001100");
  // The value the day already has: nothing rewritten.
  service->ModifierJourOuvre(2, true);
  EXPECT_EQ(Libres(), "0100000/0001100");
  for (Cardinal jour : {7u, 12u, 0xFFFFFFFFu}) EXPECT_THROW(service->ModifierJourOuvre(jour, false), ERangeError);
  EXPECT_THROW(service->ModifierJoursLibres(TypeDemiJournee(2), 0, true), ERangeError);
  EXPECT_THROW(service->ModifierJoursLibres(TypeDemiJournee::Matin, 7, true), ERangeError);
  EXPECT_THROW(service->ModifierJoursConcernesDemiPension(7, true), ERangeError);
  EXPECT_THROW(service->ModifierDemiPensionServiceActif(4, true), ERangeError);
  EXPECT_THROW(service->ModifierInterClasseActive(3, true), ERangeError);
  EXPECT_EQ(Libres(), "0100000/0001100");
}

TEST_F(ServicesParametresCascades, AHalfDayMadeFreeLosesItsCoursesButOneTheCourseServiceKeeps) {
  OuvrirJours({0, 1, 2, 3, 4});
  const Cardinal p = Grille().PlacesParJour();
  const Cardinal midi = Grille().PlaceDemiJourneeAbsence();
  ASSERT_GT(midi, 1u);
  ASSERT_LT(midi, p);
  const auto creer = [&](Cardinal APlace, Cardinal ADuree) {
    TypeCours c;
    c.Ident = ++Ident;
    c.Place = APlace;
    c.Duree = ADuree;
    return Base->Cours->AjouterArticle(c);
  };
  const Cardinal avant = creer(2 * p, midi);             // the morning of rank 2, up to noon
  const Cardinal aCheval = creer(2 * p + midi - 1, 2);   // over noon
  const Cardinal apres = creer(2 * p + midi, 1);         // the afternoon
  const Cardinal verrouille = creer(2 * p + midi + 1, 1);
  const Cardinal autreJour = creer(3 * p + midi, 1);
  Voisins->Refuses = {verrouille};
  auto service = Service<IServiceParametresGrille>();
  service->ModifierJoursLibres(TypeDemiJournee::ApresMidi, 2, true);
  EXPECT_TRUE(Base->Cours->ArticleExiste(avant));
  EXPECT_FALSE(Base->Cours->ArticleExiste(aCheval));
  EXPECT_FALSE(Base->Cours->ArticleExiste(apres));
  EXPECT_TRUE(Base->Cours->ArticleExiste(verrouille));
  EXPECT_TRUE(Base->Cours->ArticleExiste(autreJour));
  // Back to not free, or a rank beyond the open days: nothing deleted.
  service->ModifierJoursLibres(TypeDemiJournee::ApresMidi, 3, false);
  service->ModifierJoursLibres(TypeDemiJournee::Matin, 5, true);
  EXPECT_TRUE(Base->Cours->ArticleExiste(autreJour));
}

TEST_F(ServicesParametresCascades, TheNotationServiceKeepsTheOtherMaximaAndRollsTheModelsBackTogether) {
  auto service = Service<IServiceParametresNotation>();
  const TypeTaillesMaxAppreciation avant = Base->ParametresNotation->TaillesMaxAppreciation();
  service->ModifierTailleMaxAppreciation(TypeGenreAppreciation::GA_Releve_Generale, 500);
  for (Integer g = 0; g < 7; ++g) {
    const auto genre = TypeGenreAppreciation(g);
    EXPECT_EQ(Base->ParametresNotation->TailleMaxAppreciation(genre),
              genre == TypeGenreAppreciation::GA_Releve_Generale ? 500u : avant[genre]);
  }
  EXPECT_THROW(service->ModifierTailleMaxAppreciation(TypeGenreAppreciation(7), 1), ERangeError);
  EXPECT_THROW(service->ModifierGenreSurmarkParDefaut(TypeGenreSurmark(9)), ERangeError);

  std::vector<Cardinal> modeles;
  for (Integer i = 0; i < 3; ++i) modeles.push_back(Base->Bulletins->AjouterArticle(Modele(false)));
  const bool initial = Base->ParametresNotation->AfficherMoyenneGenerale();
  service->ModifierAfficherMoyenneGenerale(!initial);
  for (Cardinal n : modeles) {
    TypeBulletin b;
    Base->Bulletins->Lire(n, b);
    EXPECT_EQ(bool(b.AfficherMoyenneGenerale), !initial);
  }
  Base->Bulletins->Refuses = {modeles[2]};
  // The models written before the refusal go back with the transaction (the set's own value goes
  // back through its block, which this base without files does not have).
  EXPECT_THROW(service->ModifierAfficherMoyenneGenerale(initial), EExceptionModificationImpossible);
  for (Cardinal n : modeles) {
    TypeBulletin b;
    Base->Bulletins->Lire(n, b);
    EXPECT_EQ(bool(b.AfficherMoyenneGenerale), !initial) << n;
  }
}

TEST_F(ServicesParametresCascades, TheConfigurationServiceChangesOneValueOfItsRecords) {
  auto service = Service<IServiceParametresConfiguration>();
  TParametresConfiguration& c = *Base->ParametresConfiguration;
  const Cardinal numero = c.GetNumeroCourrier();
  service->IncrementerNumeroCourrier();
  service->IncrementerNumeroCourrier();
  EXPECT_EQ(c.GetNumeroCourrier(), numero + 2);
  const TypeSuspensionImport avant = c.GetSuspensionImport();
  service->ModifierCreneauxSuspensionImport(2, true, EncodeTime(13, 0, 0, 0), EncodeTime(15, 0, 0, 0));
  EXPECT_EQ(c.GetSuspensionImport().DateFin, avant.DateFin);
  EXPECT_EQ(c.GetSuspensionImport().Creneaux[0], avant.Creneaux[0]);
  EXPECT_TRUE(c.GetSuspensionImport().Creneaux[1].Active);
  EXPECT_EQ(c.GetSuspensionImport().Creneaux[1].HeureFin, EncodeTime(15, 0, 0, 0));
  for (Cardinal creneau : {0u, 3u}) EXPECT_THROW(service->ModifierCreneauxSuspensionImport(creneau, true, {}, {}), ERangeError);
  EXPECT_THROW(service->ModifierActivationParGenreRepas(true, TypeGenreRepasEleve(2)), ERangeError);
  service->ModifierParametresServiceParDefaut(false, false, false, false, false, false, false, false, false, false, true);
  EXPECT_EQ(Voisins->ParametragesParDefaut, 1);
  EXPECT_TRUE(c.GetParametresServiceParDefaut().MatiereProfSurMemeLigne);
  EXPECT_FALSE(c.GetParametresServiceParDefaut().AvecSousServices);

  const Cardinal a = Base->Bulletins->AjouterArticle(Modele(true));
  Base->Bulletins->AjouterArticle(Modele(false));
  service->ModifierGestionECTS(true);
  EXPECT_TRUE(Voisins->BulletinsModifies.empty());
  service->ModifierGestionECTS(false);
  EXPECT_EQ(Voisins->BulletinsModifies, std::vector<Cardinal>{a});
  TypeBulletin b;
  Base->Bulletins->Lire(a, b);
  EXPECT_FALSE(b.AfficherECTS);
}

TEST_F(ServicesParametresCascades, TurningECTSOffPutsTheModelsBackTogetherWhenOneIsRefused) {
  auto service = Service<IServiceParametresConfiguration>();
  service->ModifierGestionECTS(true);
  std::vector<Cardinal> modeles;
  for (Integer i = 0; i < 3; ++i) modeles.push_back(Base->Bulletins->AjouterArticle(Modele(true)));
  Base->Bulletins->Refuses = {modeles[2]};
  EXPECT_THROW(service->ModifierGestionECTS(false), EExceptionModificationImpossible);
  // The models written before the refusal go back with it.
  for (Cardinal n : modeles) {
    TypeBulletin b;
    Base->Bulletins->Lire(n, b);
    EXPECT_TRUE(b.AfficherECTS) << n;
  }
  Base->Bulletins->Refuses.clear();
  service->ModifierGestionECTS(false);
  for (Cardinal n : modeles) {
    TypeBulletin b;
    Base->Bulletins->Lire(n, b);
    EXPECT_FALSE(b.AfficherECTS) << n;
  }
}

TEST_F(ServicesParametresCascades, TheLabelServiceRefusesAPositionOutsideItsEnumeration) {
  auto service = Service<IServiceParametresLibelle>();
  service->ModifierLibelleSemaineA(u"Semaine verte");
  EXPECT_EQ(Base->ParametresLibelle->GetLibelleSemaineA(), u"Semaine verte");
  EXPECT_THROW(service->ModifierStrLibelleHoraire(TypePositionPlage(2), 0, u"8h00"), ERangeError);
  EXPECT_THROW(service->ModifierAffichageSequence(0, TypeSortie(5), true), ERangeError);
  EXPECT_THROW(service->ModifierStrSequence(10000, u"x"), ERangeError);
}

TEST_F(ServicesParametresCascades, SettingTheNotationEndBeforeItsStartExchangesThem) {
  auto service = Service<IServiceParametresAnnee>();
  const TDateTime debut = EncodeDate(2026, 9, 1), fin = EncodeDate(2027, 6, 30);
  service->ModifierDateNotationDebut(debut);
  service->ModifierDateNotationFin(fin);
  service->ModifierDateNotationFin(EncodeDate(2026, 8, 1));
  EXPECT_EQ(Annee().DateNotationDebut(), EncodeDate(2026, 8, 1));
  EXPECT_EQ(Annee().DateNotationFin(), debut);
  service->ModifierDateNotationDebut(EncodeDate(2026, 10, 1));
  EXPECT_EQ(Annee().DateNotationDebut(), debut);
  EXPECT_EQ(Annee().DateNotationFin(), EncodeDate(2026, 10, 1));
  EXPECT_THROW(service->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(6), debut), ERangeError);
}

TEST_F(ServicesParametresCascades, ANewLastDateBringsTheFirstTrimesterBackWithinTheYear) {
  auto service = Service<IServiceParametresAnnee>();
  const TDateTime premiere = EncodeDate(2026, 9, 1);
  service->ModifierPremiereEtDerniereDate(premiere, EncodeDate(2027, 7, 4), true);
  service->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre,
                                                    EncodeDate(2027, 1, 15));
  service->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre,
                                                    EncodeDate(2027, 1, 31));
  service->ModifierPremiereEtDerniereDate(premiere, TDateTime(premiere.Valeur + 100), false);
  EXPECT_EQ(Annee().DateDebutPeriode(TypePeriodeNotationOfficielle::PremierTrimestre), TDateTime(premiere.Valeur + 25));
  EXPECT_EQ(Annee().DateDebutPeriode(TypePeriodeNotationOfficielle::PremierSemestre), TDateTime(premiere.Valeur + 50));
  EXPECT_EQ(Annee().DateDebutPeriode(TypePeriodeNotationOfficielle::TroisiemeTrimestre), TDateTime(premiere.Valeur + 100));
  EXPECT_EQ(Annee().DateNotationFin(), TDateTime(premiere.Valeur + 100));
  // An end already within the year stays.
  service->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre,
                                                    TDateTime(premiere.Valeur + 10));
  service->ModifierPremiereEtDerniereDate(premiere, TDateTime(premiere.Valeur + 90), false);
  EXPECT_EQ(Annee().DateDebutPeriode(TypePeriodeNotationOfficielle::PremierTrimestre), TDateTime(premiere.Valeur + 10));
}

TEST_F(ServicesParametresCascades, MovingTheYearToAWednesdayStartsItsWeeksOnTheMondayBefore) {
  Grille().SetPremierJourSemaine(2);  // Monday
  auto service = Service<IServiceParametresAnnee>();
  const TDateTime mercredi = EncodeDate(2026, 9, 2);
  ASSERT_EQ(DayOfWeek(mercredi), 4);
  EXPECT_FALSE(service->AffecterPremiereDate(mercredi, true, true, false, true));
  const TDateTime lundi = EncodeDate(2026, 8, 31);
  EXPECT_EQ(Annee().PremiereDate(), mercredi);
  EXPECT_EQ(Annee().PremiereDateGrille(), lundi);
  EXPECT_EQ(Annee().DerniereDate(), TDateTime(lundi.Valeur + 363));
  EXPECT_EQ(Annee().AnneeScolaire(), TMethodesCalendrier::StrAnneeScolaire(mercredi));
  EXPECT_GE(Voisins->VerificationsJoursFeries, 1);
}

TEST_F(ServicesParametresCascades, ShiftingTheYearMovesAbsencesAndGivesUpOnThoseThatCanNeverBeWritten) {
  Grille().SetPremierJourSemaine(2);
  auto service = Service<IServiceParametresAnnee>();
  const TDateTime lundi = EncodeDate(2026, 8, 31);
  service->AffecterPremiereDate(lundi, true, true, false, true);
  Voisins->DecalagesCours.clear();
  const Cardinal p = Grille().PlacesParJour();
  const auto absence = [&](Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceEleve a;
    a.Ident = ++Ident;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return Base->Absences->AjouterArticle(a);
  };
  const Cardinal ouverte = absence(20 * p, 0xFFFFFFFFu);
  const Cardinal avantAnnee = absence(2 * p, 3 * p);  // ends before the new first place
  const Cardinal retardee = absence(30 * p, 31 * p);  // refused once, written on a later pass
  const Cardinal bloquee = absence(40 * p, 41 * p);   // refused for ever
  Voisins->Refuses = {retardee};
  Voisins->EchecsRestants = 1;
  // One week later: every place moves 7 days back.
  IPtr<IResultat> resultat = service->AffecterPremiereDate(TDateTime(lundi.Valeur + 7), true, false, false, true);
  EXPECT_FALSE(resultat);
  TypeAbsenceEleve a;
  Base->Absences->Lire(ouverte, a);
  EXPECT_EQ(a.PlaceDebut, 13 * p);
  EXPECT_EQ(a.PlaceFin, 0xFFFFFFFFu);
  EXPECT_FALSE(Base->Absences->ArticleExiste(avantAnnee));
  Base->Absences->Lire(retardee, a);
  EXPECT_EQ(a.PlaceDebut, 23 * p);
  EXPECT_EQ(Voisins->DecalagesCours, std::vector<Integer>{-1});

  Voisins->Refuses = {bloquee};
  Voisins->EchecsRestants = -1;
  resultat = service->AffecterPremiereDate(TDateTime(lundi.Valeur + 14), true, false, false, true);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_NE(resultat->GetMessage().find(Format(u"absence %u", {bloquee})), String::npos);
  Base->Absences->Lire(bloquee, a);
  EXPECT_EQ(a.PlaceDebut, 33 * p);  // left where the first move put it
}

TEST(RejouerEcritures, StopsAfterAPassWithoutProgressAndKeepsWhatIsLeft) {
  using ImplServiceKel_ParametresAnnee::Rejouer;
  using ImplServiceKel_ParametresAnnee::TEcritureEnAttente;
  std::vector<Integer> ordre;
  Integer essaisB = 0, essaisC = 0;
  std::vector<TEcritureEnAttente> ecritures;
  ecritures.push_back({[&] { ordre.push_back(1); }, u"a"});
  // Succeeds on its second try.
  ecritures.push_back({[&] {
                         ordre.push_back(2);
                         if (++essaisB < 2) throw Exception(u"b");
                       },
                       u"b"});
  ecritures.push_back({[&] {
                         ordre.push_back(3);
                         ++essaisC;
                         throw Exception(u"c");
                       },
                       u"c"});
  const std::vector<TEcritureEnAttente> restes = Rejouer(std::move(ecritures));
  ASSERT_EQ(restes.size(), 1u);
  EXPECT_EQ(restes[0].Description, u"c");
  // From the last towards the first, then again over what is left, until a pass changes nothing.
  EXPECT_EQ(ordre, (std::vector<Integer>{3, 2, 1, 3, 2, 3}));
  EXPECT_EQ(essaisC, 3);
  EXPECT_TRUE(Rejouer({}).empty());
}

}  // namespace ServicesParametresCascadesTests
}  // namespace ql
