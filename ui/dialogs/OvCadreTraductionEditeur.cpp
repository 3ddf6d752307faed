#include "ui/dialogs/OvCadreTraductionEditeur.h"

#include <limits>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "foundation/serialization/LecteurRTF.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMrFicheEditeur.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace OvCadreTraductionEditeur {

namespace {
using TGenre = TProprieteForme::TGenre;

[[noreturn]] void Invalide(const String& AMessage) { throw EFormeTexteInvalide(AMessage); }

bool CommencePar(StringView ATexte, StringView ADebut) { return ATexte.substr(0, ADebut.size()) == ADebut; }

bool EstDebutObjet(StringView ALigne) {
  return CommencePar(ALigne, u"object ") || CommencePar(ALigne, u"inherited ") || CommencePar(ALigne, u"inline ");
}

// A string of the text form: quoted parts ('' for a quote) and #nnn character codes, side by side.
String DecoderChaine(StringView AValeur) {
  String resultat;
  std::size_t i = 0;
  while (i < AValeur.size()) {
    const Char c = AValeur[i];
    if (c == u'\'') {
      ++i;
      while (true) {
        if (i >= AValeur.size()) Invalide(u"Chaîne non terminée dans la fiche.");
        if (AValeur[i] == u'\'') {
          if (i + 1 < AValeur.size() && AValeur[i + 1] == u'\'') {
            resultat += u'\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        resultat += AValeur[i++];
      }
    } else if (c == u'#') {
      ++i;
      Integer code = 0;
      int chiffres = 0;
      while (i < AValeur.size() && AValeur[i] >= u'0' && AValeur[i] <= u'9') {
        code = code * 10 + (AValeur[i++] - u'0');
        if (++chiffres > 5 || code > 0xFFFF) Invalide(u"Code de caractère invalide dans la fiche.");
      }
      if (chiffres == 0) Invalide(u"Code de caractère invalide dans la fiche.");
      resultat += static_cast<Char>(code);
    } else if (c == u' ' || c == u'+') {
      ++i;  // the joins of continued lines
    } else {
      Invalide(u"Chaîne mal formée dans la fiche.");
    }
  }
  return resultat;
}

std::vector<String> ElementsEnsemble(StringView AValeur) {
  std::vector<String> elements;
  const std::size_t fin = AValeur.find(u']');
  const StringView interieur = AValeur.substr(1, fin == StringView::npos ? StringView::npos : fin - 1);
  std::size_t debut = 0;
  while (debut <= interieur.size()) {
    const std::size_t virgule = interieur.find(u',', debut);
    const String element = Trim(interieur.substr(debut, virgule == StringView::npos ? StringView::npos : virgule - debut));
    if (!element.empty()) elements.push_back(element);
    if (virgule == StringView::npos) break;
    debut = virgule + 1;
  }
  return elements;
}
}  // namespace

std::vector<TProprieteForme> LireFormeTexte(StringView ATexte) {
  std::vector<String> lignes;
  std::size_t debut = 0;
  while (debut <= ATexte.size()) {
    const std::size_t fin = ATexte.find(u'\n', debut);
    lignes.push_back(Trim(ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut)));
    if (fin == StringView::npos) break;
    debut = fin + 1;
  }
  std::size_t i = 0;
  while (i < lignes.size() && lignes[i].empty()) ++i;
  if (i >= lignes.size() || !EstDebutObjet(lignes[i])) Invalide(u"La fiche n'est pas une forme texte.");
  ++i;
  std::vector<TProprieteForme> proprietes;
  int profondeur = 1;
  // Every turn moves on by at least one line.
  while (i < lignes.size() && profondeur > 0) {
    const String& ligne = lignes[i++];
    if (ligne.empty()) continue;
    if (EstDebutObjet(ligne)) {
      ++profondeur;
      continue;
    }
    if (ligne == u"end") {
      --profondeur;
      continue;
    }
    // "Nom = valeur", or "Nom =" with the value on the next lines.
    std::size_t egal = ligne.find(u" = ");
    if (egal == String::npos && ligne.size() > 2 && ligne.ends_with(u" =")) egal = ligne.size() - 2;
    if (egal == String::npos) Invalide(u"Ligne mal formée dans la fiche : " + ligne);
    TProprieteForme p;
    p.Nom = ligne.substr(0, egal);
    String valeur = Trim(StringView(ligne).substr(std::min(ligne.size(), egal + 3)));
    // A value may go on over the next lines: strings joined by "+", sets, binary data, lists and
    // collections until their closing mark.
    const auto continuer = [&](auto fini) {
      while (!fini(valeur)) {
        if (i >= lignes.size()) Invalide(u"Fiche incomplète : valeur non terminée.");
        valeur += u' ' + lignes[i++];
      }
    };
    if (valeur.empty()) {
      // A string begins on the next line; an empty one holds no value to read.
      if (i >= lignes.size() || lignes[i].empty()) Invalide(u"Fiche incomplète : valeur manquante.");
      valeur = lignes[i++];
    }
    const Char premier = valeur.front();
    if (premier == u'\'' || premier == u'#') {
      continuer([](const String& v) { return v.empty() || v.back() != u'+'; });
      p.Genre = TGenre::Chaine;
      p.Texte = DecoderChaine(valeur);
    } else if (premier == u'[') {
      continuer([](const String& v) { return v.find(u']') != String::npos; });
      p.Genre = TGenre::Ensemble;
      p.Elements = ElementsEnsemble(valeur);
    } else if (premier == u'{') {
      continuer([](const String& v) { return v.find(u'}') != String::npos; });
    } else if (premier == u'(') {
      continuer([](const String& v) { return v.back() == u')'; });
    } else if (premier == u'<') {
      // A collection: items "item ... end" until "end>" (or "<>").
      int elements = 0;
      if (valeur != u"<>") {
        while (true) {
          if (i >= lignes.size()) Invalide(u"Fiche incomplète : collection non terminée.");
          const String& l = lignes[i++];
          if (l == u"item") ++elements;
          else if (l == u"end") --elements;
          else if (l == u"end>") break;
        }
      }
    } else if (premier == u'-' || (premier >= u'0' && premier <= u'9')) {
      Int64 entier = 0;
      if (TryStrToInt64(valeur, entier)) {
        p.Genre = TGenre::Entier;
        p.Entier = entier;
      }
    } else {
      p.Genre = TGenre::Identifiant;
      p.Texte = valeur;
    }
    if (profondeur == 1) proprietes.push_back(std::move(p));
  }
  if (profondeur > 0) Invalide(u"Fiche incomplète : il manque « end ».");
  return proprietes;
}

String NomRessource(StringView AIdentifiant) { return String(AIdentifiant) + u".dfm"; }

std::optional<std::vector<TProprieteForme>> LireRessourceClasse(StringView AClasse) {
  const std::optional<std::string> octets = Ressources::Donnees(String(AClasse) + u".dfm");
  if (!octets) return std::nullopt;
  return LireFormeTexte(CodePageToString(*octets, CodePage::Windows1252));
}

namespace {
[[noreturn]] void ValeurInvalide(const TProprieteForme& p) {
  throw EFormeTexteInvalide(Format(u"Valeur invalide pour la propriété %s de la fiche.", {p.Nom}));
}
}  // namespace

Integer EntierDe(const TProprieteForme& p) {
  // A number beyond the integers would be cut to its low bits: refused as any wrong value.
  if (p.Genre != TProprieteForme::TGenre::Entier || p.Entier < std::numeric_limits<Integer>::min() ||
      p.Entier > std::numeric_limits<Integer>::max())
    ValeurInvalide(p);
  return Integer(p.Entier);
}
const String& ChaineDe(const TProprieteForme& p) {
  if (p.Genre != TProprieteForme::TGenre::Chaine) ValeurInvalide(p);
  return p.Texte;
}
bool BooleenDe(const TProprieteForme& p) {
  if (p.Genre == TProprieteForme::TGenre::Identifiant && SameText(p.Texte, u"True")) return true;
  if (p.Genre == TProprieteForme::TGenre::Identifiant && SameText(p.Texte, u"False")) return false;
  ValeurInvalide(p);
}

bool ProprieteIgnoree(StringView ANom) {
  for (StringView n : {StringView(u"Color"), StringView(u"BorderIcons"), StringView(u"BorderStyle"),
                       StringView(u"PixelsPerInch"), StringView(u"TextHeight"), StringView(u"OldCreateOrder"),
                       StringView(u"Scaled"), StringView(u"Position"), StringView(u"KeyPreview"),
                       StringView(u"DoubleBuffered"), StringView(u"DefaultMonitor"), StringView(u"FormStyle"),
                       StringView(u"Align"), StringView(u"Anchors"), StringView(u"ParentColor"),
                       StringView(u"ParentFont"), StringView(u"ParentBackground"), StringView(u"TabOrder"),
                       StringView(u"TabStop"), StringView(u"AutoScroll")})
    if (ANom == n) return true;
  for (StringView prefixe : {StringView(u"Font."), StringView(u"Constraints."), StringView(u"Padding."),
                             StringView(u"Margins."), StringView(u"Explicit")})
    if (ANom.starts_with(prefixe)) return true;
  return false;
}

}  // namespace OvCadreTraductionEditeur

