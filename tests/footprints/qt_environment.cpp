// Pin numbers and letters are drawn with fonts, which need the GUI
// application object; one for the whole test run.
#include "platform/gui_app.h"

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { pelkor::ensureGuiApplication(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
