#include "foundation/serialization/LecteurRTF.h"

#include <algorithm>
#include <cstdint>

#include "platform/rtl/SysUtils.h"

namespace ql::LecteurRTF {

String TParagraphe::Texte() const {
  String texte;
  for (const TSegment& s : Segments) texte += s.Texte;
  return texte;
}

String TDocumentRTF::NomPolice(Integer ANumero) const {
  for (const TPoliceRTF& p : Polices)
    if (p.Numero == ANumero) return p.Nom;
  return String();
}

String TDocumentRTF::TexteBrut() const {
  String texte;
  for (const TBlocRTF& b : Blocs) {
    if (!b.EstTableau) {
      texte += b.Paragraphe.Texte() + u"\n";
      continue;
    }
    for (const TLigneRTF& l : b.Lignes)
      for (const TCelluleRTF& c : l.Cellules)
        for (const TParagraphe& p : c.Paragraphes) texte += p.Texte() + u"\n";
  }
  return texte;
}

namespace {

enum class TDestination : Byte { Texte, Ignorer, TablePolices, TableCouleurs };

struct TProprietesParagraphe {
  TAlignementRTF Alignement = TAlignementRTF::Gauche;
  Integer RetraitGauche = 0, RetraitDroit = 0, RetraitPremiereLigne = 0, EspaceAvant = 0, EspaceApres = 0;
};

struct TEtatGroupe {
  TFormatCaracteres Format;
  TProprietesParagraphe Para;
  bool DansTableau = false;
  Integer Uc = 1;
  TDestination Destination = TDestination::Texte;
};

// Destinations whose text is not part of the document.
constexpr std::string_view DestinationsIgnorees[] = {
    "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "object", "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable",
    "listoverridetable", "rsidtbl", "generator", "fldinst", "filetbl", "revtbl", "footnote", "pgdsctbl",
    "nonshppict", "bkmkstart", "bkmkend", "xe", "tc", "annotation", "atnid", "atnauthor", "comment", "template"};

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void Refuser(const String& AMessage) { throw ERTFInvalide(AMessage); }

// Page measures are kept to what a page can hold (22 inches), so that no layout is asked for
// margins or columns of thousands of pages.
constexpr Integer MesureMax = 31680;
Integer Mesure(Integer ATwips) { return std::clamp<Integer>(ATwips, -MesureMax, MesureMax); }

class TLecteurRTF {
 public:
  explicit TLecteurRTF(std::string_view AOctets) : FSource(AOctets) {}

  TDocumentRTF Lire() {
    std::size_t debut = 0;
    while (debut < FSource.size() && (FSource[debut] == ' ' || FSource[debut] == '\r' || FSource[debut] == '\n' ||
                                      FSource[debut] == '\t'))
      ++debut;
    if (FSource.substr(debut, 5) != "{\\rtf") Refuser(u"Le texte n'est pas un document RTF.");
    FPosition = debut;
    bool termine = false;
    // Every turn consumes at least one byte.
    while (FPosition < FSource.size() && !termine) {
      const char c = FSource[FPosition];
      if (c == '{') {
        ++FPosition;
        if (FPile.size() >= ProfondeurMax)
          Refuser(u"Document RTF mal formé : plus de " + IntToStr(static_cast<Integer>(ProfondeurMax)) +
                  u" groupes imbriqués.");
        FPile.push_back(FCourant);
      } else if (c == '}') {
        ++FPosition;
        FermerGroupe();
        termine = FPile.empty();
      } else if (c == '\\') {
        LireControle();
      } else if (c == '\r' || c == '\n') {
        ++FPosition;
      } else {
        ++FPosition;
        Octet(static_cast<unsigned char>(c));
      }
    }
    if (!FPile.empty())
      Refuser(u"Document RTF incomplet : " + IntToStr(static_cast<Integer>(FPile.size())) +
              u" groupe(s) non fermé(s).");
    if (!FParagraphe.Segments.empty()) FinParagraphe();
    FermerTableau();
    return std::move(FDocument);
  }

 private:
  void FermerGroupe() {
    if (FPile.empty())
      Refuser(u"Document RTF mal formé : accolade fermante sans accolade ouvrante (position " +
              IntToStr(static_cast<Integer>(FPosition)) + u").");
    if (FCourant.Destination == TDestination::TablePolices) TerminerPolice();
    // A last paragraph without \par takes the properties of the document's own group.
    if (FPile.size() == 1 && !FParagraphe.Segments.empty()) FinParagraphe();
    FCourant = FPile.back();
    FPile.pop_back();
    FSautUc = 0;
  }

