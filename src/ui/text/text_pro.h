#pragma once

#include "engine/ui/text/text.h"

// A text that can stand in columns: each line runs from top to bottom, and the lines from right to
// left. It expects its pivot in the middle.
class TextPro : public Engine::Text {
public:
    bool m_Virtical = false;  // call SetVerticesDirty after a change

    static void Describe(Engine::Fields<TextPro>& fields);

private:
    void OnPopulateMesh(Engine::Mesh& mesh) override;
};
