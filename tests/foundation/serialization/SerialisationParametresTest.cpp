#include "foundation/serialization/SerialisationParametres.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "foundation/serialization/FormateurTexte.h"
#include "foundation/serialization/SerialisationAuto.h"
#include "platform/rtl/Exception.h"

namespace ql {
struct TypeEssaiFiche {
  Cardinal Numero;
  String Nom;
  Byte Genre;
};
QL_RECORD(TypeEssaiFiche, Numero, Nom, Genre)

struct TypeEssaiVariante {
  Byte Genre;
  union {
    Cardinal A;
    Word B;
  };
};
QL_RECORD(TypeEssaiVariante, Genre, A, B)

enum class TypeEssaiSorte : Byte { sUn, sDeux, sTrois };
QL_ENUM(TypeEssaiSorte, sUn, sDeux, sTrois)

struct IEssaiService : virtual IInterface {
  QL_INTERFACE(IEssaiService, "{6D0F3C2E-7A51-4B1E-9C43-2F8E5A17B0D4}")
  virtual Integer Valeur() = 0;
};
}  // namespace ql

using namespace ql;

namespace SerialisationParametresTests {
namespace {

using Octets = std::vector<Byte>;

Octets Chaine(std::string_view s) {
  Octets o(4 + s.size());
  o[0] = Byte(s.size());
  o[1] = Byte(s.size() >> 8);
  for (std::size_t i = 0; i < s.size(); ++i) o[4 + i] = Byte(s[i]);
  return o;
}
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  explicit Banc(const Octets& contenu) : Banc() {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
};

// Self-freeing whatever the reader asks, so that the tests hold them by interface only.
class TEssaiServiceObjet : public TObjetSerialisable, public virtual IEssaiService {
  QL_OBJET_SERIALISABLE(TEssaiServiceObjet, TObjetSerialisable)

 public:
  explicit TEssaiServiceObjet(bool) : TObjetSerialisable(true) {}
  Integer Valeur() override { return FValeur; }
  void Serialiser(IFormatter* f, TClasseFormatSerialisation) override { f->EcrireInteger(FValeur); }
  void Deserialiser(IFormatter* f, TClasseFormatSerialisation) override { f->LireInteger(FValeur); }
  Integer FValeur = 0;
};

class TEssaiAutreObjet : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TEssaiAutreObjet, TObjetSerialisable)

 public:
  explicit TEssaiAutreObjet(bool) : TObjetSerialisable(true) {}
};

IPtr<ISerialisateurParametre> Auto(const String& nom, PTypeInfo type) {
  IPtr<ISerialisateurParametre> s;
  SerialisationAuto::CreerSerialisateurParametre(nom, type, false, s, nullptr);
  return s;
}

Possede<TInfoParametreServiceInvocable> Parametre(const String& nom, Byte mode, PTypeInfo type,
                                                  Integer position = 8) {
  return Possede<TInfoParametreServiceInvocable>(Construire<TInfoParametreServiceInvocable>(
      nom, nom, position, mode, Auto(nom, type).get()));
}

// Writes the value through the parameter's container, as the proxy does.
Octets Ecrire(TInfoParametreServiceInvocable* p, const void* valeur, bool contenuSeul = false) {
  Possede<TGestionnaireConteneurs> g(Construire<TGestionnaireConteneurs>());
  TConteneurParametre* c = g->GetOrCreate(p);
  p->Copier(valeur, c->GetAdresseValeur(), false);
  Banc banc;
  p->SerialiserValeur(c, banc.Formateur.get(), contenuSeul);
  p->LibererConteneur(c, false);
  return banc.Ecrits();
}

// Reads a value into the parameter's container and copies it out.
void Lire(TInfoParametreServiceInvocable* p, const Octets& octets, void* valeur,
          bool contenuSeul = false) {
  Possede<TGestionnaireConteneurs> g(Construire<TGestionnaireConteneurs>());
  TConteneurParametre* c = g->GetOrCreate(p);
  p->Copier(valeur, c->GetAdresseValeur(), false);
  Banc banc(octets);
  p->DeserialiserValeur(c, banc.Formateur.get(), contenuSeul);
  p->Copier(c->GetAdresseValeur(), valeur, false);
  p->LibererConteneur(c, false);
}

