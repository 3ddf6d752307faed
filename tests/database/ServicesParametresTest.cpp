// The parameter services and the local registry that creates them: every operation reaches its
// set, values from callers that would index past a table are refused, the cascades of the
// contact code, and a serialised call through the registry.
#include <gtest/gtest.h>

#include <functional>

#include "database/base/BaseXiVer.h"
#include "database/blocks/NetParametresKel_Contact.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "database/services/ImplServiceKel_ParametresAbsenceEleve.h"
#include "database/services/ImplServiceKel_ParametresBrevet.h"
#include "database/services/ImplServiceKel_ParametresCalculateur.h"
#include "database/services/ImplServiceKel_ParametresContact.h"
#include "database/services/ImplServiceKel_ParametresDEP.h"
#include "database/services/ImplServiceKel_ParametresExportNotanet.h"
#include "database/services/ImplServiceKel_ParametresGEP.h"
#include "database/services/ImplServiceKel_ParametresIdentite.h"
#include "database/services/ImplServiceKel_ParametresImpression.h"
#include "database/services/ImplServiceKel_ParametresPrevisionnel.h"
#include "database/services/ImplServiceKel_ParametresPropriete.h"
#include "database/services/ImplServiceKel_ParametresRessources.h"
#include "database/services/ImplServiceKel_ParametresStatistiques.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "database/services/SerialisateursParametresServices.h"
#include "database/services/ServiceKel_AutorisationProfesseur.h"
#include "database/services/ServiceKel_Coordonnees.h"
#include "engine/tables/BaseTransMemoire.h"
#include "engine/tables/XiObj.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tests/database/BaseParametresEssai.h"

using namespace ql;

namespace ServicesParametresTests {
using essai_base_parametres::TBaseXiParamEssai;

class TBaseXiVerEssai : public TBaseXiVer {
  QL_CLASS(TBaseXiVerEssai, TBaseXiVer)

 public:
  TBaseXiVerEssai() : TBaseXiVer(0) {}
  void CreerTables() override {}
};

class ServicesParametresTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVerEssai> Base{Construire<TBaseXiVerEssai>()};
  Possede<TProxiesServicesLocauxVer> Registre{Construire<TProxiesServicesLocauxVer>(Base.get(), nullptr)};
  void TearDown() override { Registre->Vider(); }
};

TEST_F(ServicesParametresTest, TheRegistryHoldsEveryParameterServiceAndHandsOutTheServiceItself) {
  const TGUID guids[] = {IServiceParametresBrevet::IID,    IServiceParametresContact::IID,
                         IServiceParametresDEP::IID,       IServiceParametresExportNotanet::IID,
                         IServiceParametresGEP::IID,       IServiceParametresIdentite::IID,
                         IServiceParametresImpression::IID, IServiceParametresPropriete::IID,
                         IServiceParametresRessources::IID, IServiceParametresStatistiques::IID,
                         IServiceParametresAbsence::IID,   IServiceParametresCalculateur::IID,
                         IServiceParametresPrevisionnel::IID};
  // Besides these, the year, grid, label, configuration, notation, automatic-task and
  // timetable-import services, the base's log and the import hook.
  EXPECT_EQ(Registre->Nombre(), std::size(guids) + 9);
  for (const TGUID& guid : guids) {
    SCOPED_TRACE(StringToUtf8(GUIDToString(guid)));
    IPtr<IProxyServiceInvocable> proxy = Registre->GetProxy(guid);
    EXPECT_EQ(proxy->GetTypesDeClient(), 10u);
    EXPECT_TRUE(dynamic_cast<TProxyAutoServiceInvocable*>(proxy.get()));
    EXPECT_TRUE(MemeObjet(Registre->GetService(guid).get(), proxy->GetImplementation().get()));
    EXPECT_TRUE(dynamic_cast<TServiceKelvra*>(proxy->GetImplementation().get()));
  }
  EXPECT_TRUE(GetServiceParametresBrevet(Registre.get()));
  EXPECT_TRUE(GetServiceParametresAbsence(Registre.get()));
  EXPECT_THROW(GetServiceCoordonnees(Registre.get()), Exception);  // not in this registry
}

