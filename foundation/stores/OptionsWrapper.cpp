#include "foundation/stores/OptionsWrapper.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "foundation/stores/EncodageSetOf.h"
#include "foundation/stores/SauvegardeurXML.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "platform/xml/DocumentXml.h"

namespace ql {
namespace {

namespace fs = std::filesystem;
using V = TProprietes::TypeValeurProp;
using K = TProprietes::TypeTypeProp;
using Sens = TProprietes::TypeSensLiaison;

String& DossierOptions() {
  static String dossier;
  return dossier;
}

// A file that cannot be applied would be asked about at every start, but it may hold options
// worth recovering by hand: it is renamed beside itself (never over an earlier one) and the user
// is told where it went.
void MettreDeCoteOptionsIllisibles(const String& fichier, const String& raison) {
  std::error_code ec;
  String cote;
  for (int n = 1; n <= 99 && cote.empty(); ++n) {
    const String candidat = fichier + u".illisible" + (n == 1 ? String() : IntToStr(n));
    if (!fs::exists(fs::symlink_status(StringToUtf8(candidat), ec))) cote = candidat;
  }
  if (!cote.empty() && !RenameFile(fichier, cote)) cote.clear();
  const String texte =
      cote.empty()
          ? Format(u"Le fichier d'options \"%s\" n'a pas pu être lu (%s). Les options par défaut "
                   u"s'appliquent.",
                   {fichier, raison})
          : Format(u"Le fichier d'options \"%s\" n'a pas pu être lu (%s). Il a été mis de côté "
                   u"sous le nom \"%s\" et les options par défaut s'appliquent.",
                   {fichier, raison, cote});
  MessageBox::Afficher(u"", texte, MB_OK | MB_ICONWARNING);
}

String DossierExecutable() {
  return ExtractFileDir(Systeme::FichierProgramme());
}

TypeListeString NomsValeurs(PTypeInfo type) {
  TypeListeString noms;
  if (type)
    for (std::string_view nom : type->EnumNames) noms.Ajouter(Utf8ToString(nom));
  return noms;
}

String NomType(PTypeInfo type) { return type ? Utf8ToString(type->Name) : String(); }

// The description of a one-byte enumeration field, built from its option attributes. Kept for
// the life of the process: option descriptions are process-wide too.
struct TypeEnumDecrit {
  std::string Nom;
  std::vector<std::string> Noms;
  std::vector<std::string_view> Vues;
  TTypeInfo Info;
};

PTypeInfo TypeEnumeration(const TypeChampOption& champ) {
  static std::map<const TypeChampOption*, std::unique_ptr<TypeEnumDecrit>> types;
  auto& t = types[&champ];
  if (!t) {
    t = std::make_unique<TypeEnumDecrit>();
    t->Nom = StringToUtf8(champ.NomType);
    for (const String& n : champ.NomsValeurs) t->Noms.push_back(StringToUtf8(n));
    for (const std::string& n : t->Noms) t->Vues.push_back(n);
    t->Info = detail::Ordinal<Byte>(t->Nom, TTypeKind::tkEnumeration);
    t->Info.Size = champ.Taille;
    t->Info.MinValue = 0;
    t->Info.MaxValue = static_cast<Int64>(t->Vues.size()) - 1;
    t->Info.EnumNames = t->Vues;
  }
  return &t->Info;
}

String TexteTypeProp(K kind) {
  switch (kind) {
    case K::tvInteger: return u"Integer";
    case K::tvCardinal: return u"Cardinal";
    case K::tvInt64: return u"Int64";
    case K::tvExtended: return u"Extended";
    case K::tvString: return u"STRING";
    case K::tvBoolean: return u"Boolean";
    case K::tvProprietes: return u"Proprietes";
    case K::tvSet: return u"Set";
    case K::tvBlob: return u"Blob";
    case K::tvTDateTime: return u"TDateTime";
  }
  return String();
}

TProprietes::TypeCoupleEnumere OptionNumero(TProprietes& arbre, Integer n) {
  Integer i = 0;
  for (auto e = arbre.GetEnumerator(); e->MoveNext(); ++i)
    if (i == n) return e->GetCurrent();
  throw EExceptionProprieteInexistante(Format(RS_IndexProprieteHorsLimites, {n}));
}

}  // namespace

namespace OptionsWrapper {

std::vector<TypeInfoOpt> DecrireOptions(const TypeDescriptionOptions& description) {
  std::vector<TypeInfoOpt> options;
  for (const TypeChampOption& c : description.Champs) {
    TypeInfoOpt o;
    o.Name = c.Chemin;
    o.Descr = c.Attribut ? c.Attribut->Descr() : String();
    o.Offset = c.Offset;
    o.Taille = c.Taille;
    switch (c.Genre) {
      case TypeGenreOption::goBoolean: o.TypeInf = TypeInfoOf<bool>(); break;
      case TypeGenreOption::goInteger: o.TypeInf = TypeInfoOf<Integer>(); break;
      case TypeGenreOption::goCardinal: o.TypeInf = TypeInfoOf<Cardinal>(); break;
      case TypeGenreOption::goEnumeration: o.TypeInf = TypeEnumeration(c); break;
      default: break;  // a kind the wrapper cannot bind stays out of the trees
    }
    options.push_back(std::move(o));
  }
  return options;
}

String DefinirDossierOptions(String dossier) {
  String ancien = std::move(DossierOptions());
  DossierOptions() = std::move(dossier);
  return ancien;
}

}  // namespace OptionsWrapper

TOptionsWrapper::TOptionsWrapper()
    : FValeurOptions(CreerPossede<TProprietes>()),
      FValeursParDefaut(CreerPossede<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(TypeModeLiaison::mlValidWrapper); }

void TOptionsWrapper::Vider() {
  FValeurOptions->Vider();
  FValeursParDefaut->Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::AjouterInfo(StringView path, StringView description, String type,
                                  TypeListeString noms) {
  FAutresInfos.emplace_back(String(path),
                            TAutreInfo{String(description), std::move(type), std::move(noms)});
}

const TAutreInfo* TOptionsWrapper::Info(StringView path) const {
  for (const auto& [chemin, info] : FAutresInfos)
    if (AnsiSameText(chemin, path)) return &info;
  return nullptr;
}

template <typename T>
void TOptionsWrapper::BindValeur(StringView path, T& variable, TypeModeLiaison mode,
                                 StringView description, T& defaut) {
  if (mode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->Lier(path, variable, Sens::sEcrire);
    FValeursParDefaut->Lier(path, defaut, Sens::sEcrire);
    AjouterInfo(path, description, String(), TypeListeString());
  } else {
    FValeurOptions->Lier(path, variable, Sens::sLire);
  }
}

void TOptionsWrapper::Bind(StringView path, Integer& variable, TypeModeLiaison mode,
                           StringView description, Integer& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, Cardinal& variable, TypeModeLiaison mode,
                           StringView description, Cardinal& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, Int64& variable, TypeModeLiaison mode,
                           StringView description, Int64& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, Extended& variable, TypeModeLiaison mode,
                           StringView description, Extended& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, TDateTime& variable, TypeModeLiaison mode,
                           StringView description, TDateTime& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, String& variable, TypeModeLiaison mode,
                           StringView description, String& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, Boolean& variable, TypeModeLiaison mode,
                           StringView description, Boolean& defaut) {
  BindValeur(path, variable, mode, description, defaut);
}

void TOptionsWrapper::Bind(StringView path, TProprietes*& variable, TypeModeLiaison mode,
                           StringView description, TProprietes*& defaut) {
  if (mode == TypeModeLiaison::mlInitWrapper) {
    const auto copie = [](const TProprietes* p) {
      return p ? p->CreerCopie() : CreerPossede<TProprietes>();
    };
    FValeurOptions->Ajouter(path, V::DepuisProprietes(copie(variable)));
    FValeursParDefaut->Ajouter(path, V::DepuisProprietes(copie(defaut)));
    AjouterInfo(path, description, String(), TypeListeString());
    return;
  }
  if (!FValeurOptions->ProprieteExiste(path)) return;
  const TProprietes* stocke = FValeurOptions->GetAvecException(path).EnProprietes();
  if (!variable) {
    variable = stocke->CreerCopie().release();
    return;
  }
  variable->Vider();
  String nom;
  V valeur;
  for (Integer n = 0; n < stocke->NbProprietes(); ++n) {
    stocke->GetPropNumero(n, nom, valeur);
    variable->Ajouter(nom, valeur);  // a sub-tree held by `stocke` is copied
  }
}

void TOptionsWrapper::BindEnum(StringView path, Byte& variable, TypeModeLiaison mode,
                               PTypeInfo typeEnum, StringView description, Byte& defaut) {
  if (mode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->LierEnum(path, variable, Sens::sEcrire);
    FValeursParDefaut->LierEnum(path, defaut, Sens::sEcrire);
    AjouterInfo(path, description, NomType(typeEnum), NomsValeurs(typeEnum));
  } else {
    FValeurOptions->LierEnum(path, variable, Sens::sLire);
  }
}

void TOptionsWrapper::BindSet(StringView path, void* variable, TypeModeLiaison mode,
                              PTypeInfo typeSet, Integer taille, StringView description,
                              void* defaut) {
  if (mode == TypeModeLiaison::mlInitWrapper) {
    FValeurOptions->LierSet(path, variable, Sens::sEcrire, taille);
    FValeursParDefaut->LierSet(path, defaut, Sens::sEcrire, taille);
    AjouterInfo(path, description, NomType(typeSet),
                NomsValeurs(typeSet ? typeSet->ElemType : nullptr));
  } else {
    FValeurOptions->LierSet(path, variable, Sens::sLire, taille);
  }
}

void TOptionsWrapper::BindSet(StringView path, void* variable, TypeModeLiaison mode,
                              Integer taille, StringView description, void* defaut) {
  BindSet(path, variable, mode, nullptr, taille, description, defaut);
}

void TOptionsWrapper::BindChamps(void* globale, void* defauts,
                                 const std::vector<TypeInfoOpt>& options, TypeModeLiaison mode) {
  auto* g = static_cast<Byte*>(globale);
  auto* d = static_cast<Byte*>(defauts);
  for (const TypeInfoOpt& o : options) {
    const PTypeInfo t = o.TypeInf;
    if (!t || o.Offset < 0) continue;
    Byte* champ = g + o.Offset;
    Byte* champDefaut = d + o.Offset;
    // Values go through copies: a field is only ever read and written as its own type.
    const auto lierCopie = [&]<typename T>(T) {
      T v{}, vd{};
      std::memcpy(&v, champ, sizeof(T));
      std::memcpy(&vd, champDefaut, sizeof(T));
      Bind(o.Name, v, mode, o.Descr, vd);
      if (mode == TypeModeLiaison::mlValidWrapper) std::memcpy(champ, &v, sizeof(T));
    };
    if (t->Kind == TTypeKind::tkEnumeration && t->EstBooleen && t->Size == 1) {
      bool v = *champ != 0, vd = *champDefaut != 0;
      Bind(o.Name, v, mode, o.Descr, vd);
      if (mode == TypeModeLiaison::mlValidWrapper) *champ = v ? 1 : 0;
    } else if (t->Kind == TTypeKind::tkInteger && t->OrdType == TOrdType::otSLong) {
      lierCopie(Integer());
    } else if (t->Kind == TTypeKind::tkInteger && t->OrdType == TOrdType::otULong) {
      lierCopie(Cardinal());
    } else if (t->Kind == TTypeKind::tkUString) {
      Bind(o.Name, *reinterpret_cast<String*>(champ), mode, o.Descr,
           *reinterpret_cast<String*>(champDefaut));
    } else if (t->Kind == TTypeKind::tkEnumeration && t->Size == 1) {
      BindEnum(o.Name, *champ, mode, t, o.Descr, *champDefaut);
    } else if (t->Kind == TTypeKind::tkSet) {
      BindSet(o.Name, champ, mode, t, t->Size, o.Descr, champDefaut);
    }
  }
}

void TOptionsWrapper::AddSubTree(StringView nom) {
  for (TProprietes* arbre : {FValeurOptions.get(), FValeursParDefaut.get()})
    if (!arbre->ProprieteExiste(nom))
      arbre->Ajouter(nom, V::DepuisProprietes(CreerPossede<TProprietes>()));
}

Integer TOptionsWrapper::GetNbOptions() {
  Integer n = 0;
  for (auto e = FValeurOptions->GetEnumerator(); e->MoveNext();) ++n;
  return n;
}

void TOptionsWrapper::GetOption(Integer n, String& path, V& valeur) {
  TProprietes::TypeCoupleEnumere c = OptionNumero(*FValeurOptions, n);
  path = std::move(c.PathProp);
  valeur = std::move(c.ValeurProp);
}

String TOptionsWrapper::GetNomOption(Integer n) {
  return OptionNumero(*FValeurOptions, n).PathProp;
}

String TOptionsWrapper::GetDescriptionOption(Integer n) {
  const TAutreInfo* info = Info(GetNomOption(n));
  return info ? info->Description : String();
}

bool TOptionsWrapper::EstValeurParDefaut(Integer n) {
  String path;
  V valeur;
  GetOption(n, path, valeur);
  return valeur == FValeursParDefaut->GetAvecException(path);
}

String TOptionsWrapper::GetTypeOption(Integer n) {
  String path;
  V valeur;
  GetOption(n, path, valeur);
  const TAutreInfo* info = Info(path);
  if (info && !info->StrDuType.empty()) return info->StrDuType;
  return TexteTypeProp(valeur.TypeProp);
}

String TOptionsWrapper::GetValeurOption(Integer n) {
  String path;
  V v;
  GetOption(n, path, v);
  const TAutreInfo* info = Info(path);
  const Integer nbNoms = info ? info->ListeEnum.Count() : 0;
  switch (v.TypeProp) {
    case K::tvInteger:
      if (v.VInteger >= 0 && v.VInteger < nbNoms) return info->ListeEnum.GetItem(v.VInteger);
      return IntToStr(v.VInteger);
    case K::tvCardinal: return UIntToStr(v.VCardinal);
    case K::tvInt64: return IntToStr(v.VInt64);
    case K::tvExtended: return FloatToStr(v.VExtended);
    case K::tvString: return v.EnChaine();
    case K::tvBoolean: return v.VBoolean ? u"TRUE" : u"FALSE";
    case K::tvProprietes: return u"...";
    case K::tvSet: {
      if (nbNoms == 0) return TEncodageSetOf::EncoderSetOfEnCHaine(v.VSet);
      String r = u"[";
      bool premier = true;
      for (Integer o = 0; o < 256; ++o) {
        if (!((v.VSet[o >> 3] >> (o & 7)) & 1)) continue;
        if (!premier) r += u", ";
        premier = false;
        r += o < nbNoms ? info->ListeEnum.GetItem(o) : IntToStr(o);
      }
      return r + u"]";
    }
    case K::tvBlob: return u"Blob";
    case K::tvTDateTime: return DateToStr(v.VTDateTime);
  }
  return String();
}

bool TOptionsWrapper::EditerOptionNumero(Integer n, TObject* parent) {
  String path;
  V valeur;
  GetOption(n, path, valeur);
  if (valeur.TypeProp == K::tvBoolean) {
    FValeurOptions->Affecter(path, V::DepuisBoolean(!valeur.VBoolean));
    return true;
  }
  if (!FOptionSaisiesDiverses) return false;
  const TAutreInfo* info = Info(path);
  const String titre = Format(u"Modification de %s (%s)", {path, GetTypeOption(n)});
  if (FOptionSaisiesDiverses->SaisirValeur(valeur, titre,
                                           info ? info->ListeEnum : TypeListeString(), parent))
    FValeurOptions->Affecter(path, valeur);
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(Integer n) {
  const String path = GetNomOption(n);
  FValeurOptions->Affecter(path, FValeursParDefaut->GetAvecException(path));
  return true;
}

String TOptionsWrapper::FichierSauvegarde() const {
  const String dossier = DossierOptions().empty() ? DossierExecutable() : DossierOptions();
  if (dossier.empty()) return String();
  return dossier + u"/" + FNomOptions + u".xml";
}

void TOptionsWrapper::ChargerDepuisFichier(TClass classe) {
  if (!classe || !classe->Fabrique || !classe->InheritsFrom(TOptionsWrapper::ClassInfo())) return;
  Possede<TOptionsWrapper> wrapper(static_cast<TOptionsWrapper*>(classe->Fabrique()));
  wrapper->FromFile();
}

void TOptionsWrapper::FromFile() {
  const String fichier = FichierSauvegarde();
  std::error_code ec;
  if (fichier.empty() || !fs::exists(fs::symlink_status(StringToUtf8(fichier), ec))) return;
  const String question =
      u"Voulez-vous lire le fichier xml (" + ClassName() +
      S(") d'options alors que le logiciel a été compilé en mode release\r\n"
        "et que le fichier xml ne contient pas forcément les options de production ?");
  if (MessageBox::Afficher(u"", question, MB_ICONERROR | MB_YESNO) == IDNO) return;
  try {
    TDocumentXml document;
    document.ChargerFichier(fichier);
    const TElementXml racine = document.Racine();
    if (!racine) throw EDocumentXml(u"Document XML sans élément racine");
    TSauvegardeurXML::LireXML(*FValeurOptions, racine);
    Valider();
  } catch (const std::exception& e) {
    MettreDeCoteOptionsIllisibles(fichier, MessageException(e));
  } catch (...) {
    MettreDeCoteOptionsIllisibles(fichier, u"erreur inconnue");
  }
}

void TOptionsWrapper::ToFile() {
  const String fichier = FichierSauvegarde();
  if (fichier.empty()) return;
  try {
    TDocumentXml document;
    TSauvegardeurXML::EcrireXML(*FValeurOptions, document.CreerRacine(u"Options"));
    document.SauverFichier(fichier);
  } catch (...) {
  }
}

void TOptionsWrapper::DeleteFile() {
  const String fichier = FichierSauvegarde();
  if (fichier.empty()) return;
  // Removes a link itself, or an empty folder of that name; never what a link points to.
  SupprimerFichierOuLien(fichier, true);
}

}  // namespace ql
