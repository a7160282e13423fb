#include <gtest/gtest.h>

#include "compiler/AllocationCount.h"
#include "compiler/Book.h"
#include "compiler/CompileLog.h"
#include "support/TestFolders.h"

namespace tessarc {
namespace {

// A package listing `names`, each a small page in `folder`, the first in
// the reading order.
Package PagesPackage(const lumevra::testing::TestFolders& folders, const std::string& folder,
                     const std::vector<std::string>& names) {
  Package package;
  for (const std::string& name : names) {
    folders.Write(folder + name, "<p>x</p>");
    package.manifest.push_back({name, name, "text/html", 1});
  }
  package.spine.push_back({names.front(), true, 1});
  return package;
}

TEST(Book, LeavingItemsOutForgetsThemAndFindsTheirNamesakes) {
  lumevra::testing::TestFolders folders;
  const std::string folder = folders.root() + "book/";
  CompileLog log;
  Book book = PlanBook(PagesPackage(folders, folder, {"A.htm", "a.htm", "b.htm", "c.htm"}), folder, "b.opf", log);
  const BookItem capital = *book.FindByHref("A.htm");
  book.LeaveOut(capital);
  book.LeaveOut(*book.FindByHref("c.htm"));
  EXPECT_EQ(book.FindById("A.htm"), nullptr);
  EXPECT_EQ(book.FindByInternalId(capital.internalId), nullptr);
  EXPECT_EQ(book.FindByHref("c.htm"), nullptr);
  // "A.htm" in other cases now finds the other file of that name.
  ASSERT_NE(book.FindByHref("A.HTM"), nullptr);
  EXPECT_EQ(book.FindByHref("A.HTM")->href, "a.htm");
  EXPECT_TRUE(book.WasLeftOut("a.HTM"));
  std::vector<std::string> left;
  for (const BookItem& item : book.items()) left.push_back(item.href);
  EXPECT_EQ(left, (std::vector<std::string>{"a.htm", "b.htm"}));
  EXPECT_EQ(book.FindById("b.htm")->href, "b.htm");
  EXPECT_EQ(book.FindByInternalId(book.FindByHref("b.htm")->internalId)->href, "b.htm");
}

TEST(Book, LeavingOutEveryItemOfALargeBookIsOnePass) {
  // Each item left out may cost a few blocks of memory, never a new index
  // of the whole book.
  constexpr size_t kItems = 2000;
  lumevra::testing::TestFolders folders;
  const std::string folder = folders.root() + "book/";
  std::vector<std::string> names;
  for (size_t i = 0; i < kItems; ++i) names.push_back("page" + std::to_string(i) + ".htm");
  CompileLog log;
  Book book = PlanBook(PagesPackage(folders, folder, names), folder, "b.opf", log);
  const std::vector<BookItem> items = book.items();
  const testing::Allocations before = testing::AllocationsSoFar();
  for (const BookItem& item : items) book.LeaveOut(item);
  EXPECT_TRUE(book.items().empty());
  EXPECT_LT((testing::AllocationsSoFar() - before).blocks, 20 * kItems);
}

}  // namespace
}  // namespace tessarc