TEST_F(ServicesParametresTest, EachOperationReachesItsSet) {
  TBaseXiKel& b = *Base;
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<bool()> Verifier;
  };
  const Cas cas[] = {
      {"brevet arrondi", [&] { GetServiceParametresBrevet(Registre.get())->ModifierArrondiGeneral(TypeArrondi::PointSuperieur); },
       [&] { return b.ParametresBrevet->GetArrondiGeneral() == TypeArrondi::PointSuperieur; }},
      {"brevet seuil", [&] { GetServiceParametresBrevet(Registre.get())->ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis, 12); },
       [&] { return b.ParametresBrevet->GetSeuilAffectationMaitrise(TypeGenreAffectationAuto::Aff_Auto_Avis) == 12; }},
      {"dep seuil", [&] { GetServiceParametresDEP(Registre.get())->ModifierSeuilDEP(3.5); },
       [&] { return b.ParametresDEP->GetSeuilDEP() == 3.5; }},
      {"notanet", [&] { GetServiceParametresExportNotanet(Registre.get())->ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees::ExportSouple); },
       [&] { return b.ParametresExportNotanet->GetOptionExportMMNonCalculees() == TypeOptionExportMMNonCalculees::ExportSouple; }},
      {"gep", [&] { GetServiceParametresGEP(Registre.get())->ModifierNumeroServiceGEPAGenerer(44); },
       [&] { return b.ParametresGEP->GetNumeroServiceGEPAGenerer() == 44; }},
      {"impression", [&] { GetServiceParametresImpression(Registre.get())->ModifierImpressionSeuilAlarmeSurNombrePages(80); },
       [&] { return b.ParametresImpression->GetImpressionSeuilAlarmeSurNombrePages() == 80; }},
      {"propriete", [&] { GetServiceParametresPropriete(Registre.get())->ModifierDateCNIL(TDateTime(45000.0)); },
       [&] { return b.ParametresPropriete->GetDateCNIL() == TDateTime(45000.0); }},
      {"statistiques", [&] { GetServiceParametresStatistiques(Registre.get())->ModifierCompterTrousAutourDPClasse(true); },
       [&] { return b.ParametresStatistiques->GetCompterTrousAutourDPClasse(); }},
      {"absence", [&] { GetServiceParametresAbsence(Registre.get())->ModifierDureeRetardDefaut(15); },
       [&] { return b.ParametresAbsenceEleve->GetDureeRetardDefaut() == 15; }},
      {"calculateur", [&] { GetServiceParametresCalculateur(Registre.get())->ModifierInfosPoids(1, 2, 3, 4); },
       [&] { return b.ParametresCalculateur->GetInfosPoids() == TypeInfosPoids{1, 2, 3, 4}; }},
      {"previsionnel", [&] { GetServiceParametresPrevisionnel(Registre.get())->ModifierCalculParClassePrevDesPreferences(true); },
       [&] { return bool(b.ParametresPrevisionnel->Preferences().CalculParClassePrev); }},
      {"previsionnel total", [&] { GetServiceParametresPrevisionnel(Registre.get())->ModifierTotalHS(12.5); },
       [&] { return b.ParametresPrevisionnel->TotalHS().Valeur() == 12.5; }},
      {"ressources quotite", [&] { GetServiceParametresRessources(Registre.get())->ModifierQuotiteProfesseurParDefaut(18); },
       [&] { return b.ParametresRessources->QuotiteProfesseurParDefaut().Valeur() == 18; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(c.Verifier());
    c.Appel();
    EXPECT_TRUE(c.Verifier());
  }
}

