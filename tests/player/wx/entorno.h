// What the window tests share: the toolkit started once for the whole run (on the test
// display), the engine started with the runtime's families and a small program, and a page
// view in a frame that is never shown.
#pragma once

#include <gtest/gtest.h>

#include "player/sesion.h"

class Proyector;
class wxFrame;

// True once main started the toolkit (there is a display).
extern bool hayToolkit;

// A page view of 400 x 300 in a hidden frame, made afresh for each test with its session
// and wired to the runtime's dispatcher and the kinds' factory.
class ConVista : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The view's book; it outlives the view, which TearDown takes down.
    Sesion sesion;
    wxFrame *marco = nullptr;
    Proyector *vista = nullptr;
};