String Trace(TInfoParametreServiceInvocable* p) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TFormateurTexte>(TEncoding::UTF8(), u"  ", String(), false, &flux,
                                                 true));
  p->TracerInfoInvocation(f.get(), TFSComplet::Format());
  return Utf8ToString(std::string_view(reinterpret_cast<const char*>(flux.Memory()),
                                       std::size_t(flux.GetSize())));
}

}  // namespace

TEST(SerialisationParametresTest, DescriptionOctetParOctet) {
  Possede<TInfoParametreServiceInvocable> p(Construire<TInfoParametreServiceInvocable>(
      u"ADate", u"ADate", 12, 5, Construire<TSerialisateurParametreRaw>(8)));
  Banc banc;
  p->Serialiser(banc.Formateur.get(), TFSComplet::Format());
  const Octets attendu = Chaine("ADate") + Chaine("ADate") + Octets{12, 0, 0, 0, 5} +
                         Chaine("TSERIALISATEURPARAMETRERAW") + Octets{8, 0, 0, 0};
  EXPECT_EQ(banc.Ecrits(), attendu);

  Banc lecture(attendu);
  Possede<TInfoParametreServiceInvocable> lu(Construire<TInfoParametreServiceInvocable>());
  lu->Deserialiser(lecture.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(lu->GetNom(), u"ADate");
  EXPECT_EQ(lu->GetPosition(), 12);
  EXPECT_EQ(lu->GetMode(), 5);
  EXPECT_EQ(lu->GetTaille(), 8);
  EXPECT_EQ(lu->GetTaillePile(), 8);
}

TEST(SerialisationParametresTest, DescriptionsPropresDesSerialiseurs) {
  IPtr<TSerialisateurParametreTableauTailleFixe> fixe(
      Construire<TSerialisateurParametreTableauTailleFixe>(3));
  fixe->GetElement()->SetSerialisateur(Construire<TSerialisateurParametreRaw>(2));
  IPtr<TSerialisateurParametreTableauDynamique> dynamique(
      Construire<TSerialisateurParametreTableauDynamique>());
  dynamique->GetElement()->SetNomComplet(u"T.Elements");
  dynamique->GetElement()->SetSerialisateur(Construire<TSerialisateurParametreString>());
  const Octets elementRaw = Chaine("Elements") + Chaine("") + Octets{0, 0, 0, 0, 0} +
                            Chaine("TSERIALISATEURPARAMETRERAW") + Octets{2, 0, 0, 0};
  struct Cas {
    IPtr<IFSComplet> Serialiseur;
    Octets Attendu;
  };
  const Cas cas[] = {
      {IPtr<IFSComplet>(Construire<TSerialisateurParametreInterface>(IEssaiService::IID)),
       {0x2E, 0x3C, 0x0F, 0x6D, 0x51, 0x7A, 0x1E, 0x4B, 0x9C, 0x43, 0x2F, 0x8E, 0x5A, 0x17, 0xB0,
        0xD4}},
      {IPtr<IFSComplet>(Construire<TSerialisateurParametreObject>()), {}},
      {IPtr<IFSComplet>(Construire<TSerialisateurParametreWideString>()), {}},
      {IPtr<IFSComplet>(fixe.get()), elementRaw + Octets{3, 0, 0, 0}},
      {IPtr<IFSComplet>(dynamique.get()), Chaine("Elements") + Chaine("T.Elements") +
                                              Octets{0, 0, 0, 0, 0} +
                                              Chaine("TSERIALISATEURPARAMETRESTRING")},
  };
  for (const Cas& c : cas) {
    Banc banc;
    c.Serialiseur->Serialiser(banc.Formateur.get(), TFSComplet::Format());
    EXPECT_EQ(banc.Ecrits(), c.Attendu) << StringToUtf8(dynamic_cast<TObject*>(c.Serialiseur.get())->ClassName());
  }
  EXPECT_EQ(fixe->GetTaille(), 6);
}

TEST(SerialisationParametresTest, DescriptionsDeTableauxEtDeRecordEnAllerRetour) {
  Possede<TListeInfoParametresServiceInvocable> liste(
      Construire<TListeInfoParametresServiceInvocable>());
  liste->Ajouter(Parametre(u"AFiche", 7, TypeInfoOf<TypeEssaiFiche>()).release());
  liste->Ajouter(Parametre(u"ANoms", 1, TypeInfoOf<std::vector<String>>(), 12).release());
  liste->Ajouter(Parametre(u"ACouple", 1, TypeInfoOf<Integer[2]>(), 16).release());
  IPtr<ISerialisateurParametre> ouvert;
  SerialisationAuto::CreerSerialisateurTableauOuvert(u"AValeurs", TypeInfoOf<Cardinal>(), false,
                                                     ouvert, nullptr);
  liste->Ajouter(Construire<TInfoParametreServiceInvocable>(u"AValeurs", u"AValeurs", 20, 1,
                                                            ouvert.get()));
  Banc banc;
  liste->Serialiser(banc.Formateur.get(), TFSComplet::Format());
  const Octets ecrits = banc.Ecrits();
  // The record's own description: its size, then its three fields.
  const Octets debut = Octets{4, 0, 0, 0} + Chaine("AFiche") + Chaine("AFiche") +
                       Octets{8, 0, 0, 0, 7} + Chaine("TSERIALISATEURPARAMETRERECORD") +
                       Octets{Byte(sizeof(TypeEssaiFiche)), 0, 0, 0, 3, 0, 0, 0} +
                       Chaine("Numero") + Chaine("AFiche.Numero") + Octets{0, 0, 0, 0, 0} +
                       Chaine("TSERIALISATEURPARAMETRERAW") + Octets{4, 0, 0, 0};
  ASSERT_GE(ecrits.size(), debut.size());
  EXPECT_EQ(Octets(ecrits.begin(), ecrits.begin() + std::ptrdiff_t(debut.size())), debut);

  Banc lecture(ecrits);
  Possede<TListeInfoParametresServiceInvocable> lue(
      Construire<TListeInfoParametresServiceInvocable>());
  lue->SetNombre(9);
  lue->Deserialiser(lecture.Formateur.get(), TFSComplet::Format());
  ASSERT_EQ(lue->GetNombre(), 4);
  EXPECT_EQ(lue->GetParametreParNom(u"ANoms.Elements")->GetNomComplet(), u"ANoms.Elements");
  EXPECT_EQ(lue->GetParametreParNom(u"ACouple.x")->GetNomComplet(), u"ACouple.Elements");
  EXPECT_EQ(lue->GetParametreParNom(u"avaleurs")->GetPosition(), 20);
  Banc reecriture;
  lue->Serialiser(reecriture.Formateur.get(), TFSComplet::Format());
  EXPECT_EQ(reecriture.Ecrits(), ecrits);
}

TEST(SerialisationParametresTest, UnSerialiseurLuDoitEnEtreUn) {
  // The class must be known to be read back by name.
  TObjetSerialisable::GetMetaInfoClasse(TEssaiServiceObjet::ClasseSerialisable());
  const Octets octets = Chaine("P") + Chaine("P") + Octets{0, 0, 0, 0, 1} +
                        Chaine("TESSAISERVICEOBJET") + Octets{0, 0, 0, 0};
  Banc banc(octets);
  Possede<TInfoParametreServiceInvocable> p(Construire<TInfoParametreServiceInvocable>());
  EXPECT_THROW(p->Deserialiser(banc.Formateur.get(), TFSComplet::Format()), EIntfCastError);
}

TEST(SerialisationParametresTest, ChoixDuSerialiseurSelonLeType) {
  struct Cas {
    PTypeInfo Type;
    TClass Classe;
    Integer Taille;
  };
  using SetEssai = SetOf<Byte, 3, 20>;
  const Cas cas[] = {
      {TypeInfoOf<TypeEssaiSorte>(), TSerialisateurParametreRaw::ClassInfo(), 1},
      {TypeInfoOf<bool>(), TSerialisateurParametreRaw::ClassInfo(), 1},
      {TypeInfoOf<Word>(), TSerialisateurParametreRaw::ClassInfo(), 2},
      {TypeInfoOf<Char>(), TSerialisateurParametreRaw::ClassInfo(), 2},
      {TypeInfoOf<Cardinal>(), TSerialisateurParametreRaw::ClassInfo(), 4},
      {TypeInfoOf<Int64>(), TSerialisateurParametreRaw::ClassInfo(), 8},
      {TypeInfoOf<Single>(), TSerialisateurParametreRaw::ClassInfo(), 4},
      {TypeInfoOf<TDateTime>(), TSerialisateurParametreRaw::ClassInfo(), 8},
      {TypeInfoOf<Extended>(), TSerialisateurParametreRaw::ClassInfo(), 10},
      {TypeInfoOf<SetEssai>(), TSerialisateurParametreRaw::ClassInfo(), 3},
      {TypeInfoOf<String>(), TSerialisateurParametreString::ClassInfo(), Integer(sizeof(String))},
      {TypeInfoOf<IPtr<IEssaiService>>(), TSerialisateurParametreInterface::ClassInfo(), 8},
      {TypeInfoOf<String[3]>(), TSerialisateurParametreTableauTailleFixe::ClassInfo(),
       Integer(3 * sizeof(String))},
  };
  for (const Cas& c : cas) {
    IPtr<ISerialisateurParametre> s = Auto(u"P", c.Type);
    ASSERT_TRUE(s) << c.Type->Name;
    EXPECT_EQ(dynamic_cast<TObject*>(s.get())->ClassType(), c.Classe) << c.Type->Name;
    EXPECT_EQ(s->GetTaille(), c.Taille) << c.Type->Name;
  }
  EXPECT_FALSE(Auto(u"P", TypeInfoOf<TClass>()));
  TTypeInfo large;
  large.Kind = TTypeKind::tkWString;
  EXPECT_EQ(dynamic_cast<TObject*>(Auto(u"P", &large).get())->ClassType(),
            TSerialisateurParametreWideString::ClassInfo());
}

TEST(SerialisationParametresTest, LesClassesRencontreesSontDeclarees) {
  struct TDeclarations : TObjetInterfacable, IInfosADeclarer {
    TDeclarations() : TObjetInterfacable(false) {}
    void DeclarerClasse(TClass classe) override { Classes.push_back(classe); }
    std::vector<TClass> Classes;
  };
  Possede<TDeclarations> declarations(Construire<TDeclarations>());
  TTypeInfo classe;
  classe.Kind = TTypeKind::tkClass;
  classe.ClassType = TEssaiAutreObjet::ClassInfo();
  TFieldInfo champs[] = {{"Lien", 0, &classe}};
  TTypeInfo record;
  record.Kind = TTypeKind::tkRecord;
  record.Name = "TypeLien";
  record.Size = 8;
  record.Fields = champs;
  IPtr<ISerialisateurParametre> s;
  SerialisationAuto::CreerSerialisateurParametre(u"P", &record, true, s, declarations.get());
  EXPECT_EQ(declarations->Classes, (std::vector<TClass>{TEssaiAutreObjet::ClassInfo()}));
}

TEST(SerialisationParametresTest, UnePartieVariableVoyageEnUnBloc) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"AV", 7, TypeInfoOf<TypeEssaiVariante>());
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(p->GetSerialisateur());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->GetChamps()->GetNombre(), 2);
  TInfoParametreServiceInvocable* variable = record->GetChamps()->GetParametre(1);
  EXPECT_EQ(variable->GetNom(), u"PartieVariableTypeEssaiVariante");
  EXPECT_EQ(variable->GetNomComplet(), u"AV.PartieVariableTypeEssaiVariante");
  EXPECT_EQ(variable->GetPosition(), 4);
  EXPECT_EQ(variable->GetTaille(), 4);
  TypeEssaiVariante v{};
  v.Genre = 9;
  v.A = 0x0A0B0C0D;
  EXPECT_EQ(Ecrire(p.get(), &v), (Octets{9, 0x0D, 0x0C, 0x0B, 0x0A}));
}

