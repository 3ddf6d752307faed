// Test doubles shared by the parameter-file tests: a base object that gives test blocks and a
// recording receiver of the old layouts' values, and a bench of bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Streams.h"

namespace ql::essai_parametres {

using Octets = std::vector<Byte>;

// A formatter over its own memory stream, raising errors; bytes are appended by hand.
struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> F;
  Banc() : F(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
  void Debut() { Flux.SetPosition(0); }
  bool ToutLu() { return Flux.GetPosition() == Flux.GetSize(); }
  void Brut(const void* p, Integer n) { Flux.Write(p, n); }
  void Zeros(Integer n) { Octets z(static_cast<std::size_t>(n)); Brut(z.data(), n); }
  void U8(Byte v) { Brut(&v, 1); }
  void U16(Word v) { Brut(&v, 2); }
  void U32(Cardinal v) { Brut(&v, 4); }
  void F64(double v) { Brut(&v, 8); }
  void Marque() { U32(0xFFEFCDABu); }
  void Chaine(const std::string& utf8) {
    U32(static_cast<Cardinal>(utf8.size()));
    Brut(utf8.data(), static_cast<Integer>(utf8.size()));
  }
};

// Everything the doubles see, in order: "tag" for a block read, "jeu:place" for a value,
// "sous:jeu:numero" for a sub-block, "etab", "etabBase:n", "villeDep:n:v:d".
struct Journal {
  std::vector<std::string> Evenements;
  std::vector<std::pair<std::string, TValeurAncienne>> Valeurs;  // "jeu:place" -> value
  std::vector<TypeInfosEtablissement> Etablissements;
  // Whether a sub-block must hold what the test files put there: off for the fuzz targets,
  // whose inputs hold anything (a failed expectation would be kept for the whole run).
  bool VerifierSousBlocs = true;
  // The value of a place; fails the test when absent.
  const TValeurAncienne& Valeur(TypeJeuParametres jeu, Integer place) const {
    const std::string cle = std::to_string(static_cast<int>(jeu)) + ":" + std::to_string(place);
    for (const auto& [c, v] : Valeurs)
      if (c == cle) return v;
    ADD_FAILURE() << "no value at " << cle;
    static const TValeurAncienne vide;
    return vide;
  }
};

// A block that writes and reads one Cardinal after its name, and logs its reading.
class TBlocEssai : public TNetParametresBaseKelvra {
  QL_CLASS(TBlocEssai, TNetParametresBaseKelvra)

 public:
  TBlocEssai(TNetBase* base, const String& tag, Journal* journal, Cardinal valeur)
      : TNetParametresBaseKelvra(base, nullptr, tag), FJournal(journal), Valeur(valeur) {}
  void Lire(IFormatter* lecteur) override {
    TNetParametresBaseKelvra::Lire(lecteur);
    if (lecteur->LireCardinal(Valeur) != 4) throw EReadError(u"Erreur de lecture du flux");
    FJournal->Evenements.push_back(StringToUtf8(GetNom()));
  }
  void Ecrire(IFormatter* ecrivain) override {
    TNetParametresBaseKelvra::Ecrire(ecrivain);
    ecrivain->EcrireCardinal(Valeur);
  }

 private:
  Journal* FJournal;

 public:
  Cardinal Valeur;
};

// Records every value; a sub-block is one Cardinal in the test files (jeu * 100 + numero).
class TRecepteurEssai : public TObjetInterfacable, public virtual IRecepteurParametresAnciens {
  QL_CLASS(TRecepteurEssai, TObjetInterfacable)

