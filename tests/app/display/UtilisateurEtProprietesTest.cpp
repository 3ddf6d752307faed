// The connected-user manager over a users table double, and the display properties.
#include <gtest/gtest.h>

#include <map>

#include "app/display/GestionUtilisateurConnecte.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/SourceUtilisateurConnecte.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/base/Type_GenreAutorisation.h"
#include "foundation/stores/SauvegardeurProprietes.h"

namespace ql {
namespace {

// Two users: record 1 the super-user (ident 10, password "a"), record 2 a teacher (ident 20,
// password "b"). A scrambled value is here its first byte.
class TBaseEssai : public TObjetInterfacable, public virtual IAccesBaseUtilisateurs {
 public:
  TBaseEssai() : TObjetInterfacable(true) {
    Ajouter(1, 10, TypeGenreUtilisateur::GU_SuperUtilisateur, 'S', 'a');
    Ajouter(2, 20, TypeGenreUtilisateur::GU_Standard, 'P', 'b');
  }
  Cardinal NumeroUtilisateurParLogin(const TypeLoginCrypte& l) override {
    for (auto& [n, u] : FUtilisateurs)
      if (u.LoginUtilisateur == l) return n;
    return 0;
  }
  Cardinal NumeroUtilisateurParIdent(Cardinal i) override {
    for (auto& [n, u] : FUtilisateurs)
      if (u.Ident == i) return n;
    return 0;
  }
  Cardinal NumeroSuperUtilisateur() override { return 1; }
  bool LireUtilisateur(Cardinal n, TypeUtilisateur& u) override {
    const auto it = FUtilisateurs.find(n);
    if (it == FUtilisateurs.end()) return false;
    u = it->second;
    return true;
  }
  bool ADroit(Cardinal n, Integer droit) override { return n == 2 && droit == 7; }
  TypeLoginCrypte CrypterLogin(StringView l) override { return Login(l.empty() ? 0 : Byte(l[0])); }
  String DecrypterMotDePasse(const TypeMotDePasseCrypte& m) override {
    return String(1, static_cast<Char>(m.FValeurCryptee[0]));
  }
  static TypeLoginCrypte Login(Byte b) {
    TypeLoginCrypte l;
    l.FValeurCryptee[0] = b;
    return l;
  }
  static TypeMotDePasseCrypte MotDePasse(Byte b) {
    TypeMotDePasseCrypte m;
    m.FValeurCryptee[0] = b;
    return m;
  }

