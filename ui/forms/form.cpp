#include "ui/forms/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/forms/controls.h"
#include "ui/forms/runtime.h"
#include "ui/forms/twips.h"

namespace forms {

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Runtime::current().end();
}

Form::Form(const WindowDescription& description) : description_(description) {}

Form::~Form() = default;

void Form::load() {
    if (loaded()) return;
    build();
    Runtime::current().dispatch([this] { Load(); });
}

void Form::build() {
    auto window = std::make_unique<FormWindow>(*this);
    window->setObjectName(QString::fromUtf8(description_.name.data(), description_.name.size()));
    window->setWindowTitle(QString::fromUtf8(description_.caption.data(), description_.caption.size()));
    window->setFixedSize(TwipsToPixels(description_.clientWidth), TwipsToPixels(description_.clientHeight));

    // Containers first: a control inside a picture box needs the box.
    const auto& controls = description_.controls;
    std::map<std::string, QWidget*, std::less<>> built;
    auto widgetOf = [&built](std::string_view name) -> QWidget* {
        auto it = built.find(name);
        if (it == built.end()) throw RuntimeError(ErrorCode::NoSuchControl, std::string(name));
        return it->second;
    };
    for (const auto& d : controls) {
        if (d.container.empty()) built.emplace(std::string(d.name), CreateControl(d, window.get()));
    }
    for (const auto& d : controls) {
        if (!d.container.empty()) built.emplace(std::string(d.name), CreateControl(d, widgetOf(d.container)));
    }

    // Stacking: the description lists the front-most control first, so raise
    // from the back to the front.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) widgetOf(it->name)->raise();

    // Tab order by tab index, among the controls that take the focus.
    std::vector<const ControlDescription*> byTab;
    for (const auto& d : controls) {
        if (widgetOf(d.name)->focusPolicy() != Qt::NoFocus) byTab.push_back(&d);
    }
    std::stable_sort(byTab.begin(), byTab.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < byTab.size(); ++i) {
        QWidget::setTabOrder(widgetOf(byTab[i - 1]->name), widgetOf(byTab[i]->name));
    }
    firstFocus_ = byTab.empty() ? nullptr : widgetOf(byTab.front()->name);

    // The handlers the window class bound, each to its control's event.
    for (const Binding& binding : bindings_) {
        QWidget* widget = widgetOf(binding.control);
        switch (binding.event) {
            case Event::Click: {
                auto* button = qobject_cast<QAbstractButton*>(widget);
                if (!button) throw RuntimeError(ErrorCode::NoSuchEvent, binding.control);
                QObject::connect(button, &QAbstractButton::clicked, window.get(),
                                 [handler = binding.handler] { Runtime::current().dispatch(handler); });
                break;
            }
        }
    }

    controls_ = std::move(built);
    window_ = std::move(window);
}

void Form::on(std::string_view control, Event event, std::function<void()> handler) {
    bindings_.push_back({std::string(control), event, std::move(handler)});
}

QWidget* Form::findControl(std::string_view controlName) const {
    if (!loaded()) throw RuntimeError(ErrorCode::WindowNotLoaded, std::string(name()));
    auto it = controls_.find(controlName);
    return it == controls_.end() ? nullptr : it->second;
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Paint:
        case QEvent::WindowActivate: form_.frameMayBeKnown(); break;
        default: break;
    }
    return QWidget::event(event);
}

// Centres the whole window, frame and all, on the screen's free area. The
// frame is the one this window reports, or else the last one any window
// reported: all windows of the quiz get the same frame. Where the window is
// wider or taller than the free area, its top-left corner stays on it, so
// that the answer lines and the buttons start on the screen.
void Form::centreOnScreen() {
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    (void)window_->winId();
    QMargins frame = window_->windowHandle()->frameMargins();
    if (frame.isNull()) frame = Runtime::current().knownFrame();
    const QSize outer = window_->size().grownBy(frame);
    const QPoint outerTopLeft(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                              area.y() + std::max(0, (area.height() - outer.height()) / 2));
    window_->setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), window_->size()));
    centreAwaitsFrame_ = frame.isNull();
}

void Form::frameMayBeKnown() {
    if (!centreAwaitsFrame_ || !window_->windowHandle()) return;
    const QMargins frame = window_->windowHandle()->frameMargins();
    if (frame.isNull()) return;
    Runtime::current().rememberFrame(frame);
    centreOnScreen();
}

void Form::Show() {
    load();
    if (description_.startUpPosition == CenterScreen) centreOnScreen();
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The focus is shown from the start, so a person sees what Enter presses.
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    if (firstFocus_) firstFocus_->setFocus(Qt::OtherFocusReason);
}

void Form::setVisible(bool visible) {
    if (visible) {
        Show();
    } else if (window_) {
        window_->hide();
        // A hidden window needs no frame buffer: it goes back once the event
        // that hid the window has been handled; Show makes a new one.
        QMetaObject::invokeMethod(
            window_.get(),
            [w = window_.get()] {
                if (!w->isVisible()) w->releaseNativeWindow();
            },
            Qt::QueuedConnection);
    }
}

bool Form::isVisible() const { return window_ && window_->isVisible(); }

}  // namespace forms