TEST(SerialisationParametresTest, ValeurDUnRecordParSonConteneur) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"AFiche", 7, TypeInfoOf<TypeEssaiFiche>());
  TypeEssaiFiche f{0x01020304, u"é", 2};
  const Octets attendu = {4, 3, 2, 1, 2, 0, 0, 0, 0xC3, 0xA9, 2};
  EXPECT_EQ(Ecrire(p.get(), &f), attendu);
  TypeEssaiFiche lu{7, u"avant", 0};
  Lire(p.get(), attendu, &lu);
  EXPECT_EQ(lu.Numero, 0x01020304u);
  EXPECT_EQ(lu.Nom, u"é");
  EXPECT_EQ(lu.Genre, 2);
}

TEST(SerialisationParametresTest, UneEnumerationDUnOctetVoyageSurUnOctet) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"ASorte", 1, TypeInfoOf<TypeEssaiSorte>());
  TypeEssaiSorte s = TypeEssaiSorte::sTrois;
  EXPECT_EQ(Ecrire(p.get(), &s), (Octets{2}));
  EXPECT_EQ(p->GetTaillePile(), 4);
}

TEST(SerialisationParametresTest, TableauxOuvertsVidesEtPleins) {
  IPtr<ISerialisateurParametre> s;
  SerialisationAuto::CreerSerialisateurTableauOuvert(u"AValeurs", TypeInfoOf<Cardinal>(), false,
                                                     s, nullptr);
  Possede<TInfoParametreServiceInvocable> p(
      Construire<TInfoParametreServiceInvocable>(u"AValeurs", u"AValeurs", 8, 1, s.get()));
  TypeTableauOuvert vide;
  EXPECT_EQ(Ecrire(p.get(), &vide), (Octets{0xFF, 0xFF, 0xFF, 0xFF}));
  Cardinal valeurs[] = {1, 0x0200};
  TypeTableauOuvert plein{valeurs, 1};
  const Octets attendu = {1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0};
  EXPECT_EQ(Ecrire(p.get(), &plein), attendu);

  Possede<TGestionnaireConteneurs> g(Construire<TGestionnaireConteneurs>());
  auto* c = dynamic_cast<TConteneurParametreTableauOuvert*>(g->GetOrCreate(p.get()));
  ASSERT_NE(c, nullptr);
  Banc banc(attendu);
  p->DeserialiserValeur(c, banc.Formateur.get(), false);
  ASSERT_EQ(c->GetValeur().TailleMoinsUn, 1);
  EXPECT_EQ(static_cast<Cardinal*>(c->GetValeur().PtrValeurs)[1], 0x0200u);
  Banc bancVide(Octets{0xFF, 0xFF, 0xFF, 0xFF});
  p->DeserialiserValeur(c, bancVide.Formateur.get(), false);
  EXPECT_EQ(c->GetValeur().TailleMoinsUn, -1);
  EXPECT_EQ(c->GetValeur().PtrValeurs, nullptr);
  Banc corrompu(Octets{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0});
  EXPECT_THROW(p->DeserialiserValeur(c, corrompu.Formateur.get(), false), EReadError);
}

