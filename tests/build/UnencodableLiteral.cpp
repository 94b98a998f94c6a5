// Compiles only while every literal fits code page 1251.
#include "platform/Cp1251.h"

using platform::operator""_cp1251;

#ifdef UNENCODABLE
constexpr auto text = "Тест ✓"_cp1251;
#else
constexpr auto text = "Тест «—…»"_cp1251;
#endif

int main() { return int(text.size()) == 9 ? 0 : 1; }
