#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"

#include "engine/base/ConvertisseurVilleDepartement.h"
#include "engine/base/NetBase.h"
#include "foundation/stores/ChaineCourte.h"

namespace ql {

namespace {

using namespace NetParametresBase;

// A field of the 950-byte record: offset and width (length byte included).
struct TypeChamp {
  Integer Offset;
  Integer Largeur;
};

String Champ(const Byte* enregistrement, TypeChamp champ) {
  return ChaineCourte::TexteChaineCourteAnsi(enregistrement + champ.Offset, champ.Largeur - 1);
}

}  // namespace

// ---- TConvertisseurInfosEtablissement ----

TConvertisseurInfosEtablissement::TConvertisseurInfosEtablissement(TNetBase* base)
    : TObjetInterfacable(false), FNetBase(base) {}

TBaseXi* TConvertisseurInfosEtablissement::GetBaseXi() const {
  return FNetBase ? FNetBase->GetBaseXi() : nullptr;
}

void TConvertisseurInfosEtablissement::TraiterPostLecture() {
  if (Fait != 0) return;
  Fait = 1;
  TBaseXi* tables = GetBaseXi();
  if (!tables || NumeroEtablissement == 0) return;
  Cardinal numeroVille = 0;
  Cardinal numeroDepartement = 0;
  TConvertisseurVilleDepartement convertisseur(tables);
  convertisseur.ConvertirDepuisLibelles(Departement, Ville, numeroVille, numeroDepartement);
  if (numeroVille == 0 && numeroDepartement == 0) return;
  if (IRecepteurParametresAnciens* recepteur = NetParametresBaseKelvra::RecepteurDe(FNetBase))
    recepteur->ModifierVilleDepartementEtablissement(NumeroEtablissement, numeroVille,
                                                     numeroDepartement);
}

// ---- TNetParametresInfosEtablissementVERAvantKelvra ----

TNetParametresInfosEtablissementVERAvantKelvra::TNetParametresInfosEtablissementVERAvantKelvra(
    TNetBase* base)
    : TNetParametresBaseKelvra(base, nullptr, u"IET") {
  const String nom(NomConvertisseur);
  if (TDictionnaireConvertisseurs* convertisseurs = GetConvertisseurs()) {
    if (auto* existant = dynamic_cast<TConvertisseurInfosEtablissement*>(convertisseurs->Get(nom))) {
      FConvertisseur = existant;
      return;
    }
    if (!convertisseurs->Get(nom)) {
      auto convertisseur = CreerPossede<TConvertisseurInfosEtablissement>(base);
      FConvertisseur = convertisseur.get();
      convertisseurs->AjouterTranslateur(nom, Possede<TObject>(convertisseur.release()));
      return;
    }
  }
  FConvertisseurPropre = CreerPossede<TConvertisseurInfosEtablissement>(base);
  FConvertisseur = FConvertisseurPropre.get();
}

TNetParametresInfosEtablissementVERAvantKelvra::~TNetParametresInfosEtablissementVERAvantKelvra() =
    default;

void TNetParametresInfosEtablissementVERAvantKelvra::Lire(IFormatter* lecteur) {
  const TypeVersion version = GetVersionBase();
  if (!version.Numeros.empty() && version.Numeros[0] >= 12) return;
  TNetParametresBaseKelvra::Lire(lecteur);
  TypeInfosEtablissement infos;
  for (String* champ : {&infos.CP, &infos.EMail, &infos.Fax, &infos.TelScolarite,
                        &infos.TelSecretariat, &infos.Academie, &infos.Nom, &infos.NomInfos,
                        &infos.AdresseHTTP, &infos.Numero, &infos.Departement, &infos.Ville,
                        &infos.Adresse})
    *champ = LireChaine(lecteur);
  Traiter(infos);
}

TypeInfosEtablissement TNetParametresInfosEtablissementVERAvantKelvra::DecoderEnregistrement(
    const Byte* e) {
  TypeInfosEtablissement infos;
  infos.Nom = Champ(e, {0, 256});
  infos.Adresse = Champ(e, {256, 256});
  infos.CP = Champ(e, {512, 11});
  infos.Ville = Champ(e, {523, 31});
  infos.Academie = Champ(e, {554, 31});
  infos.Departement = Champ(e, {585, 41});
  infos.TelSecretariat = Champ(e, {626, 21});
  infos.TelScolarite = Champ(e, {647, 21});
  infos.Fax = Champ(e, {668, 21});
  infos.Numero = Champ(e, {689, 9});
  infos.EMail = Champ(e, {698, 51});
  infos.AdresseHTTP = Champ(e, {749, 201});
  return infos;
}

void TNetParametresInfosEtablissementVERAvantKelvra::LireBinaire(IFormatter* lecteur) {
  Byte enregistrement[TailleEnregistrement];
  LireOctets(lecteur, enregistrement, TailleEnregistrement);
  Traiter(DecoderEnregistrement(enregistrement));
}

void TNetParametresInfosEtablissementVERAvantKelvra::Traiter(const TypeInfosEtablissement& infos) {
  IRecepteurParametresAnciens* recepteur = GetRecepteur();
  FConvertisseur->NumeroEtablissement = recepteur ? recepteur->CreerEtablissementAncien(infos) : 0;
  FConvertisseur->Ville = infos.Ville;
  FConvertisseur->Departement = infos.Departement;
  FConvertisseur->Fait = 0;
}

void TNetParametresInfosEtablissementVERAvantKelvra::AppliquerConversion() {
  if (FConvertisseur->Fait != 0 || FConvertisseur->NumeroEtablissement == 0) return;
  if (IRecepteurParametresAnciens* recepteur = GetRecepteur())
    recepteur->DefinirEtablissementBase(FConvertisseur->NumeroEtablissement);
}

}  // namespace ql
