// The properties of the base itself ("PROP"): its random identifier, the teacher who owns a
// teacher's base, its display name, the dates of its last change, its identity card, the file
// system that holds it, the data version last read and where it came from.
#pragma once

#include <vector>

#include "foundation/core/Type_Version.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

struct TypeInfosEtablissementSconet {
  String NumeroRNESconet;
  Integer AnneeScolaireSconet = 0;
  Cardinal Ident = 0;
  bool operator==(const TypeInfosEtablissementSconet&) const = default;
};

struct TypeInfosOrigineClientServeur {
  bool FOrigineClientServeur = false;
  String FNumeroClient;
  bool FAvecExportSTS = false;
  std::vector<TypeInfosEtablissementSconet> FInfosEtablissementSconet;
  bool operator==(const TypeInfosOrigineClientServeur&) const = default;
};

// A record the "PROP" block carries without giving it a meaning here: kept as read, written back
// unchanged (all zero for a base that never read one).
struct TypeEnregistrementPorte {
  bool Drapeaux[10] = {};
  Cardinal Valeur1 = 0;
  Integer Valeur2 = 0;
  Integer Valeur3 = 0;
  Cardinal Valeur4 = 0;
  Cardinal Valeur5 = 0;
  bool operator==(const TypeEnregistrementPorte&) const = default;
};

namespace ParametresKel_Propriete {
// The base identifier drawn at a reset: 0 to 65534 (replaceable in tests).
using TTirageIdentificateur = Cardinal (*)();
void DefinirTirageIdentificateur(TTirageIdentificateur tirage);
Cardinal TirerIdentificateur();
// Notification of a new identifier (its value is the argument).
inline constexpr StringView NotifIdentificateur = u"PARIDENTIFICATEUR";
}  // namespace ParametresKel_Propriete

class TParametresPropriete : public TParametresBase {
  QL_CLASS(TParametresPropriete, TParametresBase)

 public:
  // A fresh identifier, name, dates of change, identity card and origin emptied, the running
  // program's version; the owner, the data-protection dates and the volume stay.
  void InitialiserParDefaut() override;
  // 0 and 1: unnamed cardinals; 3: unnamed string; 4, 5, 7, 8: unnamed date-times; others ignored.
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  Cardinal GetIdentificateur() const { return FIdentificateur; }
  Cardinal GetIdentProfesseurProprietaire() const { return FIdentProfesseur; }
  const String& GetNomBaseVerdane() const { return FNomBase; }
  TDateTime GetDateDerniereModification() const { return FDateDerniereModification; }
  TDateTime GetDateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  TDateTime GetDateCNIL() const { return FDateCNIL; }
  TDateTime GetDateReceptCNIL() const { return FDateReceptCNIL; }
  const String& GetCarteIdentite() const { return FCarteIdentite; }
  Integer GetTypeLecteur() const { return FTypeLecteur; }
  const String& GetNomSystemeFichiers() const { return FNomSystemeFichiers; }
  Cardinal GetFlagsSystemeFichiers() const { return FFlagsSystemeFichiers; }
  const TypeVersion& GetVersionDonnees() const { return FVersionDonnees; }
  const TypeInfosOrigineClientServeur& GetInfosOrigineClientServeur() const { return FOrigine; }

  // 0: notifies "PARIDENTIFICATEUR" whenever the value changed, also when the change is local.
  void SetIdentificateur(Cardinal valeur);
  void SetIdentProfesseurProprietaire(Cardinal valeur);  // 1
  void SetNomBaseVerdane(const String& valeur);          // 3
  // 4: the rollback copy and the store, never an order.
  void SetDateDerniereModification(TDateTime valeur);
  // The block's writer, writing the base's file: the time of the write, stored only (no copy,
  // no order).
  void SetDateDerniereModificationSansCopie(TDateTime valeur) { FDateDerniereModification = valeur; }
  // Likewise the identity card the writer computes.
  void SetCarteIdentiteSansCopie(const String& valeur) { FCarteIdentite = valeur; }
  void SetDateDerniereMAJSMS(TDateTime valeur);          // 5
  // 7 and 8: stored only (no rollback copy, no order).
  void SetDateCNIL(TDateTime valeur);
  void SetDateReceptCNIL(TDateTime valeur);
  // For the block: no order, no notification.
  void SetCarteIdentite(const String& valeur);
  void SetTypeLecteur(Integer valeur) { FTypeLecteur = valeur; }
  void SetNomSystemeFichiers(const String& valeur) { FNomSystemeFichiers = valeur; }
  void SetFlagsSystemeFichiers(Cardinal valeur) { FFlagsSystemeFichiers = valeur; }
  void SetVersionDonnees(const TypeVersion& valeur) { FVersionDonnees = valeur; }
  void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& valeur) { FOrigine = valeur; }
  // The two dates and the record the block carries (stored as read; no order).
  TDateTime GetDatePortee(Integer indice) const { return FDatesPortees[indice == 1 ? 1 : 0]; }
  void SetDatesPortees(TDateTime premiere, TDateTime seconde) { FDatesPortees[0] = premiere; FDatesPortees[1] = seconde; }
  const TypeEnregistrementPorte& GetEnregistrementPorte() const { return FEnregistrementPorte; }
  void SetEnregistrementPorte(const TypeEnregistrementPorte& valeur) { FEnregistrementPorte = valeur; }
  static void ViderInfosOrigineClientServeur(TypeInfosOrigineClientServeur& infos);

 private:
  Cardinal FIdentificateur = 0;
  Cardinal FIdentProfesseur = 0;
  String FNomBase;
  TDateTime FDateDerniereModification;
  TDateTime FDateDerniereMAJSMS;
  TDateTime FDateCNIL;
  TDateTime FDateReceptCNIL;
  String FCarteIdentite;
  Integer FTypeLecteur = 0;
  String FNomSystemeFichiers;
  Cardinal FFlagsSystemeFichiers = 0;
  TypeVersion FVersionDonnees;
  TypeInfosOrigineClientServeur FOrigine;
  TDateTime FDatesPortees[2];
  TypeEnregistrementPorte FEnregistrementPorte;
};

}  // namespace ql
