// What the tests of the parameter sets share: a persistence that records what a set hands it,
// the bytes of a block, and one check that runs a table of setter cases through the whole
// protocol (rollback copy and order, nothing for an equal value, replay of the orders, block
// round trip, rollback through the block).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/NetParametresBase.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql::essai_jeux {

using Octets = std::string;

class TPersistanceEnregistreuse : public TObjetInterfacable,
                                  public virtual IPersistanceParametresBase {
  QL_CLASS(TPersistanceEnregistreuse, TObjetInterfacable)

 public:
  TPersistanceEnregistreuse() : TObjetInterfacable(false) {}
  struct Ordre {
    Integer Identifiant;
    TableauParametres Valeurs;
    bool Forcer;
  };
  void DebuterModification() override { ++Debuts; }
  void EnregistrerModification(Integer identifiant, const TableauParametres& p,
                               bool forcer) override {
    Ordres.push_back({identifiant, p, forcer});
  }
  bool EnregistrementInutile() override { return Locale; }
  String GetCheminBase() override { return Chemin; }
  bool SuiviSessionDeTravail() override { return Suivi; }

  Integer Debuts = 0;
  std::vector<Ordre> Ordres;
  bool Locale = false;
  String Chemin;
  bool Suivi = false;
};

inline std::vector<String> NomsDe(const TableauParametres& valeurs) {
  std::vector<String> noms;
  for (const auto& v : valeurs) noms.push_back(v->GetNom());
  return noms;
}

inline void Remplir(TDictionnaireParametres& d, const TableauParametres& valeurs) {
  for (const auto& v : valeurs) d.AddOrSetValue(v->GetNom(), v.get());
}

inline Octets BlocDe(TNetParametresBase& bloc) {
  TMemoryStream flux;
  {
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    bloc.Ecrire(f.get());
  }
  return Octets(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
}

inline void LireBloc(TNetParametresBase& bloc, const Octets& octets) {
  TMemoryStream flux;
  flux.Write(octets.data(), Integer(octets.size()));
  flux.SetPosition(0);
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  bloc.Lire(f.get());
}

// How the bench makes a set: a set built over another one specialises it.
template <typename TJeu>
struct FabriqueJeu {
  static TJeu* Creer() { return Construire<TJeu>(); }
};

// A set reset to its defaults, its block (without base) and the recording persistence.
template <typename TJeu, typename TNet>
struct BancJeu {
  Possede<TJeu> Jeu{FabriqueJeu<TJeu>::Creer()};
  Possede<TNet> Net{Construire<TNet>(nullptr, Jeu.get())};
  Possede<TPersistanceEnregistreuse> P{Construire<TPersistanceEnregistreuse>()};
  BancJeu() {
    Jeu->InitialiserParDefaut();
    Jeu->SetPersistance(P.get());
  }
  ~BancJeu() { Jeu->SetPersistance(nullptr); }
  Octets Bloc() { return BlocDe(*Net); }
};

template <typename TJeu>
struct CasSetter {
  const char* Nom;
  std::function<void(TJeu&)> Changer;
  Integer Identifiant;
  std::vector<String> Noms;  // names of the order's values, in order
  bool SansTestEgalite = false;
};

template <typename TJeu, typename TNet>
void VerifierJeu(const std::vector<CasSetter<TJeu>>& cas) {
  BancJeu<TJeu, TNet> b;
  const Octets defaut = b.Bloc();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Integer debuts = b.P->Debuts;
    const std::size_t ordres = b.P->Ordres.size();
    c.Changer(*b.Jeu);
    EXPECT_EQ(b.P->Debuts, debuts + 1);
    ASSERT_EQ(b.P->Ordres.size(), ordres + 1);
    EXPECT_EQ(b.P->Ordres.back().Identifiant, c.Identifiant);
    EXPECT_EQ(NomsDe(b.P->Ordres.back().Valeurs), c.Noms);
    if (c.SansTestEgalite) continue;
    c.Changer(*b.Jeu);  // the same value again: nothing
    EXPECT_EQ(b.P->Debuts, debuts + 1);
    EXPECT_EQ(b.P->Ordres.size(), ordres + 1);
  }
  const Octets change = b.Bloc();
  EXPECT_NE(change, defaut);

  // The orders replayed on a fresh set give the same values.
  BancJeu<TJeu, TNet> rejoue;
  for (const auto& ordre : b.P->Ordres) {
    TDictionnaireParametres d;
    Remplir(d, ordre.Valeurs);
    rejoue.Jeu->AppliquerParametre(ordre.Identifiant, d);
  }
  EXPECT_EQ(rejoue.Bloc(), change);

  // The block read back through the setters.
  BancJeu<TJeu, TNet> relu;
  LireBloc(*relu.Net, change);
  EXPECT_EQ(relu.Bloc(), change);

  // A transaction's copy taken before the changes restores the defaults.
  BancJeu<TJeu, TNet> annule;
  TDictionnaireNetParametresBase dictionnaire;
  TNet* net = Construire<TNet>(nullptr, annule.Jeu.get());
  dictionnaire.AjouterNetParametresBase(Possede<TNetParametresBase>(net));
  annule.Jeu->SetPersistance(annule.P.get());
  Possede<TInfosRollbackParametresBase> infos(
      Construire<TInfosRollbackParametresBase>(&dictionnaire));
  infos->AddBackupSiNecessaire(net);
  for (const auto& c : cas) c.Changer(*annule.Jeu);
  EXPECT_EQ(BlocDe(*net), change);
  infos->Rollback();
  EXPECT_EQ(BlocDe(*net), defaut);
  annule.Jeu->SetPersistance(nullptr);
}

// Bytes of a block: a string (32-bit count, UTF-8), numbers little-endian, the canary.
inline Octets Chaine(const std::string& s) {
  const auto n = static_cast<std::uint32_t>(s.size());
  return Octets{char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24)} + s;
}
inline Octets U32(std::uint32_t v) {
  return Octets{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
inline Octets Bool(bool v) { return Octets(1, v ? '\1' : '\0'); }
inline Octets Reel(double v) {
  Octets o(8, '\0');
  std::memcpy(o.data(), &v, 8);  // the test machines are little-endian, as the stored form
  return o;
}
inline const Octets Canary = U32(0xFFEFCDABu);

}  // namespace ql::essai_jeux