 public:
  explicit TRecepteurEssai(Journal* journal) : TObjetInterfacable(false), FJournal(journal) {}
  void RecevoirValeur(TypeJeuParametres jeu, Integer place, const TValeurAncienne& valeur) override {
    const std::string cle = std::to_string(static_cast<int>(jeu)) + ":" + std::to_string(place);
    FJournal->Evenements.push_back(cle);
    FJournal->Valeurs.emplace_back(cle, valeur);
  }
  void LireSousBlocAncien(TypeJeuParametres jeu, Integer numero, IFormatter* lecteur) override {
    Cardinal lu = 0;
    if (lecteur->LireCardinal(lu) != 4) throw EReadError(u"Erreur de lecture du flux");
    if (FJournal->VerifierSousBlocs) {
      EXPECT_EQ(lu, static_cast<Cardinal>(static_cast<int>(jeu) * 100 + numero));
    }
    FJournal->Evenements.push_back("sous:" + std::to_string(static_cast<int>(jeu)) + ":" +
                                   std::to_string(numero));
  }
  Cardinal CreerEtablissementAncien(const TypeInfosEtablissement& infos) override {
    FJournal->Evenements.push_back("etab");
    FJournal->Etablissements.push_back(infos);
    return 7;
  }
  void ModifierVilleDepartementEtablissement(Cardinal numero, Cardinal ville,
                                             Cardinal departement) override {
    FJournal->Evenements.push_back("villeDep:" + std::to_string(numero) + ":" +
                                   std::to_string(ville) + ":" + std::to_string(departement));
  }
  void DefinirEtablissementBase(Cardinal numero) override {
    FJournal->Evenements.push_back("etabBase:" + std::to_string(numero));
  }

 private:
  Journal* FJournal;
};

// A base of the product that gives the test blocks of its "PARAMBASE" unit.
class TBaseEssai : public TNetBase, public virtual INetBaseParametres {
  QL_CLASS(TBaseEssai, TNetBase)

 public:
  TBaseEssai() : TNetBase(0), Recepteur(CreerPossede<TRecepteurEssai>(&J)) {
    TBaseEssai::DeclarerParametres();
  }
  // The units hold the base through IInfosNetBase: freed first, so that the base's memory goes.
  void BeforeDestruction() override {
    ViderDonnees();
    TNetBase::BeforeDestruction();
  }
  // A new "PARAMBASE" unit each time the base declares its data.
  void DeclarerParametres() override {
    Donnee = Construire<TNetDonneeParametresBase>(static_cast<TObject*>(this));
    EnregistrerDonnee(Donnee);
  }
  // Adds a test block (written with `valeur`).
  TBlocEssai* AjouterBloc(const String& tag, Cardinal valeur = 0) {
    auto bloc = CreerPossede<TBlocEssai>(this, tag, &J, valeur);
    TBlocEssai* b = bloc.get();
    Donnee->AjouterNetParametresBase(Possede<TNetParametresBase>(bloc.release()));
    return b;
  }
  void SetVersions(std::vector<Byte> fichier, std::vector<Byte> programme) {
    SetVersionFichier(Type_Version::FabriqueVersion(fichier, u""));
    VersionProgramme = Type_Version::FabriqueVersion(programme, u"");
  }

  // INetBaseParametres.
  TNetParametresBase* GetNetParametres(const String& tag) override {
    return Donnee->GetDictionnaire().GetParametre(tag);
  }
  IRecepteurParametresAnciens* GetRecepteurParametresAnciens() override { return Recepteur.get(); }
  Integer GetCodeProduit() override { return 3; }
  void DonnerVersionBase(const TypeVersion& version) override { VersionDonnee = version; }
  void ApresLectureParametres() override { J.Evenements.push_back("apres"); }
  void GetVersionApplication(TypeVersion& version) override { version = VersionProgramme; }
  TypeVersion GetVersionApplication() override { return VersionProgramme; }

  void SurFinLecture(TBaseXi*) { J.Evenements.push_back("fin"); }

