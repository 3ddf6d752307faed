// The product's single-file base as the fuzz targets read it: the real base object, formatter list,
// table file and record reader, over one table of 8-byte records ("ELEVES"), with a work folder of
// the process. A file is read as the program reads it: recognised, opened, its blocks and records
// read, its journal of orders replayed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/values/Resultat.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

namespace ql {
struct TypeArticleFuzz {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeArticleFuzz, Ident, Valeur)
}  // namespace ql

namespace ql::fuzz {

class TXiFuzz : public TXiClientServeur<TypeArticleFuzz> {
  QL_CLASS(TXiFuzz, TXiClientServeur<TypeArticleFuzz>)
};

class TBaseXiFuzz : public TBaseXiKel {
  QL_CLASS(TBaseXiFuzz, TBaseXiKel)

 public:
  TBaseXiFuzz() : TBaseXiKel(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiFuzz>()); }
  TXiFuzz* Table() const { return GetTable<TXiFuzz>(); }
};

// The table's file form is its memory form.
class TNetXiFuzz : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiFuzz, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeArticleFuzz>(), Integer(sizeof(TypeArticleFuzz)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    *static_cast<TypeArticleFuzz*>(article) = *static_cast<const TypeArticleFuzz*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    *static_cast<TypeArticleFuzz*>(fichier) = *static_cast<const TypeArticleFuzz*>(article);
  }
};

// A single-file base (number 0: it records its own orders) whose one table lies in its main file.
class TNetBaseFuzz : public TNetBaseMonoFichier {
  QL_CLASS(TNetBaseFuzz, TNetBaseMonoFichier)

 public:
  explicit TNetBaseFuzz(TBaseXi* tables)
      : TNetBaseMonoFichier(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, tables) {}

  void DeclarerParametres() override {
    DeclarerTableFichierPrincipal(&TNetXi::Instancier<TNetXiFuzz>, TXiFuzz::ClassInfo(), {1, 0},
                                  u"ELEVES");
  }

 protected:
  TNetBase* CreerInstance(Integer, TClasseSessionDeTravail, TClasseNetFichier, TMulticastEventsManager*,
                          IPersonnalisationNetBase*, TClasseFormatter, Cardinal, TBaseXi* tables) override {
    return Construire<TNetBaseFuzz>(tables);
  }
};

// A base object with its tables and the product's formatter list.
struct TBaseOuverte {
  Possede<TBaseXiFuzz> Tables{Construire<TBaseXiFuzz>()};
  Possede<TNetBaseFuzz> Base{Construire<TNetBaseFuzz>(Tables.get())};
  TBaseOuverte() {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
  }
  TXiFuzz* Table() const { return Tables->Table(); }
  Cardinal Creer(Integer valeur) {
    TypeArticleFuzz a;
    a.Valeur = valeur;
    return Table()->Creer(&a);
  }
  void Modifier(Cardinal numero, Integer valeur) {
    TypeArticleFuzz a = *static_cast<const TypeArticleFuzz*>(Table()->ContenuDe(numero));
    a.Valeur = valeur;
    Table()->Modifier(numero, &a);
  }
};

// The program's version of the files the targets write and read.
inline const TypeVersion VersionFuzz{{2, 5, 0, 0}, u"ESSAI"};

// The folder of this process for the files read (see DossierProcessus).
inline String DossierFuzz() { return CheminDepuisSysteme(DossierProcessus()); }

inline void EcrireFichier(const String& nom, const std::uint8_t* donnees, std::size_t taille) {
  TFileStream flux(nom, fmCreate);
  flux.Write(donnees, static_cast<Int64>(taille));
}

// Reads the file as the program opens a base; every error is the readers' own exception.
inline void LireBaseFichier(const String& nom) {
  TBaseOuverte o;
  try {
    IPtr<IResultat> resultat;
    o.Base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
    // What was read is walked: every record's bytes are looked at.
    Int64 somme = 0;
    if (o.Base->EstChargee())
      for (Cardinal n : *o.Table()) somme += static_cast<const TypeArticleFuzz*>(o.Table()->ContenuDe(n))->Valeur;
    (void)somme;
  } catch (std::exception&) {
  }
}

}  // namespace ql::fuzz
