#include "platform/rtl/MessageBox.h"

#include <cstdio>

namespace ql::MessageBox {
namespace {
TProcedureMessageBox& Procedure() {
  static TProcedureMessageBox p;
  return p;
}
}  // namespace

std::vector<Integer> Boutons(Cardinal options) {
  switch (options & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
  }
}

Integer BoutonParDefaut(Cardinal options) {
  const auto boutons = Boutons(options);
  const std::size_t rang = (options & MB_DEFMASK) >> 8;
  return rang < boutons.size() ? boutons[rang] : boutons.front();
}

Integer ReponseParDefaut(const TMessageBoxDemande& demande) {
  const std::string ligne = StringToUtf8(demande.Titre) + " | " + StringToUtf8(demande.Texte);
  std::fprintf(stderr, "[message] %s\n", ligne.c_str());
  return BoutonParDefaut(demande.Options);
}

Integer Afficher(const TMessageBoxDemande& demande) {
  const auto& p = Procedure();
  return p ? p(demande) : ReponseParDefaut(demande);
}

Integer Afficher(StringView titre, StringView texte, Cardinal options) {
  TMessageBoxDemande d;
  d.Titre = String(titre);
  d.Texte = String(texte);
  d.Options = options;
  return Afficher(d);
}

TProcedureMessageBox DefinirProcedure(TProcedureMessageBox procedure) {
  TProcedureMessageBox ancienne = std::move(Procedure());
  Procedure() = std::move(procedure);
  return ancienne;
}

}  // namespace ql::MessageBox
