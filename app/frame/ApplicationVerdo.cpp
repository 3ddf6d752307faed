#include "app/frame/ApplicationVerdo.h"

#include "app/frame/JournalEvenements.h"
#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

void TApplicationVerdo::Initialiser() {
  TApplicationCommuneOrvane::Initialiser();
  const IPtr<IJournauxEvenements> journaux(Construire<TJournaux>());
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
}

void TApplicationVerdo::Demarrer() {
  TApplicationCommuneOrvane::Demarrer();
  const auto journaux = TSingletonDictionnaireExtensions::Extension<IJournauxEvenements>();
  if (!journaux) return;
  journaux->Initialiser();
  static const Char* const categories[][2] = {
      {u"Sauvegarde", u"Sauvegarde"}, {u"Archivage", u"Archivage"},
      {u"Base", u"Base de données"},  {u"Analyse", u"Analyse"},
      {u"AntiVirus", u"Anti-virus"},  {u"Sécurité", u"Sécurité"}};
  for (const auto& c : categories) journaux->DeclarerCategorie(c[0], c[1], 1, 1, true, String());
}

void TApplicationVerdo::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  TApplicationCommuneOrvane::Terminer();
}

}  // namespace ql
