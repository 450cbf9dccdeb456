#pragma once
// A window of the forms run time: built from its stored description when it
// is loaded. Its own event is Load; the events of its controls go to the
// handlers the window class binds to them by control name.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/description.h"
#include "values/errors.h"

namespace forms {

class Form;

// The events of a control a window class can bind a handler to.
enum class Event {
    Click,  // a press of a command or option button
};

// The top-level widget of a loaded window.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form) : form_(form) {}
    // Gives back the window system's window and its frame buffer; the
    // widgets, their captions and states stay.
    void releaseNativeWindow() { destroy(true, true); }

protected:
    // Closing a window through its title bar ends the program.
    void closeEvent(QCloseEvent* event) override;
    // A window manager tells the size of its frame only once the window is
    // on the screen; the window is centred again with it then.
    bool event(QEvent* event) override;

private:
    Form& form_;
};

class Form {
public:
    explicit Form(const WindowDescription& description);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const WindowDescription& description() const { return description_; }
    std::string_view name() const { return description_.name; }

    bool loaded() const { return window_ != nullptr; }
    // Builds the window and its controls, then runs Load. Once only.
    void load();
    // Loads the window if needed, then shows it, centred on the screen.
    void Show();
    // Visible: False hides the window; it stays loaded.
    void setVisible(bool visible);
    bool isVisible() const;

    // The top-level widget; null until the window is loaded.
    FormWindow* window() const { return window_.get(); }

    // A control of this window by its name. Looking one up in a window that
    // is not loaded is a run-time error.
    template <typename Control>
    Control& control(std::string_view controlName) {
        auto* widget = dynamic_cast<Control*>(findControl(controlName));
        if (!widget) throw RuntimeError(ErrorCode::NoSuchControl, std::string(controlName));
        return *widget;
    }

protected:
    virtual void Load() {}
    // Binds a handler to an event of the control of that name; the window
    // class does it in its constructor. A name the description lacks, or a
    // control without that event, is a run-time error when the window is
    // built. The handler runs through the run time's dispatch.
    void on(std::string_view control, Event event, std::function<void()> handler);

private:
    struct Binding {
        std::string control;
        Event event;
        std::function<void()> handler;
    };

    QWidget* findControl(std::string_view controlName) const;
    void build();
    void centreOnScreen();
    friend class FormWindow;
    void frameMayBeKnown();

    const WindowDescription& description_;
    std::unique_ptr<FormWindow> window_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::vector<Binding> bindings_;
    QWidget* firstFocus_ = nullptr;   // first in the tab order
    bool centreAwaitsFrame_ = false;  // centred without knowing the frame yet
};

}  // namespace forms
