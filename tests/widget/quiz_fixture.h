#pragma once
// A fresh run of the quiz for each test: the project header's run time with
// Form1 shown, as the program starts.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>

#include "app/project.h"
#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"
#include "ui/question_form.h"
#include "user.h"

class QuizRun : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.dispatch([this] { runtime.instance("Form1").Show(); });
        user::settle();
    }

    static std::string formName(int number) { return "Form" + std::to_string(number); }
    ui::QuestionForm& question(int number) { return runtime.instance<ui::QuestionForm>(formName(number)); }
    forms::Form& form(int number) { return runtime.instance(formName(number)); }
    std::string mark(forms::Form& f) { return f.control<forms::Label>("Label2").Caption(); }
    forms::OptionButton& option(forms::Form& f, int n) {
        return f.control<forms::OptionButton>("Option" + std::to_string(n));
    }
    // Clicks "Далее" at its window pixel.
    void pressNext(forms::Form& f) { user::clickOn(&f.control<forms::CommandButton>("Command1")); }

    static bool centredOnScreen(const QWidget* window) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = window->frameGeometry().center() - area.center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    }

    forms::Runtime runtime{app::Project()};
};
