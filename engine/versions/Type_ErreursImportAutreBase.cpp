#include "engine/versions/Type_ErreursImportAutreBase.h"

#include "platform/rtl/MessageBox.h"

namespace ql::Type_ErreursImportAutreBase {

namespace {

constexpr StringView SautDeLigne = u"\r\n";

struct TMotGrille {
  Word Bit;
  StringView Mot;
};
// The grid differences, in the order the message names them.
constexpr TMotGrille MotsGrille[] = {
    {ErreurPremiereHeure, u"première heure"},
    {ErreurHeuresParJour, u"heures par jour"},
    {ErreurPlacesParHeure, u"places par heure"},
    {ErreurPlaceMiJournee, u"place mi-journée"},
};

}  // namespace

String TexteErreursImportAutreBase(Word erreurs) {
  if (erreurs == 0 || (erreurs & ErreurSansMessage) != 0) return {};
  String texte;
  if (erreurs & ErreurPasUneCopie) {
    texte += u"La base contenant les éléments à importer n'est pas une copie de votre base de "
             u"données.";
    texte += SautDeLigne;
    texte += u"L'import des données entre ces 2 bases n'est possible qu'avec les fichiers DBF.";
    return texte;
  }
  texte += u"La base d'où proviennent les éléments à importer n'a pas les mêmes paramètres que "
           u"votre base :";
  texte += SautDeLigne;
  constexpr Word grille =
      ErreurPremiereHeure | ErreurHeuresParJour | ErreurPlacesParHeure | ErreurPlaceMiJournee;
  if (erreurs & grille) {
    texte += u"- La grille horaire est définie autrement (";
    String mots;
    for (const TMotGrille& m : MotsGrille) {
      if (!(erreurs & m.Bit)) continue;
      if (!mots.empty()) mots += u',';
      mots += m.Mot;
    }
    texte += mots;
    texte += u").";
    texte += SautDeLigne;
  }
  if (erreurs & ErreurPremiereDate) {
    texte += u"- La première date est différente.";
    texte += SautDeLigne;
  }
  if (erreurs & ErreurJoursFeries) {
    texte += u"- Les jours fériés sont différents.";
    texte += SautDeLigne;
  }
  if (erreurs & (ErreurJoursOuvres | ErreurDemiJourneesOuvrees)) {
    texte += u"- Les jours et 1/2 journées ouvrés sont différents.";
    texte += SautDeLigne;
  }
  texte += u"L'import des données est impossible.";
  return texte;
}

void AfficherErreursImportAutreBase(Word erreurs) {
  const String texte = TexteErreursImportAutreBase(erreurs);
  if (!texte.empty()) MessageBox::Afficher(u"", texte, MB_OK | MB_ICONERROR);
}

}  // namespace ql::Type_ErreursImportAutreBase
