#pragma once
#include "runtime/controls/TextInputHost.h"

namespace rt {

class DisplayEngine;

// SDL's text input: on while a text input has focus, with the input method's window
// placed at the input (stage rectangle turned into window pixels).
class SdlTextInputHost final : public TextInputHost {
public:
    explicit SdlTextInputHost(DisplayEngine& engine) : engine_(engine) {}
    void startTextInput(const Rectangle& stageRect) override;
    void stopTextInput() override;

private:
    DisplayEngine& engine_;
};

}  // namespace rt