TEST(SerialisationParametresTest, TableauxDynamiques) {
  Possede<TInfoParametreServiceInvocable> p =
      Parametre(u"ANoms", 3, TypeInfoOf<std::vector<String>>());
  std::vector<String> vide;
  EXPECT_EQ(Ecrire(p.get(), &vide), (Octets{0, 0, 0, 0}));
  std::vector<String> noms = {u"a", u"bc"};
  const Octets attendu = Octets{2, 0, 0, 0} + Chaine("a") + Chaine("bc");
  EXPECT_EQ(Ecrire(p.get(), &noms), attendu);
  std::vector<String> lu = {u"x"};
  Lire(p.get(), attendu, &lu);
  EXPECT_EQ(lu, noms);
  Lire(p.get(), Octets{0, 0, 0, 0}, &lu);
  EXPECT_TRUE(lu.empty());
  // Records as elements go through the element's field containers.
  Possede<TInfoParametreServiceInvocable> pf =
      Parametre(u"AFiches", 1, TypeInfoOf<std::vector<TypeEssaiFiche>>());
  std::vector<TypeEssaiFiche> fiches = {{1, u"a", 3}, {2, u"", 4}};
  const Octets octetsFiches = Octets{2, 0, 0, 0, 1, 0, 0, 0} + Chaine("a") +
                              Octets{3, 2, 0, 0, 0} + Chaine("") + Octets{4};
  EXPECT_EQ(Ecrire(pf.get(), &fiches), octetsFiches);
  std::vector<TypeEssaiFiche> fichesLues;
  Lire(pf.get(), octetsFiches, &fichesLues);
  ASSERT_EQ(fichesLues.size(), 2u);
  EXPECT_EQ(fichesLues[0].Nom, u"a");
  EXPECT_EQ(fichesLues[1].Genre, 4);
  // A count the message cannot hold is refused before anything is allocated.
  EXPECT_THROW(Lire(p.get(), Octets{0x00, 0x00, 0x00, 0x10} + Chaine("a"), &lu), EReadError);
}