// ---------------------------------------------------------------------------------------------

namespace OvCadreTraductionEditeurDetail {
constexpr StringView NomsTypes[] = {u"OvAucun", u"OvBoite", u"OvInformation", u"OvConfirmation", u"OvAide"};
constexpr StringView NomsPossibilites[] = {u"Aucun", u"Boite", u"Information", u"Confirmation", u"Aide"};
constexpr StringView NomsBoutons[] = {u"OvBAucun", u"OvBYes",  u"OvBYesToAll", u"OvBNo",
                                      u"OvBNoToAll", u"OvBCancel", u"OvBOK",     u"OvBRetry",
                                      u"OvBFermer", u"OvBCreer", u"OvBInterrompre", u"OvBExporter"};
std::size_t Rang(TOvTypeEditeur AType) { return static_cast<std::size_t>(AType); }
}  // namespace OvCadreTraductionEditeurDetail

TOvTraductionEditeur::TOvTraductionEditeur(TComposant* AOwner) : TOvSkinFrame(AOwner) {}

TOvTraductionEditeur::TOvTraductionEditeur(TComposant* AOwner, bool ADetache, TOvbsSkinData* ASkinData)
    : TOvSkinFrame(AOwner, ASkinData), FDetache(ADetache), FSkinData(ASkinData) {}

