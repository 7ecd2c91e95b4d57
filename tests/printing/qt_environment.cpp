// Text drawing needs the GUI application object (fonts); one for the whole
// test run.
#include <gtest/gtest.h>

#include "platform/gui_app.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { pelkor::ensureGuiApplication(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
