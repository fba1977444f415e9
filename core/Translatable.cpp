#include "core/Translatable.h"

#include <atomic>

namespace {
std::atomic<TextTranslator> translator{nullptr};
}  // namespace

void set_text_translator(TextTranslator t) { translator.store(t); }

std::string tr_text(const char* context, const char* text)
{
    const TextTranslator t = translator.load();
    return t ? t(context, text) : std::string(text);
}