TOvTraductionEditeur::~TOvTraductionEditeur() = default;

void TOvTraductionEditeur::AfterConstruction() {
  TOvSkinFrame::AfterConstruction();
  SetName(u"OvTraductionEditeur");
  FPossibilites[0] = TEditeurPossible{};
  FPossibilites[1].FBoutons = {OvBFermer};
  FPossibilites[2].FBoutons = {OvBFermer};
  FPossibilites[3].FBoutons = {OvBCancel, OvBOK};
  FPossibilites[4].FPossible = true;
  FPossibilites[4].FBoutons = {OvBFermer};
  FConstruit = true;
  SetTypeCourant(TOvTypeEditeur::OvAide);
}

const TEditeurPossible& TOvTraductionEditeur::Possibilite(TOvTypeEditeur AType) const {
  return FPossibilites[OvCadreTraductionEditeurDetail::Rang(AType)];
}

void TOvTraductionEditeur::SetTypeCourant(TOvTypeEditeur AType) {
  const TOvTypeEditeur ancien = FTypeCourant;
  FTypeCourant = AType;
  if (AType != TOvTypeEditeur::OvAucun && !Possibilite(AType).FPossible) {
    // While loading the type is only stored; otherwise the first possible one is taken.
    if (!FChargement) ReglePossibilite();
    return;
  }
  if (AType == ancien && (FDialogue || FCadre)) return;
  if (!FChargement) LireTextesDuCadre();
  LibererCourant();
  Batir(AType);
}

void TOvTraductionEditeur::ReglePossibilite() {
  if (FChargement || !FConstruit) return;
  if (FTypeCourant == TOvTypeEditeur::OvAucun || Possibilite(FTypeCourant).FPossible) return;
  TOvTypeEditeur premier = TOvTypeEditeur::OvAucun;
  for (Integer t = 1; t < 5; ++t)
    if (FPossibilites[static_cast<std::size_t>(t)].FPossible) {
      premier = static_cast<TOvTypeEditeur>(t);
      break;
    }
  SetTypeCourant(premier);
}

void TOvTraductionEditeur::LireTextesDuCadre() {
  if (!FCadre) return;
  FMiseAJour = true;
  FHeader = FCadre->Header();
  FContenu = FCadre->Contenu();
  if (FDialogue) {
    if (auto* aide = dynamic_cast<TOvMrFicheEditeur*>(FDialogue))
      FTitre = aide->Caption();
    else if (dynamic_cast<TOvSkinBoiteDeDialogue*>(FDialogue))
      FTitre = FDialogue->Caption();
  }
  FMiseAJour = false;
}

void TOvTraductionEditeur::LibererCourant() {
  if (FDialogue) {
    TObject::Free(std::exchange(FDialogue, nullptr));
    FCadre = nullptr;
  } else if (FCadre) {
    TObject::Free(std::exchange(FCadre, nullptr));
  }
}

TControle* TOvTraductionEditeur::Porteur() const {
  if (FDialogue) return FDialogue;
  return FCadre;
}

