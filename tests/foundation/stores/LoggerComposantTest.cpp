#include "foundation/stores/LoggerComposant.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/MessageBox.h"

using namespace ql;

TEST(LoggerComposant, MemoReceivesEachLine) {
  std::vector<String> memo;
  {
    auto s = CreerPossede<TMemoStorage>([&](const String& l) { memo.push_back(l); });
    s->ad(u"a");
    s->ad_();
    s->adln();
    s->ad(u"b");
  }
  EXPECT_EQ(memo, (std::vector<String>{u"a ", u"b"}));
}

TEST(LoggerComposant, DialogShowsEachLineInAnInformationBox) {
  std::vector<TMessageBoxDemande> boites;
  auto precedente = MessageBox::DefinirProcedure([&](const TMessageBoxDemande& d) {
    boites.push_back(d);
    return IDOK;
  });
  {
    auto s = CreerPossede<TDialogStorage>();
    s->ad(u"ligne");
    s->adln();
  }
  MessageBox::DefinirProcedure(std::move(precedente));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].Titre, u"Debug log");
  EXPECT_EQ(boites[0].Texte, u"ligne");
  EXPECT_EQ(boites[0].Options & MB_ICONMASK, MB_ICONINFORMATION);
  EXPECT_EQ(boites[0].Options & MB_TYPEMASK, MB_OK);
}