  void LireControle() {
    ++FPosition;  // the backslash
    if (FPosition >= FSource.size()) Refuser(u"Document RTF incomplet : séquence d'échappement tronquée.");
    const char c = FSource[FPosition];
    if (!EstLettre(c)) {
      ++FPosition;
      Symbole(c);
      return;
    }
    const std::size_t debut = FPosition;
    while (FPosition < FSource.size() && EstLettre(FSource[FPosition])) {
      ++FPosition;
      if (FPosition - debut > 32)
        Refuser(u"Document RTF mal formé : mot de contrôle trop long (position " + IntToStr(static_cast<Integer>(debut)) +
                u").");
    }
    const std::string_view mot = FSource.substr(debut, FPosition - debut);
    bool avecParametre = false;
    bool negatif = false;
    long long valeur = 0;
    if (FPosition < FSource.size() && FSource[FPosition] == '-' && FPosition + 1 < FSource.size() &&
        EstChiffre(FSource[FPosition + 1])) {
      negatif = true;
      ++FPosition;
    }
    int chiffres = 0;
    while (FPosition < FSource.size() && EstChiffre(FSource[FPosition])) {
      if (++chiffres > ChiffresMax)
        Refuser(u"Document RTF mal formé : nombre trop grand (position " + IntToStr(static_cast<Integer>(debut)) + u").");
      valeur = valeur * 10 + (FSource[FPosition] - '0');
      avecParametre = true;
      ++FPosition;
    }
    if (negatif) valeur = -valeur;
    if (valeur > INT32_MAX || valeur < INT32_MIN)
      Refuser(u"Document RTF mal formé : nombre trop grand (position " + IntToStr(static_cast<Integer>(debut)) + u").");
    if (FPosition < FSource.size() && FSource[FPosition] == ' ') ++FPosition;
    Mot(mot, avecParametre, static_cast<Integer>(valeur));
  }

  void Symbole(char c) {
    switch (c) {
      case '\'': {
        if (FPosition + 2 > FSource.size())
          Refuser(u"Document RTF incomplet : séquence d'échappement \\' tronquée.");
        const int fort = ValeurHexa(FSource[FPosition]), faible = ValeurHexa(FSource[FPosition + 1]);
        if (fort < 0 || faible < 0)
          Refuser(u"Document RTF mal formé : séquence d'échappement \\' invalide (position " +
                  IntToStr(static_cast<Integer>(FPosition)) + u").");
        FPosition += 2;
        Octet(static_cast<unsigned char>(fort * 16 + faible));
        return;
      }
      case '\\':
      case '{':
      case '}':
        Octet(static_cast<unsigned char>(c));
        return;
      case '~':
        Caractere(u'\u00A0');
        return;
      case '_':
        Caractere(u'\u2011');
        return;
      case '*':
        // An optional destination this reader does not know: skipped with its group.
        if (FCourant.Destination == TDestination::Texte) FCourant.Destination = TDestination::Ignorer;
        return;
      case '\r':
      case '\n':
        Mot("par", false, 0);
        return;
      default:
        return;  // \- optional hyphen, \| and the other symbols: nothing shown
    }
  }

  void Mot(std::string_view AMot, bool AAvecParametre, Integer AValeur) {
    if (AMot == "bin") {
      // Binary data is skipped whatever the destination.
      if (AValeur < 0 || static_cast<std::size_t>(AValeur) > FSource.size() - FPosition)
        Refuser(u"Document RTF incomplet : données binaires tronquées.");
      FPosition += static_cast<std::size_t>(AValeur);
      return;
    }
    if (FCourant.Destination == TDestination::Ignorer) return;
    if (AMot == "fonttbl") {
      FCourant.Destination = TDestination::TablePolices;
      return;
    }
    if (AMot == "colortbl") {
      FCourant.Destination = TDestination::TableCouleurs;
      FRouge = FVert = FBleu = 0;
      FCouleurDonnee = false;
      return;
    }
    if (std::find(std::begin(DestinationsIgnorees), std::end(DestinationsIgnorees), AMot) !=
        std::end(DestinationsIgnorees)) {
      FCourant.Destination = TDestination::Ignorer;
      return;
    }
    if (FCourant.Destination == TDestination::TablePolices) {
      if (AMot == "f") {
        TerminerPolice();
        FPolice = TPoliceRTF{AValeur, String()};
        FPoliceOuverte = true;
      }
      return;
    }
    if (FCourant.Destination == TDestination::TableCouleurs) {
      const Integer composante = std::clamp<Integer>(AValeur, 0, 255);
      if (AMot == "red") FRouge = composante, FCouleurDonnee = true;
      if (AMot == "green") FVert = composante, FCouleurDonnee = true;
      if (AMot == "blue") FBleu = composante, FCouleurDonnee = true;
      return;
    }
    MotTexte(AMot, AAvecParametre, AValeur);
  }

