#include "screens/files/VerFichier.h"

#include "engine/base/ListeNetBases.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/dialogs/OvMessages.h"

namespace ql::VerFichier {

bool DemanderEnregistrementModifications() {
  const bool generation = VerGestionnaireFichier::GenerationNonEnregistree();
  if (!ListeNetBases::EstNetBaseModifiee(ListeNetBases::BaseCourante()) && !generation) return true;
  const String texte = generation ? String(u"Les modifications de la base n'ont pas été enregistrées. Voulez-vous "
                                           u"sauvegarder ces données avant fermeture ?")
                                  : String(u"Voulez-vous enregistrer les modifications ?");
  const Integer reponse = TGestionnaireFichier::AfficherMessage(
      gbmConfirmation, texte, String(), Bouton(bmOui) | Bouton(bmNon) | Bouton(bmAnnuler));
  if (reponse == IDYES) {
    const Possede<TGestionnaireFichier> gestionnaire =
        TGestionnaireFichier::CreerDepuisApplication(String(), ListeNetBases::ObtenirNetBaseCourante(), nullptr);
    // A save that did not go through keeps the base open: closing would lose its changes.
    return gestionnaire->EnregistrerLaBaseCourante();
  }
  return reponse == IDNO;
}

String RacineBases() {
  const auto& seams = VerGestionnaireFichier::Seams();
  if (seams.RepertoireBasesReglage) {
    const String reglage = seams.RepertoireBasesReglage();
    if (!reglage.empty() && reglage.front() == u'/') return IncludeTrailingPathDelimiter(reglage);
  }
  const String executable = IncludeTrailingPathDelimiter(seams.RepertoireApplication());
  // An installation that keeps its bases beside the program goes on doing so; otherwise the
  // program's folder may not be the user's to write: the bases go to the user's data folder.
  if (DirectoryExists(executable + u"Base de données") || DirectoryExists(executable + u"Bases de données"))
    return executable;
  const String donnees = seams.RepertoireDonneesUtilisateur ? seams.RepertoireDonneesUtilisateur() : String();
  return donnees.empty() ? executable : IncludeTrailingPathDelimiter(donnees);
}

void RepertoireBases(const String& ANomBase, String& ARepertoire) {
  const String executable = IncludeTrailingPathDelimiter(VerGestionnaireFichier::Seams().RepertoireApplication());
  const String racine = RacineBases();
  String dossier = DirectoryExists(racine + u"Base de données") ? racine + u"Base de données/"
                                                                : racine + u"Bases de données/";
  if (!ANomBase.empty()) dossier += ExtractFileExt(ANomBase).empty() ? ANomBase : ChangeFileExt(ANomBase, u"");
  ForceDirectories(dossier);
  if (DirectoryExists(dossier)) {
    ARepertoire = dossier;
    return;
  }
  ARepertoire = executable;
  TGestionnaireFichier::AfficherMessage(gbmInformation,
                                        u"La création de dossiers étant impossible, votre base de données sera "
                                        u"enregistrée dans le dossier de l'exécutable VERDANE.",
                                        String(), Bouton(bmValider));
}

void NomFichierNotesSansCompteur(const String& ANom, String& AResultat) {
  AResultat = ANom;
  if (ExtractFileExt(ANom) != u".vqx") return;
  // The folders keep whatever they hold: the search starts after the last separator.
  const std::size_t debutNom = ANom.find_last_of(u'/') == String::npos ? 0 : ANom.find_last_of(u'/') + 1;
  const std::size_t point = ANom.size() - 4;
  if (point < debutNom + 1) return;
  const std::size_t p = ANom.rfind(u" - ", point - 1);
  if (p == String::npos || p < debutNom || p == debutNom) return;
  AResultat = ANom.substr(0, p) + u".vqx";
}

}  // namespace ql::VerFichier