TEST(SerialisationParametresTest, TableauDeTailleFixeSansCompte) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"ANoms", 1, TypeInfoOf<String[2]>());
  String noms[2] = {u"a", u""};
  const Octets attendu = Chaine("a") + Chaine("");
  EXPECT_EQ(Ecrire(p.get(), noms), attendu);
  String lus[2] = {u"x", u"y"};
  Lire(p.get(), attendu, lus);
  EXPECT_EQ(lus[0], u"a");
  EXPECT_EQ(lus[1], u"");
}

TEST(SerialisationParametresTest, InterfacesFormeCompleteEtContenuSeul) {
  SerialisationParametres::DeclarerInterface<IEssaiService>();
  Possede<TInfoParametreServiceInvocable> p =
      Parametre(u"AService", 7, TypeInfoOf<IPtr<IEssaiService>>());
  IPtr<IEssaiService> vide;
  EXPECT_EQ(Ecrire(p.get(), &vide), Chaine("NIL"));
  EXPECT_EQ(Ecrire(p.get(), &vide, true), Octets{});

  auto* objet = Construire<TEssaiServiceObjet>(true);
  objet->FValeur = 42;
  IPtr<IEssaiService> service(objet);
  const Octets complet = Chaine("TESSAISERVICEOBJET") + Octets{42, 0, 0, 0};
  EXPECT_EQ(Ecrire(p.get(), &service), complet);
  EXPECT_EQ(Ecrire(p.get(), &service, true), (Octets{42, 0, 0, 0}));

  // An answer carrying an object of another interface leaves the value as it was.
  TObjetSerialisable::GetMetaInfoClasse(TEssaiAutreObjet::ClasseSerialisable());
  Lire(p.get(), Chaine("TESSAIAUTREOBJET"), &service);
  EXPECT_EQ(service.get(), static_cast<IEssaiService*>(objet));
  // The content alone is read into the object in place.
  Lire(p.get(), Octets{7, 0, 0, 0}, &service, true);
  EXPECT_EQ(service->Valeur(), 7);
  // Another object of the interface replaces it; nil empties it.
  Lire(p.get(), complet, &service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Valeur(), 42);  // the former object, holding 7, was released
  Lire(p.get(), Chaine("NIL"), &service);
  EXPECT_FALSE(service);
}

