// The tutorial's scenario scripts (tests/fixtures/sim/tutorial) through `onestroke-tool sim`: each
// script's output must equal its .out file. ONESTROKE_UPDATE_SIM=1 rewrites the .out files.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"

namespace onestroke {
namespace {

class TutorialScript : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(TutorialScript, PrintsItsExpectedOutput) { test::ExpectSimOutput(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fixtures, TutorialScript,
                         ::testing::ValuesIn(test::SimScripts(test::FixturesDir() / "sim/tutorial")),
                         [](const auto& info) { return test::SimScriptTestName(info.param); });

}  // namespace
}  // namespace onestroke
