// The establishment's identity as bases before version 12 stored it ("IET" block, or a 950-byte
// record in the oldest files). Read only: the identity becomes an establishment record of the
// base, and a converter run after the whole file is read puts its town and department on it.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"

namespace ql {

// The old identity, text fields.
struct TypeInfosEtablissement {
  String CP;
  String EMail;
  String Fax;
  String TelScolarite;
  String TelSecretariat;
  String Academie;
  String Nom;
  String NomInfos;
  String AdresseHTTP;
  String Numero;
  String Departement;
  String Ville;
  String Adresse;
};

// Registered in the base's converters under NomConvertisseur; owned by them.
class TConvertisseurInfosEtablissement : public TObjetInterfacable,
                                         public virtual IConvertisseurPostLecture {
  QL_CLASS(TConvertisseurInfosEtablissement, TObjetInterfacable)

 public:
  explicit TConvertisseurInfosEtablissement(TNetBase* base);

  // The town and department labels become record numbers; when one is found, they are put on
  // the establishment's coordinates. Runs once: the done flag is then set.
  void TraiterPostLecture() override;

  TBaseXi* GetBaseXi() const;
  Cardinal NumeroEtablissement = 0;
  Cardinal Fait = 0;
  String Ville;
  String Departement;

 private:
  TNetBase* FNetBase;
};

class TNetParametresInfosEtablissementVERAvantKelvra : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresInfosEtablissementVERAvantKelvra, TNetParametresBaseKelvra)

 public:
  static constexpr StringView NomConvertisseur = u"SuppressionInfosEtablissementVERAvantKelvra";
  static constexpr Integer TailleEnregistrement = 950;

  // Registers the converter in the base's converters (the one already there is kept; without
  // converters, the block keeps it itself).
  explicit TNetParametresInfosEtablissementVERAvantKelvra(TNetBase* base);
  ~TNetParametresInfosEtablissementVERAvantKelvra() override;

  // Major version below 12 only: the framing, then 13 strings. Nothing at all from 12 on.
  void Lire(IFormatter* lecteur) override;
  // Never written.
  void Ecrire(IFormatter* ecrivain) override {}
  // The 950-byte record of the oldest files.
  void LireBinaire(IFormatter* lecteur);
  // The 950-byte record's fields (8-bit texts, each a length byte then its characters; a
  // length is never taken beyond its field).
  static TypeInfosEtablissement DecoderEnregistrement(const Byte* enregistrement950);
  // Unless the converter is done, the created establishment becomes the base's own record.
  void AppliquerConversion();

  TConvertisseurInfosEtablissement* GetConvertisseur() const { return FConvertisseur; }

 private:
  // Creates the establishment and keeps its number and labels in the converter.
  void Traiter(const TypeInfosEtablissement& infos);

  TConvertisseurInfosEtablissement* FConvertisseur = nullptr;
  Possede<TConvertisseurInfosEtablissement> FConvertisseurPropre;  // without the base's converters
};

}  // namespace ql