 private:
  void Ajouter(Cardinal n, Cardinal ident, TypeGenreUtilisateur g, Byte login, Byte mdp) {
    TypeUtilisateur u;
    u.Ident = ident;
    u.GenreUtilisateur = g;
    u.LoginUtilisateur = Login(login);
    u.MotDePasse = MotDePasse(mdp);
    FUtilisateurs[n] = u;
  }
  std::map<Cardinal, TypeUtilisateur> FUtilisateurs;
};

TEST(GestionUtilisateurConnecte, EtatInitialEtIdentifiantEffectif) {
  const IPtr<IGestionUtilisateurConnecte> g(Construire<TGestionUtilisateurConnecte>(nullptr));
  EXPECT_EQ(g->GetModeAcces(), 6);
  EXPECT_EQ(g->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(g->GetIdentSecondaire(), 0u);
  EXPECT_FALSE(g->EstSuperUtilisateur());
  EXPECT_FALSE(g->ADroit(7));
  g->SetEtat(2, false, 20, 33);
  EXPECT_EQ(g->GetIdentEffectif(), 20u);
  g->SetEtat(2, true, 20, 33);
  EXPECT_EQ(g->GetIdentEffectif(), 33u);
  g->Reinitialiser();
  EXPECT_EQ(g->GetModeAcces(), 6);
  EXPECT_FALSE(g->GetAvecIdentSecondaire());
}

TEST(GestionUtilisateurConnecte, LeSuperUtilisateurEtLesDroits) {
  const IPtr<IGestionUtilisateurConnecte> g(Construire<TGestionUtilisateurConnecte>(Construire<TBaseEssai>()));
  g->ConnecterSuperUtilisateur();
  EXPECT_EQ(g->GetModeAcces(), 0);
  EXPECT_EQ(g->GetIdentUtilisateur(), 10u);
  EXPECT_TRUE(g->EstSuperUtilisateur());
  g->SetEtat(3, false, 20, 0);
  TypeLoginCrypte l;
  g->GetLogin(l);
  EXPECT_EQ(l, TBaseEssai::Login('P'));
  EXPECT_EQ(g->GetNumeroUtilisateur(), 2u);
  EXPECT_TRUE(g->ADroit(7));
  EXPECT_FALSE(g->ADroit(8));
}

TEST(GestionUtilisateurConnecte, VerifierIdentification) {
  const IPtr<IGestionUtilisateurConnecte> g(Construire<TGestionUtilisateurConnecte>(Construire<TBaseEssai>()));
  struct Cas {
    Byte login, mdp;
    bool accepte;
    Byte erreur;
    Cardinal numero;
  };
  for (const Cas& c : {Cas{'P', 'b', true, 0, 2}, Cas{'P', 'a', false, 3, 2}, Cas{'X', 'b', false, 4, 0}}) {
    Byte erreur = 99;
    Cardinal numero = 99;
    EXPECT_EQ(g->VerifierIdentification(TBaseEssai::Login(c.login), TBaseEssai::MotDePasse(c.mdp),
                                        erreur, numero),
              c.accepte);
    EXPECT_EQ(erreur, c.erreur);
    EXPECT_EQ(numero, c.numero);
  }
}

// The rights rules read the manager's current state and the users base through the source.
TEST(SourceUtilisateurConnecte, LitLeGestionnaireEtLaBaseDesUtilisateurs) {
  const IPtr<IGestionUtilisateurConnecte> g(Construire<TGestionUtilisateurConnecte>(Construire<TBaseEssai>()));
  TSourceUtilisateurConnecte source(g.get(), IPtr<IAccesBaseUtilisateurs>(Construire<TBaseEssai>()).get());
  VerUtilisateurConnecte::Reinitialiser();
  VerUtilisateurConnecte::DefinirSource(&source);
  g->SetEtat(2, false, 20, 0);
  TypeLoginCrypte l;
  source.GetLogin(l);
  EXPECT_EQ(l, TBaseEssai::Login('P'));
  EXPECT_EQ(source.GetNumeroUtilisateur(), 2u);
  EXPECT_EQ(source.GetModeAcces(), 2);
  EXPECT_TRUE(VerUtilisateurConnecte::ModeConsultation());
  g->SetEtat(0, false, 10, 0);  // the manager's later changes are read, nothing is kept
  source.GetLogin(l);
  EXPECT_EQ(l, TBaseEssai::Login('S'));
  EXPECT_EQ(source.GetNumeroUtilisateur(), 1u);
  EXPECT_FALSE(VerUtilisateurConnecte::ModeConsultation());
  for (const auto& [numero, existe] : {std::pair{1u, true}, {2u, true}, {3u, false}, {0u, false}})
    EXPECT_EQ(source.UtilisateurExiste(numero), existe) << numero;
  // No groups table in this edition's users base.
  TypeGroupeUtilisateurs groupe;
  EXPECT_EQ(source.GroupeDeLUtilisateur(1, groupe), 0u);
  EXPECT_FALSE(source.AvecTableGroupes());
  EXPECT_EQ(source.GroupeDeNom(u"Administrateurs"), 0u);
  VerUtilisateurConnecte::DefinirSource(nullptr);
}

TEST(SourceUtilisateurConnecte, SansGestionnaireNiBase) {
  TSourceUtilisateurConnecte source(nullptr, nullptr);
  TypeLoginCrypte l = TBaseEssai::Login('P');
  source.GetLogin(l);
  EXPECT_EQ(l, TypeLoginCrypte{});
  EXPECT_EQ(source.GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(source.GetModeAcces(), 0);
  EXPECT_FALSE(source.UtilisateurExiste(1));
}

TEST(ProprietesAffichage, TaillePoliceEtSousArbres) {
  const IPtr<IProprietesAffichage> p(Construire<TProprietesAffichage>());
  for (const auto& [taille, grandes] : {std::pair{12, true}, {11, false}, {13, false}}) {
    p->SetTaillePolice(taille);
    EXPECT_EQ(p->GetGrandesPolices(), grandes) << taille;
  }
  TProprietes* a = p->ProprietesDe(u"TEcranNotes");
  a->Ajouter(u"Largeur", TProprietes::TypeValeurProp::DepuisInteger(300));
  EXPECT_EQ(p->ProprietesDe(u"TEcranNotes"), a);
  p->Vider();
  TProprietes* b = p->ProprietesDe(u"TEcranNotes");
  EXPECT_EQ(b->Get(u"Largeur", Integer(0)), 0);
}

}  // namespace
}  // namespace ql
