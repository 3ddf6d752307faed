// The installation's settings file (".xcfg" beside the executable): one element per settings
// owner under "ROOT", each with its format version; and the configuration recoverer, which keeps
// a copy per program version (".mxcfg") so that a newer version can take over the settings of
// an earlier one.
#pragma once

#include <memory>

#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/Type_Version.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

struct IRecuperateurConfiguration : virtual IInterface {
  QL_INTERFACE(IRecuperateurConfiguration, "{4DCE8772-2590-4388-B0B2-A5654DC7D69C}")
  virtual void Enregistrer(const TDocumentXml& ADocument) = 0;
  // The newest copy of an earlier version, or nil.
  virtual void Charger(std::unique_ptr<TDocumentXml>& ADocument) = 0;
};

struct IPersistanceParametresApplicatif : virtual IInterface {
  QL_INTERFACE(IPersistanceParametresApplicatif, "{82CD5F7D-0452-4735-A581-B3FB0563599B}")
  // False when the settings file could not be written.
  virtual bool Enregistrer() = 0;
  virtual void Recharger() = 0;
  virtual void GetRacine(TElementXml& ANoeud) = 0;
  // The owner's element of the current document, else of the earlier version's (and says so).
  virtual bool ChercherNoeud(const String& ABalise, TElementXml& ANoeud, Integer& AVersion,
                             bool& AVersionAnterieure) = 0;
  // The owner's element, made (empty) when missing or when replacing; version 0 leaves its
  // "VERSION" as it is.
  virtual void GetNoeud(const String& ABalise, Integer AVersion, TElementXml& ANoeud,
                        bool ARemplacer) = 0;
};

class TRecuperateurConfiguration : public TObjetInterfacable,
                                   public virtual IRecuperateurConfiguration {
  QL_CLASS(TRecuperateurConfiguration, TObjetInterfacable)

 public:
  TRecuperateurConfiguration() : TObjetInterfacable(true) {}

  // The user's data folder (no folder shared by every user can be written without rights),
  // then "Orvalis", the application name and the edition (these two only when the application
  // information is registered).
  virtual void Repertoire(String& ARepertoire);
  // "<major>-<minor padded to 2 with a blank>.mxcfg" in that folder (21- 0.mxcfg).
  virtual void NomFichier(String& AFichier);
  // The copy of the newest version strictly below this one.
  virtual bool ChercherFichier(String& AFichier);
  void Enregistrer(const TDocumentXml& ADocument) override;
  void Charger(std::unique_ptr<TDocumentXml>& ADocument) override;

 protected:
  // The running version: the registered application information's, else this edition's.
  virtual TypeVersion VersionCourante();
};

class TPersistanceParametresApplicatif : public TObjetInterfacable,
                                         public virtual IPersistanceParametresApplicatif {
  QL_CLASS(TPersistanceParametresApplicatif, TObjetInterfacable)

 public:
  // An empty name means the executable's path with ".xcfg" in place of its extension.
  TPersistanceParametresApplicatif(String ANomFichier, IRecuperateurConfiguration* ARecuperateur);

  bool Enregistrer() override;
  void Recharger() override;
  void GetRacine(TElementXml& ANoeud) override;
  bool ChercherNoeud(const String& ABalise, TElementXml& ANoeud, Integer& AVersion,
                     bool& AVersionAnterieure) override;
  void GetNoeud(const String& ABalise, Integer AVersion, TElementXml& ANoeud,
                bool ARemplacer) override;

  const String& NomFichier() const { return FNomFichier; }
  bool AVersionAnterieure() const { return FDocumentAnterieur != nullptr; }

 private:
  void NouveauDocument();

  IPtr<IRecuperateurConfiguration> FRecuperateur;
  std::unique_ptr<TDocumentXml> FDocument;
  std::unique_ptr<TDocumentXml> FDocumentAnterieur;
  String FNomFichier;
};

namespace PersistanceParametresApplicatif {
// Reads an element's "VERSION": 1 when absent or not a whole number.
Integer VersionNoeud(const TElementXml& ANoeud);
// Loads a settings document: "Erreur Lecture Fichier XML" when it cannot be read, "root invalide"
// when its root is not "ROOT".
std::unique_ptr<TDocumentXml> ChargerDocument(const String& AFichier);
}  // namespace PersistanceParametresApplicatif

}  // namespace ql
