// What the kinds shown by a toolkit control of their own share (list, html view, video,
// multi-line text, table): a control can be neither rotated nor made translucent, so it
// keeps Objeto's turning and fading that do nothing, and a locked one is simply not
// draggable. Their named events on showing and resizing are raised here; the editor's
// canvas raises none.
#pragma once

#include "player/objeto.h"

class ObjetoDeControl : public Objeto {
public:
    using Objeto::Objeto;

protected:
    // "show" or "hide", then "change"; "resize", then "change". Never on the editor's canvas.
    void avisarVisibilidad(bool visible);
    void avisarDimensiones();
};
