#include "values/errors.h"

namespace forms {

std::string errorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::Overflow: return "переполнение";
        case ErrorCode::DivisionByZero: return "деление на ноль";
        case ErrorCode::PictureUnreadable: return "не удаётся прочитать рисунок";
        case ErrorCode::NoSuchControl: return "нет такого элемента управления";
        case ErrorCode::NoSuchEvent: return "у элемента управления нет такого события";
        case ErrorCode::WindowNotLoaded: return "окно не загружено";
        case ErrorCode::NoSuchWindow: return "нет такого окна";
    }
    return "неизвестная ошибка";
}

RuntimeError::RuntimeError(ErrorCode code, const std::string& detail)
    : std::runtime_error("Ошибка выполнения: " + errorText(code) +
                         (detail.empty() ? std::string() : " (" + detail + ")")),
      code_(code) {}

}  // namespace forms
