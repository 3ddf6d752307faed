// The base object: the link between one tables object and the files that hold it on disk.
//
// This holds the part of the base object that the tables layer and the list of open bases rely
// on: base number, tables object, options and states, file and display names, the service-proxy
// lists, the loaded and modified states. Files, reading and writing come with their own units.
#pragma once

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TBaseXi;
class TListeProxiesServicesInvocables;
struct IPersonnalisationNetBase;

// Bits of the base's 32-bit set of options and states.
namespace EtatsNetBase {
inline constexpr Cardinal Lecture = 1u << 0;
inline constexpr Cardinal SansEnregistrementCommandes = 1u << 1;
inline constexpr Cardinal Creation = 1u << 2;
inline constexpr Cardinal Conversion = 1u << 3;
inline constexpr Cardinal CibleImport = 1u << 7;
inline constexpr Cardinal EnvoiPartiel = 1u << 8;
inline constexpr Cardinal Copie = 1u << 9;
inline constexpr Cardinal LectureEnregistrerSous = 1u << 10;
inline constexpr Cardinal LectureFlux = 1u << 11;
inline constexpr Cardinal SourceImport = 1u << 12;
inline constexpr Cardinal IdentifiantVide = 1u << 13;
inline constexpr Cardinal Ecriture = 1u << 14;
inline constexpr Cardinal Chargee = 1u << 15;
inline constexpr Cardinal EnregistrerSousEnCours = 1u << 16;
inline constexpr Cardinal SessionMaintenue = 1u << 17;
}  // namespace EtatsNetBase

class TNetBase : public TObjetInterfacable {
  QL_CLASS(TNetBase, TObjetInterfacable)

 public:
  // Owned by whoever made it (the list of open bases): not freed by its last release.
  TNetBase(Integer numeroBase, IPersonnalisationNetBase* instanciateur = nullptr,
           Cardinal options = 0, TBaseXi* tables = nullptr);
  ~TNetBase() override;

  virtual bool EstChargee() const { return (FOptions & EtatsNetBase::Chargee) != 0; }
  // Stores the tables (not owned), then chooses the service proxies they use.
  virtual void SetBaseXi(TBaseXi* tables);
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  Integer GetNumeroBase() const { return FNumeroBase; }
  IPersonnalisationNetBase* GetPersonnalisation() const { return FInstanciateur.get(); }

  Cardinal GetOptions() const { return FOptions; }
  // Bits 0 to 23 only.
  void AjouterEtat(Integer bit);
  void RetirerEtat(Integer bit);

  // Full path of the main file; empty when the base has no file.
  const String& GetNomFichier() const { return FNomFichier; }
  // The path becomes the file name (made absolute; empty stays empty).
  virtual bool SetNomFichier(const String& chemin, bool seulementNom = true);
  // The display name when set, else the file name without its folder.
  String GetNomAffiche() const;
  void SetNomAffiche(const String& nom) { FNomAffiche = nom; }

  // A base counts as modified while its work session is open; the session opens at the first
  // change of the data and closes when the base is written.
  bool SessionOuverte() const { return FSessionOuverte; }
  void SetSessionOuverte(bool ouverte) { FSessionOuverte = ouverte; }

  // Secondary bases run the orders addressed to them locally.
  virtual bool ExecutionLocale() const { return FNumeroBase != 0; }

  // Service proxies: the client list when there is one, else the local list, is the list in
  // use; the tables use the local list while a transaction of the base is open.
  void ChoisirProxies();
  // Takes ownership; the previous local list is freed after the new choice.
  void SetProxiesLocaux(TListeProxiesServicesInvocables* proxies);
  TListeProxiesServicesInvocables* GetProxiesLocaux() const { return FProxiesLocaux; }
  TListeProxiesServicesInvocables* GetListeProxies() const { return FProxiesEnUsage; }
  Integer GetProfondeurTransaction() const { return FProfondeurTransaction; }

 protected:
  Integer FProfondeurTransaction = 0;

 private:
  IPtr<IPersonnalisationNetBase> FInstanciateur;
  Cardinal FOptions = 0;
  TBaseXi* FBaseXi = nullptr;
  Integer FNumeroBase = 0;
  TListeProxiesServicesInvocables* FProxiesLocaux = nullptr;  // owned
  TListeProxiesServicesInvocables* FProxiesClient = nullptr;  // owned
  TListeProxiesServicesInvocables* FProxiesEnUsage = nullptr;
  String FNomFichier;
  String FNomAffiche;
  bool FSessionOuverte = false;
};

}  // namespace ql
