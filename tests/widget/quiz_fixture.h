#pragma once
// A fresh run of the quiz: the project header's run time with Form1 shown,
// as the program starts; QuizRun gives each test one.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <string>
#include <vector>

#include "quiz/question_table.h"

#include "app/project.h"
#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"
#include "ui/question_form.h"
#include "user.h"

class QuizSession {
public:
    QuizSession() {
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
    // Clicks an option button where it shows, then "Далее".
    void pick(int question, int optionNumber) {
        forms::Form& f = form(question);
        user::clickOn(&option(f, optionNumber));
        pressNext(f);
    }
    // Answers the question shown: `wrong` presses with a wrong option, then
    // the right one.
    void answer(int question, int wrong) {
        const quiz::QuestionRow& row = quiz::QuestionTable[question - 1];
        const int wrongOption = row.rightOption() == 1 ? 2 : 1;
        for (int i = 0; i < wrong; ++i) pick(question, wrongOption);
        pick(question, row.rightOption());
    }
    // The windows shown now, by name.
    std::vector<std::string> shownWindows() const {
        std::vector<std::string> names;
        for (const auto& w : runtime.header().windows) {
            if (forms::Form* f = runtime.existing(w.name); f && f->isVisible()) names.emplace_back(w.name);
        }
        return names;
    }

    static bool centredOnScreen(const QWidget* window) {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = window->frameGeometry().center() - area.center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    }

    forms::Runtime runtime{app::Project()};
};

class QuizRun : public ::testing::Test, public QuizSession {};
