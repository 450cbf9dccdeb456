#pragma once
// The result window, Form11: reads the ten mark labels when it loads, shows
// the mark, and "Выход" ends the program.

#include <array>
#include <cstdint>

#include "ui/forms/form.h"
#include "values/values.h"

namespace ui {

class ResultForm : public forms::Form {
public:
    explicit ResultForm(const forms::WindowDescription& description);

    const forms::Variant& total() const { return Total; }

protected:
    void Load() override;

private:
    forms::Variant Total;
    forms::Variant Grade;
    std::array<forms::Variant, 9> Score;  // Score1 to Score9
    std::int16_t Score10 = 0;
};

}  // namespace ui