TEST_F(ServicesParametresTest, RelaxationsFollowTheirRules) {
  const IPtr<IServiceParametresCalculateur> s = GetServiceParametresCalculateur(Registre.get());
  const TParametresCalculateur& p = *Base->ParametresCalculateur;
  const auto genre = TypeGenreAssouplissement::aspSuccessionMatiere;
  s->ModifierAssouplissement_SetNbViolations(genre, 0);
  s->ModifierAssouplissement_SetActif(genre, true);
  EXPECT_TRUE(p.GetAssouplissement(genre).Actif);
  EXPECT_EQ(p.GetAssouplissement(genre).NbViolations, 1);
  s->ModifierAssouplissement_SetNbViolations(genre, 3);
  EXPECT_TRUE(p.GetAssouplissement(genre).Actif);
  s->ModifierAssouplissement_SetNbViolations(genre, 0);
  EXPECT_FALSE(p.GetAssouplissement(genre).Actif);
  s->ModifierAssouplissement_SetSeuils(genre, -3, 7);
  EXPECT_EQ(p.GetAssouplissement(genre).Seuil1, -3);
  EXPECT_EQ(p.GetAssouplissement(genre).Seuil2, 7);
  s->ModifierAssouplissement_SetSeuil1(genre, 5);
  EXPECT_EQ(p.GetAssouplissement(genre).Seuil1, 5);
  EXPECT_EQ(p.GetAssouplissement(genre).Seuil2, 7);
  const TypeListePrioOptim liste = {TypeChoixOptim::tcoIsoles, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoAucun};
  s->ModifierPrioritesOptimisation(TypeTypeOptim::ttoClasses, liste);
  EXPECT_EQ(p.GetPrioritesOptimisation(TypeTypeOptim::ttoClasses)[0], TypeChoixOptim::tcoIsoles);
  EXPECT_EQ(p.GetPrioritesOptimisation(TypeTypeOptim::ttoClasses)[2], TypeChoixOptim::tcoAucun);
}

TEST_F(ServicesParametresTest, KindsFromCallersBeyondTheirEnumerationAreRefused) {
  const auto avant = Base->ParametresCalculateur->GetAssouplissement(TypeGenreAssouplissement::aspMaxHoraireProf);
  const auto hors = static_cast<TypeGenreAssouplissement>(200);
  const IPtr<IServiceParametresCalculateur> c = GetServiceParametresCalculateur(Registre.get());
  EXPECT_THROW(c->ModifierAssouplissement_SetActif(hors, true), ERangeError);
  EXPECT_THROW(c->ModifierAssouplissement_SetSeuils(hors, 1, 2), ERangeError);
  EXPECT_THROW(c->ModifierOptionCalcul(static_cast<Type_ParametresCalculateur::TypeGenreOption>(99), 1), ERangeError);
  const TypeListePrioOptim liste = {};
  EXPECT_THROW(c->ModifierPrioritesOptimisation(static_cast<TypeTypeOptim>(2), liste), ERangeError);
  EXPECT_EQ(Base->ParametresCalculateur->GetAssouplissement(TypeGenreAssouplissement::aspMaxHoraireProf), avant);
  EXPECT_THROW(GetServiceParametresBrevet(Registre.get())
                   ->ModifierSeuilAffectationMaitrise(static_cast<TypeGenreAffectationAuto>(7), 3),
               ERangeError);
  EXPECT_THROW(GetServiceParametresDEP(Registre.get())
                   ->ModifierJourFermeture(static_cast<TypeDemiJournee>(2), TDateTime(45000.0), true),
               ERangeError);
}

