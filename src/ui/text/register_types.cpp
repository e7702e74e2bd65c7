/*
 * Registers the text components with the engine, one RegisterComponent call for each type,
 * including TextOutLineList from the Framework::utils namespace. A text component added to this
 * folder needs a call of its own in RegisterTextTypes.
 */
#include "ui/text/register_types.h"

#include "ui/text/text_out_line.h"
#include "ui/text/text_pro.h"
#include "ui/text/typewriter_effect.h"
#include "ui/text/typewriter_effect_for_rich.h"
#include "ui/text/ui_text_loop_writer.h"
#include "ui/text/vertex_effects.h"

namespace Quenmar {

using Engine::RegisterComponent;

void RegisterTextTypes() {
    RegisterComponent<TextOutLine>();
    RegisterComponent<Framework::utils::TextOutLineList>();
    RegisterComponent<TypewriterEffect>();
    RegisterComponent<TypewriterEffectForRich>();
    RegisterComponent<UITextLoopWriter>();
    RegisterComponent<ReconsText>();
    RegisterComponent<ItalicEffect>();
    RegisterComponent<UISkewImage>();
    RegisterComponent<TextPro>();
}

}  // namespace Quenmar
