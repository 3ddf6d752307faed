#include "engine/base/NetParametresBaseKelvra.h"

#include "engine/base/NetBase.h"

namespace ql {

// ---- TValeurAncienne ----

TValeurAncienne TValeurAncienne::DeOctet(Byte valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Octet;
  v.Entier = valeur;
  return v;
}

TValeurAncienne TValeurAncienne::DeMot(Word valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Mot;
  v.Entier = valeur;
  return v;
}

TValeurAncienne TValeurAncienne::DeCardinal(Cardinal valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::DoubleMot;
  v.Entier = valeur;
  return v;
}

TValeurAncienne TValeurAncienne::DeBooleen(bool valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Booleen;
  v.Entier = valeur ? 1 : 0;
  return v;
}

TValeurAncienne TValeurAncienne::DeDateHeure(TDateTime valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::DateHeure;
  v.DateHeure = valeur;
  return v;
}

TValeurAncienne TValeurAncienne::DeTexte(String valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Texte;
  v.Texte = std::move(valeur);
  return v;
}

TValeurAncienne TValeurAncienne::DeOctets(const Byte* octets, Integer nombre) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Octets;
  v.Octets.assign(octets, octets + nombre);
  return v;
}

TValeurAncienne TValeurAncienne::DeDomaine(const TypeDomaine& valeur) {
  TValeurAncienne v;
  v.Genre = TypeValeurAncienne::Domaine;
  v.Domaine = valeur;
  return v;
}

// ---- Seams ----

namespace NetParametresBaseKelvra {

INetBaseParametres* ParametresDe(TNetBase* base) {
  // The base object is owned by the list of open bases: the pointer outlives the query.
  return QueryAs<INetBaseParametres>(base).get();
}

IRecepteurParametresAnciens* RecepteurDe(TNetBase* base) {
  INetBaseParametres* parametres = ParametresDe(base);
  return parametres ? parametres->GetRecepteurParametresAnciens() : nullptr;
}

}  // namespace NetParametresBaseKelvra

// ---- TNetParametresBaseKelvra ----

namespace {

constexpr Integer CodeProduitVer = 3;

struct TypeNomAncien {
  StringView Ancien;
  Byte Majeure;  // versions below this major number stored the old name
  StringView Actuel;
};

constexpr TypeNomAncien NomsAnciens[] = {
    {u"TPS", 12, u"ANNEE"}, {u"LIBH", 20, u"LIBL"}, {u"CFG", 20, u"PCF"}, {u"IDN", 20, u"PID"}};

}  // namespace

void TNetParametresBaseKelvra::Lire(IFormatter* lecteur) {
  String nom;
  if (lecteur->LireString(nom) < 0)
    NetParametresBase::LeverErreurLecture(String(NetParametresBase::RS_NomParametresIncorrect));
  INetBaseParametres* parametres = NetParametresBaseKelvra::ParametresDe(GetNetBase());
  if (parametres && parametres->GetCodeProduit() == CodeProduitVer) {
    const TypeVersion version = GetVersionBase();
    for (const TypeNomAncien& regle : NomsAnciens) {
      if (nom == regle.Ancien &&
          Type_Version::VersionInferieure(version, Type_Version::FabriqueVersion({regle.Majeure, 0, 0, 0}, u"")))
        nom = String(regle.Actuel);
    }
  }
  VerifierNom(nom);
}

TBaseXi* TNetParametresBaseKelvra::GetBaseXi() const {
  return GetNetBase() ? GetNetBase()->GetBaseXi() : nullptr;
}

TDictionnaireConvertisseurs* TNetParametresBaseKelvra::GetConvertisseurs() const {
  return GetNetBase() ? GetNetBase()->GetConvertisseurs() : nullptr;
}

TypeVersion TNetParametresBaseKelvra::GetVersionBase() const {
  return GetNetBase() && !LectureCopie() ? GetNetBase()->GetVersionFichier() : TypeVersion();
}

IRecepteurParametresAnciens* TNetParametresBaseKelvra::GetRecepteur() const {
  return NetParametresBaseKelvra::RecepteurDe(GetNetBase());
}

// ---- TNetDonneeParametresBaseKel ----

TNetDonneeParametresBaseKel::TNetDonneeParametresBaseKel(TNetBase* base)
    : TNetDonneeParametresBase(base) {
  INetBaseParametres* parametres = NetParametresBaseKelvra::ParametresDe(base);
  const Integer code = parametres ? parametres->GetCodeProduit() : 0;
  if (code == 2) SetVersion({16, 0, 0, 0});
  else if (code == CodeProduitVer) SetVersion({11, 0, 0, 0});
}

}  // namespace ql