TEST(SerialisationParametresTest, AdressesDansLaZoneDAppel) {
  Possede<TInfoParametreServiceInvocable> parValeur = Parametre(u"A", 1, TypeInfoOf<Cardinal>(), 4);
  Possede<TInfoParametreServiceInvocable> parAdresse =
      Parametre(u"B", 7, TypeInfoOf<TypeEssaiFiche>(), 8);
  alignas(16) Byte zone[32] = {};
  TypeEssaiFiche fiche{5, u"f", 1};
  parAdresse->SetAdresseValeur(zone, &fiche);
  EXPECT_EQ(parAdresse->GetAdresseValeur(zone), &fiche);
  EXPECT_EQ(parValeur->GetAdresseValeur(zone), zone + 4);
  EXPECT_TRUE(Parametre(u"C", 3, TypeInfoOf<Cardinal>())->EstEntreeSortieParValeur());
  EXPECT_FALSE(parAdresse->EstEntreeSortieParValeur());
}

TEST(SerialisationParametresTest, RechercheParNomEtEnregistrementParNomComplet) {
  Possede<TListeInfoParametresServiceInvocable> liste(
      Construire<TListeInfoParametresServiceInvocable>());
  liste->Ajouter(Parametre(u"AFiche", 7, TypeInfoOf<TypeEssaiFiche>()).release());
  liste->Ajouter(Parametre(u"AFiches", 1, TypeInfoOf<std::vector<TypeEssaiFiche>>()).release());
  EXPECT_EQ(liste->GetParametreParNom(u"afiche.NOM")->GetNomComplet(), u"AFiche.Nom");
  EXPECT_EQ(liste->GetParametreParNom(u"AFiches.Elements.Numero")->GetNomComplet(),
            u"AFiches.Elements.Numero");
  EXPECT_EQ(liste->GetParametreParNom(u"Inconnu.Nom"), nullptr);
  EXPECT_EQ(liste->GetParametreParNom(u"AFiche.Inconnu"), nullptr);

  Possede<TInfosParametresParNomComplet> infos(Construire<TInfosParametresParNomComplet>());
  liste->EnregistrerParametres(infos.get());
  EXPECT_EQ(infos->Nombre(), 9);
  EXPECT_NE(infos->Chercher(u"AFiches.Elements.Genre"), nullptr);
  EXPECT_THROW(liste->GetParametre(0)->EnregistrerParametre(infos.get()), EListError);
}

