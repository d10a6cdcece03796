// `zssonido`: a named sound that belongs to no page object, played through a sound panel
// (objects/panel_medios.h) placed off the page. Its media events run "splay_", "sload_",
// "sstop_", "sfinished_" (then "schange_") and "spause_" + its name while a book plays;
// the name is used as given, so one with a capital finds no routine. Sounds outlive page
// changes; a sound goes when its instance is finalized.
#pragma once

// The members of zssonido (a registration step).
void registrarSonido();