  void MotTexte(std::string_view AMot, bool AAvecParametre, Integer AValeur) {
    TFormatCaracteres& f = FCourant.Format;
    TProprietesParagraphe& p = FCourant.Para;
    const bool actif = !AAvecParametre || AValeur != 0;
    if (AMot == "par") {
      FinParagraphe();
    } else if (AMot == "line") {
      Caractere(u'\u2028');
    } else if (AMot == "tab") {
      Caractere(u'\t');
    } else if (AMot == "u") {
      Caractere(static_cast<Char>(AValeur < 0 ? AValeur + 65536 : AValeur));
      FSautUc = FCourant.Uc;
    } else if (AMot == "uc") {
      FCourant.Uc = std::clamp<Integer>(AValeur, 0, 16);
    } else if (AMot == "deff") {
      FDocument.PoliceParDefaut = AValeur;
    } else if (AMot == "pard") {
      p = TProprietesParagraphe{};
      FCourant.DansTableau = false;
    } else if (AMot == "plain") {
      f = TFormatCaracteres{};
    } else if (AMot == "b") {
      f.Gras = actif;
    } else if (AMot == "i") {
      f.Italique = actif;
    } else if (AMot == "ul" || AMot == "uld" || AMot == "uldb" || AMot == "ulw" || AMot == "uldash") {
      f.Souligne = actif;
    } else if (AMot == "ulnone") {
      f.Souligne = false;
    } else if (AMot == "strike") {
      f.Barre = actif;
    } else if (AMot == "fs") {
      // Half points, kept to sizes a page can show (1 to 1638 points).
      if (AValeur > 0) f.DemiPoints = std::clamp<Integer>(AValeur, 2, 3276);
    } else if (AMot == "f") {
      f.Police = AValeur;
    } else if (AMot == "cf") {
      f.Couleur = CouleurDeTable(AValeur);
    } else if (AMot == "cb" || AMot == "highlight" || AMot == "chcbpat") {
      f.Fond = CouleurDeTable(AValeur);
    } else if (AMot == "ql") {
      p.Alignement = TAlignementRTF::Gauche;
    } else if (AMot == "qr") {
      p.Alignement = TAlignementRTF::Droite;
    } else if (AMot == "qc") {
      p.Alignement = TAlignementRTF::Centre;
    } else if (AMot == "qj") {
      p.Alignement = TAlignementRTF::Justifie;
    } else if (AMot == "li") {
      p.RetraitGauche = Mesure(AValeur);
    } else if (AMot == "ri") {
      p.RetraitDroit = Mesure(AValeur);
    } else if (AMot == "fi") {
      p.RetraitPremiereLigne = Mesure(AValeur);
    } else if (AMot == "sb") {
      p.EspaceAvant = Mesure(AValeur);
    } else if (AMot == "sa") {
      p.EspaceApres = Mesure(AValeur);
    } else if (AMot == "paperw") {
      FDocument.LargeurPage = std::clamp<Integer>(AValeur, 0, MesureMax);
    } else if (AMot == "paperh") {
      FDocument.HauteurPage = std::clamp<Integer>(AValeur, 0, MesureMax);
    } else if (AMot == "trowd") {
      FBords.clear();
    } else if (AMot == "cellx") {
      if (FBords.size() < 64) FBords.push_back(std::clamp<Integer>(AValeur, 0, MesureMax));
    } else if (AMot == "intbl") {
      FCourant.DansTableau = true;
    } else if (AMot == "cell") {
      FinCellule();
    } else if (AMot == "row") {
      FinLigne();
    } else if (AMot == "emdash") {
      Caractere(u'\u2014');
    } else if (AMot == "endash") {
      Caractere(u'\u2013');
    } else if (AMot == "bullet") {
      Caractere(u'\u2022');
    } else if (AMot == "lquote") {
      Caractere(u'\u2018');
    } else if (AMot == "rquote") {
      Caractere(u'\u2019');
    } else if (AMot == "ldblquote") {
      Caractere(u'\u201C');
    } else if (AMot == "rdblquote") {
      Caractere(u'\u201D');
    } else if (AMot == "emspace" || AMot == "enspace" || AMot == "qmspace") {
      Caractere(u' ');
    }
  }

  TColor CouleurDeTable(Integer AIndice) const {
    if (AIndice < 0 || static_cast<std::size_t>(AIndice) >= FDocument.Couleurs.size()) return CouleurAuto;
    return FDocument.Couleurs[static_cast<std::size_t>(AIndice)];
  }

  // A byte of text: 8-bit characters are windows-1252.
  void Octet(unsigned char AOctet) {
    if (AOctet < 0x80) {
      Caractere(static_cast<Char>(AOctet));
      return;
    }
    const char octet = static_cast<char>(AOctet);
    const String texte = CodePageToString(std::string_view(&octet, 1), CodePage::Windows1252);
    Caractere(texte.empty() ? u'\uFFFD' : texte.front());
  }

