// Marks a fixed sentence of the core that the window shows to the user. The
// core keeps the English text as it is (its logs stay English); the window
// looks the sentence up in the user's language when it shows it
// (lumevra::ShownText, wizard/ControlText.h), and lupdate collects it under
// the context "Core" (translations/CMakeLists.txt names this macro to it).
// A sentence the core puts together with names or numbers is shown as it is.
#pragma once

#define LUMEVRA_TRANSLATABLE(context, text) text

namespace lumevra {

// The context of every marked sentence.
inline constexpr const char* kTranslatableContext = "Core";

}  // namespace lumevra