void TOvTraductionEditeur::Batir(TOvTypeEditeur AType) {
  using namespace OvCadreTraductionEditeurDetail;
  const TOvBDBoutons boutons = FPossibilites[Rang(AType)].FBoutons;
  switch (AType) {
    case TOvTypeEditeur::OvAucun:
      FCadre = ql::Construire<TOvSkinCadreEditeur>(this);
      FCadre->Heberge = true;
      if (!FDetache) {
        FCadre->SetParent(this);
        FCadre->SetBounds(0, 0, Width(), Height());
        FCadre->SetVisible(true);
      }
      break;
    case TOvTypeEditeur::OvBoite:
      FDialogue = ql::Construire<TOvSkinBoiteDeDialogue>(this, FSkinData, ClasseDeCadre<TOvSkinCadreEditeur>(), FTitre,
                                                         boutons);
      break;
    case TOvTypeEditeur::OvInformation:
      FDialogue = ql::Construire<TOvInformation>(this, FSkinData, ClasseDeCadre<TOvSkinCadreEditeur>());
      break;
    case TOvTypeEditeur::OvConfirmation:
      FDialogue = ql::Construire<TOvConfirmation>(this, FSkinData, ClasseDeCadre<TOvSkinCadreEditeur>(), boutons);
      break;
    case TOvTypeEditeur::OvAide: {
      auto* aide = ql::Construire<TOvMrFicheEditeur>(this, FMode, FSkinData, String());
      aide->SetCaption(FTitre);
      FDialogue = aide;
      break;
    }
  }
  if (FDialogue) {
    FDialogue->NonStocke = true;
    FDialogue->SetName(u"BoiteDialogue");
    if (!FDetache) {
      FDialogue->SetParentWidget(Widget());
      FDialogue->SetBounds(0, 0, Width(), Height());
      FDialogue->SetVisible(true);
    }
    FCadre = dynamic_cast<TOvSkinCadreEditeur*>(FDialogue->Cadre());
  }
  if (!FCadre) return;
  FCadre->SetMode(FMode);
  FCadre->SetTypeEditeur(AType);
  AppliquerHeader();
  FCadre->SetContenu(FContenu);
}

void TOvTraductionEditeur::SetHeader(const TTextHeader& AHeader) {
  FHeader = AHeader;
  AppliquerHeader();
}

void TOvTraductionEditeur::AppliquerHeader() {
  if (FMiseAJour || !FCadre) return;
  FCadre->SetHeader(FHeader);
  if (FDetache) return;
  // The component takes the size of what it holds, which fills it again.
  TControle* porteur = Porteur();
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, porteur->Width(), porteur->Height());
  porteur->SetBounds(0, 0, Width(), Height());
}

String TOvTraductionEditeur::TexteRiche() const { return CodePageToString(FContenu, CodePage::Windows1252); }

void TOvTraductionEditeur::SetTexteRiche(const String& ATexte) {
  FContenu = StringToCodePage(ATexte, CodePage::Windows1252);
  if (!FMiseAJour && FCadre) FCadre->SetContenu(FContenu);
}

void TOvTraductionEditeur::SetTitre(const String& ATitre) {
  FTitre = ATitre;
  if (FTypeCourant == TOvTypeEditeur::OvBoite && FDialogue)
    FDialogue->SetCaption(ATitre);
  else if (auto* aide = dynamic_cast<TOvMrFicheEditeur*>(FDialogue); aide && FTypeCourant == TOvTypeEditeur::OvAide)
    aide->SetCaption(ATitre);
}

Integer TOvTraductionEditeur::LargeurEditeur() const {
  if (FDialogue) return FDialogue->ClientWidth();
  if (FCadre) return FCadre->Width();
  return Width();
}

Integer TOvTraductionEditeur::HauteurEditeur() const {
  if (FDialogue) return FDialogue->ClientHeight();
  if (FCadre) return FCadre->Height();
  return Height();
}

void TOvTraductionEditeur::SetLargeurEditeur(Integer AValeur) {
  if (FMiseAJour || !FCadre) return;
  if (FDialogue) {
    FDialogue->SetClientWidth(AValeur);
  } else {
    const TRect r = FCadre->BoundsRect();
    FCadre->SetBounds(r.Left, r.Top, AValeur, r.Height());
  }
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, Porteur()->Width(), r.Height());
}

void TOvTraductionEditeur::SetHauteurEditeur(Integer AValeur) {
  if (FMiseAJour || !FCadre) return;
  if (FDialogue) {
    FDialogue->SetClientHeight(AValeur);
  } else {
    const TRect r = FCadre->BoundsRect();
    FCadre->SetBounds(r.Left, r.Top, r.Width(), AValeur);
  }
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(), Porteur()->Height());
}

