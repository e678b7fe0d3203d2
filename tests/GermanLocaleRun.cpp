// Linked into a test program that CTest also runs with
// KOLVARA_TEST_GERMAN_LOCALE=1: that run goes under the German locale of a
// German desktop from start to end, so nothing the program writes may depend
// on the C library's locale.

#include "tests/GermanLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace kolvara::test {
namespace {

class GermanLocaleEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        m_locale = std::make_unique<GermanProcessLocale>();
        ASSERT_TRUE(m_locale->active()) << "de_DE.UTF-8 could neither be found nor compiled with localedef";
    }
    void TearDown() override { m_locale.reset(); }

private:
    std::unique_ptr<GermanProcessLocale> m_locale;
};

const bool registered = [] {
    if (std::getenv("KOLVARA_TEST_GERMAN_LOCALE"))
        testing::AddGlobalTestEnvironment(new GermanLocaleEnvironment);
    return true;
}();

}  // namespace
}  // namespace kolvara::test
