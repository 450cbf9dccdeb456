#include "ui/forms/fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace forms {

void Fatal(const RuntimeError& error) {
    const std::string message = error.message();
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(message),
                        QMessageBox::Ok);
        box.exec();
    }
    // The windows and their handlers go with the process; nothing is saved.
    std::_Exit(RuntimeErrorStatus);
}

}  // namespace forms