TEST(SerialisationParametresTest, UnGestionnaireDonneUnConteneurParDescription) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"AFiche", 7, TypeInfoOf<TypeEssaiFiche>());
  Possede<TGestionnaireConteneurs> g(Construire<TGestionnaireConteneurs>());
  auto* c = dynamic_cast<TConteneurParametreRecord*>(g->GetOrCreate(p.get()));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(g->GetOrCreate(p.get()), c);
  ASSERT_EQ(c->FConteneursChamps.size(), 3u);
  EXPECT_EQ(c->FConteneursChamps[1], g->GetOrCreate(p->GetSousParametre(u"Nom")));
  EXPECT_EQ(c->FConteneursChamps[1]->GetNom(), u"Nom");
}

TEST(SerialisationParametresTest, ObjetsParLeurNomDeClasse) {
  Possede<TInfoParametreServiceInvocable> p(Construire<TInfoParametreServiceInvocable>(
      u"AObjet", u"AObjet", 8, 1, Construire<TSerialisateurParametreObject>()));
  TObject* nul = nullptr;
  EXPECT_EQ(Ecrire(p.get(), &nul), Chaine("NIL"));
}

TEST(SerialisationParametresTest, Traces) {
  Possede<TInfoParametreServiceInvocable> p = Parametre(u"AFiche", 7, TypeInfoOf<TypeEssaiFiche>());
  const String trace = Trace(p.get());
  const String debut =
      u"Classe\r\n  TInfoParametreServiceInvocable\r\nNom\r\n  AFiche\r\nMode\r\n  VAR\r\n"
      u"Serialisateur\r\n  Classe\r\n    TSerialisateurParametreRecord\r\n  Taille\r\n";
  EXPECT_EQ(trace.substr(0, debut.size()), debut);
  EXPECT_NE(trace.find(u"  InfoChamps\r\n    Parametre\r\n      Classe\r\n"), String::npos);
  // A record field has mode 0: "OUT".
  EXPECT_EQ(Trace(p->GetSousParametre(u"Numero")),
            u"Classe\r\n  TInfoParametreServiceInvocable\r\nNom\r\n  Numero\r\nMode\r\n  OUT\r\n"
            u"Serialisateur\r\n  Classe\r\n    TSerialisateurParametreRaw\r\n"
            u"  Taille\r\n    4\r\n");
  struct Cas {
    Byte Mode;
    const char16_t* Texte;
  };
  for (const Cas& c : {Cas{0, u"OUT"}, Cas{1, nullptr}, Cas{2, u"OUT"}, Cas{3, nullptr},
                       Cas{5, u"CONST"}, Cas{6, u"OUT"}, Cas{7, u"VAR"}}) {
    Possede<TInfoParametreServiceInvocable> m = Parametre(u"M", c.Mode, TypeInfoOf<String>());
    const String t = Trace(m.get());
    if (c.Texte)
      EXPECT_NE(t.find(u"Mode\r\n  " + String(c.Texte) + u"\r\n"), String::npos) << int(c.Mode);
    else
      EXPECT_EQ(t.find(u"Mode"), String::npos) << int(c.Mode);
  }
}

}  // namespace SerialisationParametresTests