TEST_F(ServicesParametresTest, UnknownReasonModelsAreKeptAsIdentifiers) {
  const IPtr<IServiceParametresAbsence> s = GetServiceParametresAbsence(Registre.get());
  TParametresAbsenceEleve& p = *Base->ParametresAbsenceEleve;
  p.SetModeleMotifInconnu(5, 6, 7, 8);
  s->ModifierLettreTypeAbsenceDeMotifInconnu(0);
  EXPECT_EQ(p.GetLettreTypeAbsenceDeMotifInconnu(), 0u);
  EXPECT_EQ(p.GetLettreTypeRetardDeMotifInconnu(), 6u);
  EXPECT_EQ(p.GetSMSTypeAbsenceDeMotifInconnu(), 7u);
  EXPECT_EQ(p.GetSMSTypeRetardDeMotifInconnu(), 8u);
  s->ModifierSMSTypeRetardDeMotifInconnu(0);
  EXPECT_EQ(p.GetSMSTypeRetardDeMotifInconnu(), 0u);
  // A number that designates no record (here, no table at all) changes nothing.
  EXPECT_THROW(s->ModifierLettreTypeRetardDeMotifInconnu(3), EExceptionArticleInexistant);
  EXPECT_EQ(p.GetLettreTypeRetardDeMotifInconnu(), 6u);
}

TEST_F(ServicesParametresTest, NamingRulesAreBuiltFromTheValuesGiven) {
  const IPtr<IServiceParametresRessources> s = GetServiceParametresRessources(Registre.get());
  s->ModifierNommageGroupes({TEnumOptionsNomGroupe::eongClasse, TEnumOptionsNomGroupe::eongSuff,
                             TEnumOptionsNomGroupe::eongNum123, TEnumOptionsNomGroupe::eongNiveau,
                             TEnumOptionsNomGroupe::eongNumABC},
                            u"G");
  const TypeNommageGroupe& g = Base->ParametresRessources->NommageGroupes();
  EXPECT_EQ(g.PatternNom[3], TEnumOptionsNomGroupe::eongNiveau);  // the fifth is left out
  EXPECT_EQ(g.SuffixeNom, u"G");
  s->ModifierNommageGroupes({TEnumOptionsNomGroupe::eongCodeMatiere}, u"");
  EXPECT_EQ(Base->ParametresRessources->NommageGroupes().PatternNom[0], TEnumOptionsNomGroupe::eongCodeMatiere);
  EXPECT_EQ(Base->ParametresRessources->NommageGroupes().PatternNom[1], TEnumOptionsNomGroupe::eongVide);

  s->ModifierNommageParties(true, false, u"P", u"F", u"G", u"1T", u"2T", u"D", u"UD", u"GF", u"A", true, u"S");
  const TypeNommagePartie& n = Base->ParametresRessources->NommageParties();
  EXPECT_TRUE(bool(n.FPrefixerAvecClasse));
  EXPECT_FALSE(bool(n.FPrefixerAvecMatiere));
  EXPECT_EQ(n.FNomPartie2Tiers, u"2T");
  EXPECT_EQ(n.FPartitionArbitraire, u"A");
  EXPECT_EQ(n.FSuffixePartiesDbl, u"S");
}

// The teacher authorisations follow the open-absence flag through their own service.
class TBaseAutorisationsEssai : public TBaseXiVer {
  QL_CLASS(TBaseAutorisationsEssai, TBaseXiVer)

 public:
  TBaseAutorisationsEssai() : TBaseXiVer(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiAutorisationProfesseur>()); }
};

class TServiceAutorisationsEssai : public TServiceKelvra, public IServiceAutorisationProfesseur {
  QL_CLASS(TServiceAutorisationsEssai, TServiceKelvra)

 public:
  TServiceAutorisationsEssai(TListeProxiesServicesInvocables* r, TBaseXiKel* b) : TServiceKelvra(r, b, nullptr) {}
  void ModifierSurModele(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation) override {
    GetBaseKel()->GetTable<TXiAutorisationProfesseur>()->Modifier(ANumero, &AAutorisation);
    ++Appels;
  }
  Integer Appels = 0;

 protected:
  void EnregistrerProxies() override {
    EnregistrerProxy(IServiceAutorisationProfesseur::IID, Construire<TProxyServiceLocal>(true), TypeDeClient::Ordinaire);
  }
};

