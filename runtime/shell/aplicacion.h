// The runtime's application: it owns the session (player/sesion.h: the book played, its
// program text and navigator) for the whole run. Its start-up builds the frame with the
// page view of that session, hands the command line to the driver (engine, book or script,
// compile, top-level run), sizes and shows the window on page 1 (and the "-pag" page),
// raises "appready", and leaves the rest to the toolkit's event loop, from whose handlers
// every later script run starts.
#pragma once

// Runs the application on the command line as the system gave it; the process's exit code.
int ejecutarAplicacion(int argc, char **argv);
