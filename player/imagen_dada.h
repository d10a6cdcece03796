// A picture that a script handed to an object (an instance of the image class), copied out
// of the script's instance before its arguments go. The kinds' state passes it on to their
// window side, which alone knows its form (the toolkit's image, objects/familia_wx.h).
#pragma once

class ImagenDada {
public:
    virtual ~ImagenDada() = default;
};