TEST(ServicesParametres, OpenAbsenceEntryReachesEveryTeacherAuthorisation) {
  Possede<TBaseAutorisationsEssai> base(Construire<TBaseAutorisationsEssai>());
  // The change runs in a transaction of its own.
  Possede<TBaseTransMemoire> gestionnaire(Construire<TBaseTransMemoire>(base.get()));
  TSetupBaseXi::SetGestionnaireTransactions(*base, gestionnaire.get());
  Possede<TProxiesServicesLocauxVer> registre(Construire<TProxiesServicesLocauxVer>(base.get(), nullptr));
  TXiAutorisationProfesseur* table = base->GetTable<TXiAutorisationProfesseur>();
  TypeAutorisationProfesseur a;
  a.Libelle = u"Un";
  const Cardinal un = table->Creer(&a);
  a.Libelle = u"Deux";
  a.AutInternet.AutAbsence.SaisieAbsenceOuverte = true;
  const Cardinal deux = table->Creer(&a);
  const IPtr<IServiceParametresAbsence> s = GetServiceParametresAbsence(registre.get());
  // Without the authorisations' service the cascade cannot be made.
  EXPECT_THROW(s->ModifierSaisieAbsOuverteAutorisee(true), Exception);

  auto* service = Construire<TServiceAutorisationsEssai>(registre.get(), base.get());
  s->ModifierSaisieAbsOuverteAutorisee(false);
  s->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_TRUE(base->ParametresAbsenceEleve->GetSaisieAbsOuverteAutorisee());
  EXPECT_EQ(service->Appels, 4);
  for (const Cardinal n : {un, deux}) {
    const auto* lu = static_cast<const TypeAutorisationProfesseur*>(table->ContenuDe(n));
    EXPECT_TRUE(bool(lu->AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte));
    EXPECT_TRUE(bool(lu->AutInternet.AutAbsence.SaisieAbsenceOuverte));
  }
  registre->Vider();
  TSetupBaseXi::SetGestionnaireTransactions(*base, nullptr);
}

// A serialised call, as a remote caller would make it, goes through the registry to the set.
class TInvocateurRegistre : public TObjetInterfacable, public IInvocateurServiceInvocable {
  QL_CLASS(TInvocateurRegistre, TObjetInterfacable)

 public:
  explicit TInvocateurRegistre(TListeProxiesServicesInvocables* r) : TObjetInterfacable(true), R(r) {}
  void Invoquer(const TGUID& guid, Integer methode, const TOctetsInvocation& arguments, TOctetsInvocation& resultat,
                Cardinal drapeaux) override {
    R->InvoquerViaProxy(guid, methode, resultat, 0, drapeaux, arguments);
  }
  TListeProxiesServicesInvocables* R;
};

TEST_F(ServicesParametresTest, ASerialisedCallReachesTheSetThroughTheRegistry) {
  IPtr<IProxyServiceInvocable> client(TProxyAutoServiceInvocable::Creer<IServiceParametresCalculateur>());
  client->SetInvocateur(IPtr<IInvocateurServiceInvocable>(Construire<TInvocateurRegistre>(Registre.get())).get());
  auto& proxy = *dynamic_cast<TProxyAutoServiceInvocable*>(client.get());
  QL_APPELER_VIA_PROXY(proxy, IServiceParametresCalculateur, ModifierAssouplissement_SetActif,
                       TypeGenreAssouplissement::aspJoursEcourtesGarantisClasse, true);
  EXPECT_TRUE(Base->ParametresCalculateur->GetAssouplissement(TypeGenreAssouplissement::aspJoursEcourtesGarantisClasse).Actif);
  // A kind byte out of range arrives as it is and is refused by the service.
  EXPECT_THROW((QL_APPELER_VIA_PROXY(proxy, IServiceParametresCalculateur, ModifierAssouplissement_SetActif,
                                     static_cast<TypeGenreAssouplissement>(11), true)),
               ERangeError);
}

