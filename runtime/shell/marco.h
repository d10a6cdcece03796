// The runtime's only top-level window: a borderless frame holding the page view. Its shape
// can be set from a mask image by script, hence the shaped style.
#pragma once

#include <wx/frame.h>

class Proyector;
class Sesion;

class MyFrame : public wxFrame {
public:
    // The frame at (0, 0), 20 x 20, centred; the page view of `sesion` as its child,
    // 800 x 600, wired to the runtime's dispatcher and to the kinds' factory. It becomes the
    // application window that the window builtins act on.
    explicit MyFrame(Sesion &sesion);
    ~MyFrame() override;

    Proyector &proyector() { return *proyector_; }

private:
    Proyector *proyector_;
};