void TOvTraductionEditeur::SetPossibilite(TOvTypeEditeur AType, const TEditeurPossible& AValeur) {
  TEditeurPossible& p = FPossibilites[OvCadreTraductionEditeurDetail::Rang(AType)];
  const bool boutonsChanges = !(p.FBoutons == AValeur.FBoutons);
  p.FBoutons = AValeur.FBoutons;
  p.FPossible = AValeur.FPossible;
  ReglePossibilite();
  if (AType == FTypeCourant && boutonsChanges && FDialogue &&
      (AType == TOvTypeEditeur::OvBoite || AType == TOvTypeEditeur::OvConfirmation))
    FDialogue->SetBoutons(p.FBoutons);
}

void TOvTraductionEditeur::ChargerDepuisRessource(const String& ANom) {
  const std::optional<std::string> octets = Ressources::Donnees(OvCadreTraductionEditeur::NomRessource(ANom));
  if (!octets) throw EFormeTexteInvalide(u"Fiche introuvable : " + ANom);
  ChargerDepuisTexte(CodePageToString(*octets, CodePage::Windows1252));
}

void TOvTraductionEditeur::ChargerDepuisTexte(StringView ATexte) {
  const std::vector<OvCadreTraductionEditeur::TProprieteForme> proprietes = OvCadreTraductionEditeur::LireFormeTexte(ATexte);
  FChargement = true;
  try {
    for (const auto& p : proprietes) Appliquer(p);
  } catch (...) {
    FChargement = false;
    throw;
  }
  FChargement = false;
  ReglePossibilite();
}

void TOvTraductionEditeur::Appliquer(const OvCadreTraductionEditeur::TProprieteForme& APropriete) {
  using namespace OvCadreTraductionEditeurDetail;
  using TGenre = OvCadreTraductionEditeur::TProprieteForme::TGenre;
  const String& nom = APropriete.Nom;
  const auto entier = [&] { return OvCadreTraductionEditeur::EntierDe(APropriete); };
  if (nom == u"TypeCourant" && APropriete.Genre == TGenre::Identifiant) {
    for (std::size_t t = 0; t < std::size(NomsTypes); ++t)
      if (APropriete.Texte == NomsTypes[t]) SetTypeCourant(static_cast<TOvTypeEditeur>(t));
  } else if (nom == u"Titre" && APropriete.Genre == TGenre::Chaine) {
    SetTitre(APropriete.Texte);
  } else if (nom == u"TexteRiche" && APropriete.Genre == TGenre::Chaine) {
    SetTexteRiche(APropriete.Texte);
  } else if (nom == u"LargeurEditeur" && APropriete.Genre == TGenre::Entier) {
    SetLargeurEditeur(entier());
  } else if (nom == u"HauteurEditeur" && APropriete.Genre == TGenre::Entier) {
    SetHauteurEditeur(entier());
  } else if (nom.starts_with(u"Header.") && APropriete.Genre == TGenre::Entier) {
    TTextHeader h = FHeader;
    const String champ = nom.substr(7);
    if (champ == u"PageWidth") h.PageWidth = entier();
    else if (champ == u"PageHeight") h.PageHeight = entier();
    else if (champ == u"LeftMargin") h.LeftMargin = entier();
    else if (champ == u"RightMargin") h.RightMargin = entier();
    else if (champ == u"TopMargin") h.TopMargin = entier();
    else if (champ == u"BottomMargin") h.BottomMargin = entier();
    SetHeader(h);
  } else {
    for (std::size_t t = 0; t < std::size(NomsPossibilites); ++t) {
      const String prefixe = String(NomsPossibilites[t]) + u".";
      if (!nom.starts_with(prefixe)) continue;
      TEditeurPossible p = FPossibilites[t];
      if (nom == prefixe + u"Possible" && APropriete.Genre == TGenre::Identifiant)
        p.FPossible = CompareText(APropriete.Texte, u"True") == 0;
      if (nom == prefixe + u"Boutons" && APropriete.Genre == TGenre::Ensemble) {
        p.FBoutons = {};
        for (const String& e : APropriete.Elements)
          for (std::size_t b = 0; b < std::size(NomsBoutons); ++b)
            if (e == NomsBoutons[b]) p.FBoutons.Include(static_cast<TOvBDBouton>(b));
      }
      SetPossibilite(static_cast<TOvTypeEditeur>(t), p);
    }
  }
}

}  // namespace ql