TEST_F(ServicesParametresTest, PicturesAreReadFromTheirStartLocallyAndThroughASerialisedCall) {
  TFluxSerialisable image;
  const Byte octets[] = {'B', 'M', 1, 2, 3};
  image.Write(octets, sizeof octets);  // left at its end
  GetServiceParametresIdentite(Registre.get())->ModifierBitmapSignature(&image);
  auto contenu = [](const TFluxSerialisable& f) {
    return std::vector<Byte>(f.Memory(), f.Memory() + const_cast<TFluxSerialisable&>(f).GetSize());
  };
  EXPECT_EQ(contenu(Base->ParametresIdentite->GetBitmapSignature()), std::vector<Byte>(std::begin(octets), std::end(octets)));

  IPtr<IProxyServiceInvocable> client(TProxyAutoServiceInvocable::Creer<IServiceParametresIdentite>());
  client->SetInvocateur(IPtr<IInvocateurServiceInvocable>(Construire<TInvocateurRegistre>(Registre.get())).get());
  TFluxSerialisable* envoye = &image;
  QL_APPELER_VIA_PROXY(*dynamic_cast<TProxyAutoServiceInvocable*>(client.get()), IServiceParametresIdentite,
                       ModifierBitmapCachet, envoye);
  EXPECT_EQ(contenu(Base->ParametresIdentite->GetBitmapCachet()), std::vector<Byte>(std::begin(octets), std::end(octets)));
  EXPECT_EQ(image.GetSize(), Int64(sizeof octets));  // the caller's stream is its own still
}

TEST_F(ServicesParametresTest, PicturesLeaveTheCallersStreamWhereItWas) {
  using TModifier = void (IServiceParametresIdentite::*)(TFluxSerialisable*);
  using TLire = const TFluxSerialisable& (TParametresIdentite::*)() const;
  const struct {
    const char* Nom;
    TModifier Modifier;
    TLire Lire;
  } cas[] = {
      {"ModifierBitmapSignature", &IServiceParametresIdentite::ModifierBitmapSignature,
       &TParametresIdentite::GetBitmapSignature},
      {"ModifierBitmapSignatureAdj", &IServiceParametresIdentite::ModifierBitmapSignatureAdj,
       &TParametresIdentite::GetBitmapSignatureAdj},
      {"ModifierBitmapCachet", &IServiceParametresIdentite::ModifierBitmapCachet,
       &TParametresIdentite::GetBitmapCachet},
  };
  const Byte octets[] = {'B', 'M', 4, 5, 6, 7};
  const IPtr<IServiceParametresIdentite> service = GetServiceParametresIdentite(Registre.get());
  for (const auto& c : cas) {
    for (const Int64 position : {Int64(0), Int64(2), Int64(sizeof octets)}) {
      SCOPED_TRACE(std::string(c.Nom) + " at " + std::to_string(position));
      TFluxSerialisable image;
      image.Write(octets, sizeof octets);
      image.SetPosition(position);
      (service.get()->*c.Modifier)(&image);
      EXPECT_EQ(image.GetPosition(), position);
      const TFluxSerialisable& lu = ((*Base->ParametresIdentite).*c.Lire)();
      EXPECT_EQ(std::vector<Byte>(lu.Memory(), lu.Memory() + const_cast<TFluxSerialisable&>(lu).GetSize()),
                std::vector<Byte>(std::begin(octets), std::end(octets)));
    }
  }
}

