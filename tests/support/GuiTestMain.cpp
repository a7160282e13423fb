// main() of the GUI test programs: GoogleTest inside the program's own
// application object, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  lumevra::platform::TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