  void Caractere(Char c) {
    if (FSautUc > 0) {  // the stand-in characters after \uN
      --FSautUc;
      return;
    }
    switch (FCourant.Destination) {
      case TDestination::Ignorer:
        return;
      case TDestination::TablePolices:
        if (c == u';') {
          TerminerPolice();
        } else if (c >= u' ') {
          if (!FPoliceOuverte) {
            FPolice = TPoliceRTF{0, String()};
            FPoliceOuverte = true;
          }
          if (FPolice.Nom.size() < 256) FPolice.Nom += c;
        }
        return;
      case TDestination::TableCouleurs:
        if (c == u';') {
          FDocument.Couleurs.push_back(FCouleurDonnee ? (FRouge | (FVert << 8) | (FBleu << 16)) : CouleurAuto);
          FRouge = FVert = FBleu = 0;
          FCouleurDonnee = false;
        }
        return;
      case TDestination::Texte:
        break;
    }
    if (c < u' ' && c != u'\t') return;
    if (!FCourant.DansTableau && FTableauOuvert) FermerTableau();
    std::vector<TSegment>& segments = FParagraphe.Segments;
    if (segments.empty() || !(segments.back().Format == FCourant.Format))
      segments.push_back(TSegment{String(), FCourant.Format});
    segments.back().Texte += c;
  }

  void TerminerPolice() {
    if (!FPoliceOuverte) return;
    FPolice.Nom = Trim(FPolice.Nom);
    FDocument.Polices.push_back(FPolice);
    FPoliceOuverte = false;
  }

  TParagraphe ParagrapheTermine() {
    TParagraphe p = std::move(FParagraphe);
    FParagraphe = TParagraphe{};
    const TProprietesParagraphe& props = FCourant.Para;
    p.Alignement = props.Alignement;
    p.RetraitGauche = props.RetraitGauche;
    p.RetraitDroit = props.RetraitDroit;
    p.RetraitPremiereLigne = props.RetraitPremiereLigne;
    p.EspaceAvant = props.EspaceAvant;
    p.EspaceApres = props.EspaceApres;
    return p;
  }

  void FinParagraphe() {
    if (FCourant.DansTableau) {
      FCellule.Paragraphes.push_back(ParagrapheTermine());
      FTableauOuvert = true;
      return;
    }
    FermerTableau();
    TBlocRTF bloc;
    bloc.Paragraphe = ParagrapheTermine();
    FDocument.Blocs.push_back(std::move(bloc));
  }

  void FinCellule() {
    FCellule.Paragraphes.push_back(ParagrapheTermine());
    const std::size_t rang = FLigne.Cellules.size();
    FCellule.BordDroit = rang < FBords.size() ? FBords[rang] : 0;
    if (FLigne.Cellules.size() < 256) FLigne.Cellules.push_back(std::move(FCellule));
    FCellule = TCelluleRTF{};
    FTableauOuvert = true;
  }

  void FinLigne() {
    if (!FCellule.Paragraphes.empty() || !FParagraphe.Segments.empty()) FinCellule();
    if (!FLigne.Cellules.empty()) FTableau.Lignes.push_back(std::move(FLigne));
    FLigne = TLigneRTF{};
    FTableauOuvert = true;
  }

  void FermerTableau() {
    if (!FTableauOuvert) return;
    FTableauOuvert = false;
    if (!FCellule.Paragraphes.empty()) {
      const std::size_t rang = FLigne.Cellules.size();
      FCellule.BordDroit = rang < FBords.size() ? FBords[rang] : 0;
      FLigne.Cellules.push_back(std::move(FCellule));
      FCellule = TCelluleRTF{};
    }
    if (!FLigne.Cellules.empty()) FTableau.Lignes.push_back(std::move(FLigne));
    FLigne = TLigneRTF{};
    if (!FTableau.Lignes.empty()) {
      FTableau.EstTableau = true;
      FDocument.Blocs.push_back(std::move(FTableau));
    }
    FTableau = TBlocRTF{};
  }

  std::string_view FSource;
  std::size_t FPosition = 0;
  std::vector<TEtatGroupe> FPile;
  TEtatGroupe FCourant;
  TDocumentRTF FDocument;
  TParagraphe FParagraphe;
  Integer FSautUc = 0;
  TPoliceRTF FPolice;
  bool FPoliceOuverte = false;
  Integer FRouge = 0, FVert = 0, FBleu = 0;
  bool FCouleurDonnee = false;
  bool FTableauOuvert = false;
  TBlocRTF FTableau;
  TLigneRTF FLigne;
  TCelluleRTF FCellule;
  std::vector<Integer> FBords;
};

}  // namespace

TDocumentRTF Lire(std::string_view AOctets) { return TLecteurRTF(AOctets).Lire(); }

}  // namespace ql::LecteurRTF