// Over the school base itself: every parameter service reached through the registry, and the
// models of unknown reasons kept as the identifiers of real records, also when the number
// comes through a serialised call.
TEST(ServicesParametres, OverTheSchoolBaseModelNumbersBecomeIdentifiers) {
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  Possede<TProxiesServicesLocauxVer> registre(Construire<TProxiesServicesLocauxVer>(base.get(), nullptr));
  auto* sms = base->GetTable<TXiSMSType>();
  ASSERT_TRUE(sms);
  auto creer = [sms](const char16_t* libelle) {
    TypeSMSTypeCP modele = sms->NouvelArticle();
    modele.Libelle = libelle;
    return sms->Creer(&modele);
  };
  creer(u"Premier");
  const Cardinal numeroSMS = creer(u"Absence");
  sms->FixerDernierIdent(40);
  const Cardinal autreSMS = creer(u"Retard");
  const Cardinal identSMS = sms->IdentDepuisNumero(numeroSMS);
  const Cardinal identAutre = sms->IdentDepuisNumero(autreSMS);
  ASSERT_NE(identSMS, 0u);
  ASSERT_EQ(identAutre, 41u);

  const IPtr<IServiceParametresAbsence> s = GetServiceParametresAbsence(registre.get());
  s->ModifierSMSTypeAbsenceDeMotifInconnu(numeroSMS);
  EXPECT_EQ(base->ParametresAbsenceEleve->GetSMSTypeAbsenceDeMotifInconnu(), identSMS);
  EXPECT_THROW(s->ModifierSMSTypeRetardDeMotifInconnu(autreSMS + 10), EExceptionArticleInexistant);
  EXPECT_EQ(base->ParametresAbsenceEleve->GetSMSTypeRetardDeMotifInconnu(), 0u);

  // Through a serialised call: the number travels as the identifier and arrives as the number.
  IPtr<IProxyServiceInvocable> client(TProxyAutoServiceInvocable::Creer<IServiceParametresAbsence>());
  auto& proxy = *dynamic_cast<TProxyAutoServiceInvocable*>(client.get());
  DeclarerParametreNumeroArticle(&proxy, u"ModifierSMSTypeRetardDeMotifInconnu", u"ANumeroSMSType", sms);
  client->SetInvocateur(IPtr<IInvocateurServiceInvocable>(Construire<TInvocateurRegistre>(registre.get())).get());
  QL_APPELER_VIA_PROXY(proxy, IServiceParametresAbsence, ModifierSMSTypeRetardDeMotifInconnu, autreSMS);
  EXPECT_EQ(base->ParametresAbsenceEleve->GetSMSTypeRetardDeMotifInconnu(), identAutre);

  // Every parameter service of the base answers through its getter.
  EXPECT_TRUE(GetServiceParametresCalculateur(registre.get()));
  EXPECT_TRUE(GetServiceParametresPrevisionnel(registre.get()));
  GetServiceParametresPrevisionnel(registre.get())->ModifierNombreElevesParGroupeParDefaut(17);
  EXPECT_EQ(base->ParametresPrevisionnel->NombreElevesParGroupeParDefaut(), 17u);
  registre->Vider();
}

// ---- The contact code: a transaction of its own over the contact-details service ----

class TBaseContactEssai : public essai_base_parametres::TBaseXiParamEssai {
  QL_CLASS(TBaseContactEssai, essai_base_parametres::TBaseXiParamEssai)

 public:
  void CreerParametres() override {
    TBaseXiParamEssai::CreerParametres();
    ParametresContact = Construire<TParametresContact>();
    AjouterParametres(ParametresContact);
  }
};

class TNetBaseContactEssai : public essai_base_parametres::TNetBaseParamEssai {
  QL_CLASS(TNetBaseContactEssai, essai_base_parametres::TNetBaseParamEssai)

 public:
  using TNetBaseParamEssai::TNetBaseParamEssai;
  void DeclarerParametres() override {
    TNetBaseParamEssai::DeclarerParametres();
    Donnee->AjouterNetParametresBase(Possede<TNetParametresBase>(
        Construire<TNetParametresContact>(static_cast<TNetBase*>(this), Tables->ParametresContact)));
  }
};