  Journal J;
  Possede<TRecepteurEssai> Recepteur;
  TNetDonneeParametresBase* Donnee = nullptr;  // owned by the base
  TypeVersion VersionProgramme;
  TypeVersion VersionDonnee;
};

// The same base with the teachers'-edition hook.
class TBaseEssaiQuillary : public TBaseEssai, public virtual INetBaseQuillary {
  QL_CLASS(TBaseEssaiQuillary, TBaseEssai)

 public:
  TBaseEssaiQuillary() : Crochet(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(this))) {}
  // As the product's base object: the hook registers its block once the data are declared.
  void DeclarerDonnees() override {
    TBaseEssai::DeclarerDonnees();
    Crochet->EnregistrerParametresQuillary();
  }
  void EnregistrerParametresQuillary() override { Crochet->EnregistrerParametresQuillary(); }
  TNetParametresQuillary* GetNetParametresQuillary() override {
    return Crochet->GetNetParametresQuillary();
  }
  IPtr<INetBaseQuillary> Crochet;
};

// The calendar of a "TYM" block: 52 bytes, each between two section marks.
inline void EcrireCalendrier(Banc& b, const Byte* semaines52) {
  for (Integer i = 0; i < 52; ++i) {
    b.Marque();
    b.U8(semaines52[i]);
    b.Marque();
  }
}

// The framed import settings (majors 11 to 19): frequency 3, hour 0.5, interval 15, folder
// "C:\\IMPORT", dates 100..106, alerts 5, next import 200.25, source 2.
inline void EcrireLectureAutoCadree(Banc& b) {
  b.Marque();
  b.U32(0x103);  // only the low byte is kept
  b.F64(0.5);
  b.U32(15);
  b.Chaine("C:\\IMPORT");
  for (int i = 0; i < 7; ++i) b.F64(100 + i);
  b.U32(5);
  b.F64(200.25);
  b.U32(0x202);
  b.Marque();
}

// A whole "TYM" block as a base of that major version stored it; weeks 1 and 52 in the first
// set. Below 11 the raw grid part holds 4: 480, 8: 1020, 28: 9, 32: 6 and its own calendar (all
// weeks in the first set), and the raw import record the values of EcrireLectureAutoCadree.
inline void EcrireTym(Banc& b, int majeure) {
  Byte semaines[52] = {};
  semaines[0] = 1;
  semaines[51] = 2;
  b.Chaine("TYM");
  if (majeure < 12) {
    b.U8(0x11);
    b.U32(0x22);
    if (majeure < 11) {
      Byte grille[88] = {};
      const Cardinal v4 = 480, v8 = 1020, v28 = 9;
      std::memcpy(grille + 4, &v4, 4);
      std::memcpy(grille + 8, &v8, 4);
      std::memcpy(grille + 28, &v28, 4);
      grille[32] = 6;
      std::memset(grille + 33, 1, 52);
      b.Brut(grille, 88);
    } else {
      b.Marque();
      for (Cardinal v : {1u, 480u, 1020u, 4u, 5u, 6u, 7u, 9u}) b.U32(v);
      b.Marque();
    }
  }
  EcrireCalendrier(b, semaines);
  if (majeure < 12) b.U8(6);
  if (majeure < 11) {
    Byte r[360] = {};
    r[0] = 3;
    const double heure = 0.5, prochain = 200.25;
    const Cardinal intervalle = 15;
    std::memcpy(r + 8, &heure, 8);
    std::memcpy(r + 16, &intervalle, 4);
    r[20] = 9;
    std::memcpy(r + 21, "C:\\IMPORT", 9);
    for (int i = 0; i < 7; ++i) {
      const double d = 100 + i;
      std::memcpy(r + 280 + 8 * i, &d, 8);
    }
    r[336] = 5;
    std::memcpy(r + 344, &prochain, 8);
    r[352] = 2;
    b.Brut(r, 360);
  } else if (majeure < 20) {
    EcrireLectureAutoCadree(b);
  }
  if (majeure < 12) b.U32(90);
}

}  // namespace ql::essai_parametres
