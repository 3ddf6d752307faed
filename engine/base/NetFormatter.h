// The net formatter: a binary formatter that also knows the structure of a data file (header,
// data items, stored orders). The defaults here are neutral; each file format is a descendant.
// The data file drives the protocol without knowing the format.
//
// Net formatter classes are used through their class reference (TClasseNetFormatter), which
// holds the two constructors and the class operations. A descendant declares
// QL_NET_FORMATTER(TSelf, TParent) in place of QL_CLASS, inherits the constructors
// (`using TParent::TParent;`) and redeclares the static class operations it changes
// (EncodageTexte, ReconnaitFichier, GetCodeFormat, GenreFichier).
#pragma once

#include "engine/base/NetFichier.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/BinaryFormatter.h"

namespace ql {

// A file whose header cannot be read (the file's name as argument).
inline constexpr StringView RS_ErreurChargementEntete = u"LireEnteteFichier %s : Erreur chargement";

class TCustomNetDonnee;
class TCommandeModification;
class TNetBase;
class TNetFormatter;
struct TInfoClasseNetFormatter;
using TClasseNetFormatter = const TInfoClasseNetFormatter*;

struct INetTranslateurNomNetDonnee : virtual IInterface {
  QL_INTERFACE(INetTranslateurNomNetDonnee, "{A6C2F048-9E13-4B7D-85A1-2F0D6B93E47C}")
  // The current name of a data unit stored under an older name in a file of that version.
  virtual String TraduireNomNetDonnee(const String& nom, const TypeVersion& version) = 0;
};

struct INetFormatter : virtual IFormatter {
  QL_INTERFACE(INetFormatter, "{C84D1E27-6B0A-4F93-B7E5-19A3D60F8C52}")
  virtual void LireEnteteFichier(IPtr<IErreur>& erreur) = 0;
  virtual bool EstNetDonneeSuivante() = 0;
  // Reads the next data item into its data unit, which it answers.
  virtual void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) = 0;
  virtual bool EstCommandeSuivante() = 0;
  // The caller owns the order read.
  virtual void LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) = 0;
  virtual void EcrireEnteteFichier(IPtr<IErreur>& erreur) = 0;
  virtual void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) = 0;
  virtual void EcrireCommande(TCommandeModification* commande, IPtr<IErreur>& erreur) = 0;
};

struct TInfoClasseNetFormatter {
  TClass Classe = nullptr;
  // The two constructors: over a data file, and over an existing binary formatter (to probe a
  // file). Both free themselves on their last release.
  TNetFormatter* (*FCreerSurFichier)(INetFichier* fichier) = nullptr;
  TNetFormatter* (*FCreerSurFormatter)(IBinaryFormatter* formatter) = nullptr;
  const TEncoding* (*FEncodageTexte)() = nullptr;
  bool (*FReconnaitFichier)(Word premierMot, const String& extension,
                            IFormatter* formatter) = nullptr;
  Integer (*FGetCodeFormat)() = nullptr;
  Byte (*FGenreFichier)() = nullptr;

  TNetFormatter* CreerSurFichier(INetFichier* fichier) const { return FCreerSurFichier(fichier); }
  TNetFormatter* CreerSurFormatter(IBinaryFormatter* formatter) const {
    return FCreerSurFormatter(formatter);
  }
  const TEncoding* EncodageTexte() const { return FEncodageTexte(); }
  bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter) const {
    return FReconnaitFichier(premierMot, extension, formatter);
  }
  Integer GetCodeFormat() const { return FGetCodeFormat(); }
  Byte GenreFichier() const { return FGenreFichier(); }
};

#define QL_NET_FORMATTER(Self, Parent_)                                                      \
  QL_CLASS(Self, Parent_)                                                                    \
                                                                                             \
 public:                                                                                     \
  static ::ql::TClasseNetFormatter ClasseNetFormatter() {                                    \
    static const ::ql::TInfoClasseNetFormatter info{                                         \
        Self::ClassInfo(),                                                                   \
        +[](::ql::INetFichier* fichier) -> ::ql::TNetFormatter* {                            \
          return ::ql::Construire<Self>(fichier, Self::EncodageTexte());                    \
        },                                                                                   \
        +[](::ql::IBinaryFormatter* formatter) -> ::ql::TNetFormatter* {                     \
          return ::ql::Construire<Self>(formatter);                                          \
        },                                                                                   \
        &Self::EncodageTexte, &Self::ReconnaitFichier, &Self::GetCodeFormat,                 \
        &Self::GenreFichier};                                                                \
    return &info;                                                                            \
  }                                                                                          \
  ::ql::TClasseNetFormatter GetClasseNetFormatter() const override {                         \
    return Self::ClasseNetFormatter();                                                       \
  }                                                                                          \
                                                                                             \
 private:

// The abstract net formatter. Frees itself on its last release; it does not own the stream of
// the data file's open file.
class TNetFormatter : public TBinaryFormatter,
                      public virtual INetTranslateurNomNetDonnee,
                      public virtual INetFormatter {
  QL_CLASS(TNetFormatter, TBinaryFormatter)

 public:
  // Over the stream of the data file's open file, whose encoding is first set to `encodage`
  // (the class's EncodageTexte). Keeps the data file. A closed data file raises
  // EInvalidOperation.
  TNetFormatter(INetFichier* fichier, const TEncoding* encodage);
  // Over the stream and with the encoding of an existing binary formatter.
  explicit TNetFormatter(IBinaryFormatter* formatter);
  ~TNetFormatter() override;

  virtual TClasseNetFormatter GetClasseNetFormatter() const = 0;

  // No error, nothing read or written, no data item and no order.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override { erreur = nullptr; }
  bool EstNetDonneeSuivante() override { return false; }
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override;
  bool EstCommandeSuivante() override { return false; }
  void LireCommande(TCommandeModification*& commande, IPtr<IErreur>& erreur) override;
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override { erreur = nullptr; }
  void EcrireNetDonnee(TCustomNetDonnee* donnee, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
  }
  void EcrireCommande(TCommandeModification* commande, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
  }
  // The name unchanged.
  String TraduireNomNetDonnee(const String& nom, const TypeVersion& version) override {
    return nom;
  }
  // None.
  virtual void GetObjetAuxiliaire(const String& cle, IPtr<IInterface>& objet) { objet = nullptr; }
  // Reads the version and kind of the file without moving the stream: 1 on success, -1 on
  // failure.
  virtual Integer LireVersionFichier(TypeVersion& version, Byte& genre) = 0;

  // Class operations. UTF-8; no file recognised; code 0. GenreFichier is abstract: every
  // concrete format gives its own.
  static const TEncoding* EncodageTexte() { return TEncoding::UTF8(); }
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter) {
    return false;
  }
  static Integer GetCodeFormat() { return 0; }

  IPtr<INetFichier> GetFichier() const { return FFichier; }

 protected:
  // The base read or written: the serialization context's "NetBase", else the data file's;
  // nil when neither gives one.
  TNetBase* NetBase();

 private:
  IPtr<INetFichier> FFichier;
};

}  // namespace ql