// Records the calls; the first record changed stays changed unless the caller rolls back.
class TServiceCoordonneesEssai : public TServiceKelvra, public IServiceCoordonnees {
  QL_CLASS(TServiceCoordonneesEssai, TServiceKelvra)

 public:
  TServiceCoordonneesEssai(TListeProxiesServicesInvocables* r, TBaseXiParamEssai* b, bool echouer)
      : TServiceKelvra(r, b, nullptr), Tables(b), Echouer(echouer) {}
  IPtr<IResultat> MettreAJourIndicatifsTelephonique(const String& AAncien, const String& ANouveau,
                                                    TypeOptionOperationTableau AOption) override {
    Appels.push_back(AAncien + u">" + ANouveau);
    Option = AOption;
    TypeArticleParamEssai a;
    a.Valeur = 99;
    Tables->Table()->Creer(&a);
    if (Echouer) throw EConvertError(u"coordonnées refusées");
    return nullptr;
  }
  std::vector<String> Appels;
  TypeOptionOperationTableau Option{};

 protected:
  void EnregistrerProxies() override {
    EnregistrerProxy(IServiceCoordonnees::IID, Construire<TProxyServiceLocal>(true), TypeDeClient::Ordinaire);
  }

 private:
  TBaseXiParamEssai* Tables;
  bool Echouer;
};

class ContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
    IPtr<IErreur> erreur;
    Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    Tables->ParametresContact->SetIndicatifTelephonique(u"33");
    CreerService<TServiceParametresContact>(Registre.get(), Tables.get(), Base.get());
  }
  void TearDown() override {
    Registre->Vider();
    Base.reset();
    Tables.reset();
    NetBase::DefinirVersionProgramme({});
  }
  TServiceCoordonneesEssai* Coordonnees(bool echouer) {
    IPtr<IInterface> garde(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(
        Construire<TServiceCoordonneesEssai>(Registre.get(), Tables.get(), echouer))));
    return dynamic_cast<TServiceCoordonneesEssai*>(garde.get());
  }

  essai_base_parametres::DossierBase D{"contact"};
  Possede<TBaseContactEssai> Tables{Construire<TBaseContactEssai>()};
  Possede<TNetBaseContactEssai> Base{Construire<TNetBaseContactEssai>(Tables.get())};
  Possede<TListeProxiesServicesInvocables> Registre{Construire<TListeProxiesServicesInvocables>()};
};

TEST_F(ContactTest, WithoutUpdateOnlyTheCodeChanges) {
  GetServiceParametresContact(Registre.get())->ModifierIndicatifTelephonique(u"262", false);
  EXPECT_EQ(Tables->ParametresContact->GetIndicatifTelephonique(), u"262");
  EXPECT_EQ(Tables->Table()->NombreArticles(), 0);
}

TEST_F(ContactTest, WithUpdateTheRecordsAndTheCodeChangeTogetherOrNot) {
  TServiceCoordonneesEssai* c = Coordonnees(false);
  GetServiceParametresContact(Registre.get())->ModifierIndicatifTelephonique(u"262", true);
  ASSERT_EQ(c->Appels.size(), 1u);
  EXPECT_EQ(c->Appels[0], u"33>262");
  EXPECT_EQ(c->Option, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  EXPECT_EQ(Tables->ParametresContact->GetIndicatifTelephonique(), u"262");
  EXPECT_EQ(Tables->Table()->NombreArticles(), 1);

  // The contact-details service fails: its records and the code are as before, and its own
  // exception reaches the caller.
  Coordonnees(true);
  try {
    GetServiceParametresContact(Registre.get())->ModifierIndicatifTelephonique(u"590", true);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"coordonnées refusées");
  }
  EXPECT_EQ(Tables->ParametresContact->GetIndicatifTelephonique(), u"262");
  EXPECT_EQ(Tables->Table()->NombreArticles(), 1);
  EXPECT_FALSE(Base->GetTransactionCourante());
}

}  // namespace ServicesParametresTests
