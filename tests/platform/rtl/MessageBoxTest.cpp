#include "platform/rtl/MessageBox.h"

#include <gtest/gtest.h>

using namespace ql;

TEST(MessageBox, ButtonsAndDefaultButtonFollowTheOptions) {
  struct Cas {
    Cardinal options;
    std::vector<Integer> boutons;
    Integer defaut;
  };
  const Cas cas[] = {
      {MB_OK, {IDOK}, IDOK},
      {MB_OK | MB_DEFBUTTON3, {IDOK}, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
      {MB_YESNOCANCEL | MB_ICONERROR, {IDYES, IDNO, IDCANCEL}, IDYES},
      {MB_YESNO | MB_DEFBUTTON2 | MB_TASKMODAL, {IDYES, IDNO}, IDNO},
      {MB_RETRYCANCEL | MB_DEFBUTTON4, {IDRETRY, IDCANCEL}, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCONTINUE},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MessageBox::Boutons(c.options), c.boutons) << c.options;
    EXPECT_EQ(MessageBox::BoutonParDefaut(c.options), c.defaut) << c.options;
  }
}

TEST(MessageBox, OneReplaceableProcedureShowsEveryBox) {
  TMessageBoxDemande vue;
  auto precedente = MessageBox::DefinirProcedure([&](const TMessageBoxDemande& d) {
    vue = d;
    return IDNO;
  });
  EXPECT_EQ(MessageBox::Afficher(u"Titre", u"Texte", MB_YESNO), IDNO);
  EXPECT_EQ(vue.Titre, u"Titre");
  EXPECT_EQ(vue.Texte, u"Texte");
  EXPECT_EQ(vue.Options, MB_YESNO);
  // Removing the procedure puts the headless answer back: the default button.
  auto remplacee = MessageBox::DefinirProcedure(nullptr);
  EXPECT_TRUE(remplacee);
  EXPECT_EQ(MessageBox::Afficher(u"T", u"x", MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(MessageBox::Afficher(u"T", u"x", MB_OKCANCEL), IDOK);
  MessageBox::DefinirProcedure(std::move(precedente));
}
