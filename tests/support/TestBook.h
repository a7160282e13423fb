// The book the publishing tests make, and the compilers that make it in a
// test's world.
#pragma once

#include <string>

#include "support/TestFolders.h"

namespace lumevra::testing {

// The ebook's file name: the wizard's default for "Emma" by Jane Austen, the
// title and author its tests fill in.
inline const std::string kBookName = "Jane Austen - Emma";

// Where a failed run of that book leaves its error log.
std::string BookErrorLog(const TestFolders& world);

// Puts a compiler built beside the tests into the world's program folder as
// "Tessarc": the real one, or the stand-in of support/FakeCompiler.cpp,
// which behaves as `mode` says ("succeed", "fail", "hang", ...).
void InstallRealCompiler(const TestFolders& world);
void InstallFakeCompiler(const TestFolders& world, const std::string& mode = "succeed");

// The folder where the stand-in records what it saw (its arguments, the
// package, the files beside it; see support/FakeCompiler.cpp).
std::string FakeCompilerRecord(const TestFolders& world);

}  // namespace lumevra::testing
