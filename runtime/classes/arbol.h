// The runtime's script classes: the one list of the 209 classes, in the order they are
// defined, each with its parent (or `ninguna`), and where each class's symbol is kept once
// defined. Classes without members are listed too, so that scripts can name them as types
// (`Dim c As wxcursor`). Each class is listed after its parent, its own subclasses right
// after it.
//
// A wrapper names a class by its id: simboloClase(clase::zspunto).
#pragma once

// Expands one list of classes into numeric ids and sizes the symbol array by it, so ids, count and
// array cannot drift apart. The list takes a macro as its argument and applies it to each name and
// parent; other tables can be made from the same list by passing another macro. An id is the
// class's position in the list and doubles as its index in `simbolosClases`, which must be filled
// before `simboloClase` gives anything but null. Only pointers to `wSymbol` are handled here, so
// the declaration is enough.
struct wSymbol;

// X(name, parent) for every class, in definition order.
#define TARVO_CLASES_SCRIPT(X) \
    X(zsobjeto, ninguna) \
    X(zsboton, zsobjeto) \
    X(zsetiqueta, zsobjeto) \
    X(zspoligono, zsobjeto) \
    X(zsctexto, zsobjeto) \
    X(zsimagen, zsobjeto) \
    X(zshtml, zsobjeto) \
    X(zslista, zsobjeto) \
    X(zsreloj, zsobjeto) \
    X(zsvideo, zsobjeto) \
    X(zstexto, zsobjeto) \
    X(zstabla, zsobjeto) \
    X(zsbasedatos, ninguna) \
    X(zsresultado, ninguna) \
    X(zsbiblioteca, ninguna) \
    X(zssonido, ninguna) \
    X(zscc, ninguna) \
    X(wxresourcetable, ninguna) \
    X(wxacceleratortable, ninguna) \
    X(wxarrayint, ninguna) \
    X(wxarraytreeitemids, ninguna) \
    X(wxcalendardateattr, ninguna) \
    X(wxcaret, ninguna) \
    X(wxclassinfo, ninguna) \
    X(wxdatespan, ninguna) \
    X(wxdroptarget, ninguna) \
    X(wxicon, ninguna) \
    X(wxlog, ninguna) \
    X(wxmdiclientwindow, ninguna) \
    X(wxmenuitemlist, ninguna) \
    X(wxobjectrefdata, ninguna) \
    X(wxprintdialogdata, ninguna) \
    X(wxregion, ninguna) \
    X(zsrect, ninguna) \
    X(wxtooltip, ninguna) \
    X(wxtreeitemdata, ninguna) \
    X(wxtreeitemid, ninguna) \
    X(wxvalidator, ninguna) \
    X(wxwindowlist, ninguna) \
    X(wxmask, ninguna) \
    X(wxprocess, ninguna) \
    X(wximagehandler, ninguna) \
    X(wxgridtablebase, ninguna) \
    X(wxconfigbase, ninguna) \
    X(wxhtmlhelpdata, ninguna) \
    X(wxmemorybuffer, ninguna) \
    X(wxnodebase, ninguna) \
    X(wxsockaddress, ninguna) \
    X(wxtimespan, ninguna) \
    X(wxlocale, ninguna) \
    X(wxobject, ninguna) \
    X(wxlist, wxobject) \
    X(wxlistkey, wxlist) \
    X(wxbrushlist, wxlist) \
    X(wxcolourdata, wxobject) \
    X(zscolor, wxobject) \
    X(wxgdiobject, wxobject) \
    X(wxpen, wxgdiobject) \
    X(wxpenfromcolour, wxpen) \
    X(wxpenfromcolor, wxpen) \
    X(wxpenfromcolourname, wxpen) \
    X(wxpenfromcolorname, wxpen) \
    X(wxpencopy, wxpen) \
    X(wxpalette, wxgdiobject) \
    X(wxbrush, wxgdiobject) \
    X(wxbrushfromcolourname, wxbrush) \
    X(wxbrushfromcolorname, wxbrush) \
    X(wxbrushfrombitmap, wxbrush) \
    X(wxbrushcopy, wxbrush) \
    X(wxbitmap, wxgdiobject) \
    X(wxbitmapcopy, wxbitmap) \
    X(wxemptybitmap, wxbitmap) \
    X(wxcursor, wxbitmap) \
    X(zsfuente, wxgdiobject) \
    X(wxdc, wxobject) \
    X(wxmemorydc, wxdc) \
    X(wxwindowdc, wxdc) \
    X(wxclientdc, wxwindowdc) \
    X(wxpaintdc, wxwindowdc) \
    X(wxscreendc, wxdc) \
    X(wxprintdata, wxobject) \
    X(zsimagenbase, wxobject) \
    X(zsnullimagenbase, zsimagenbase) \
    X(wximagefrombitmap, zsimagenbase) \
    X(wxemptyimage, zsimagenbase) \
    X(wximagefromdata, zsimagenbase) \
    X(wximagefromfile, zsimagenbase) \
    X(wximagelist, wxobject) \
    X(wxevthandler, wxobject) \
    X(wxapp, wxevthandler) \
    X(wxwindow, wxevthandler) \
    X(wxpanel, wxwindow) \
    X(wxscrolledwindow, wxpanel) \
    X(wxhtmlwindow, wxscrolledwindow) \
    X(wxdialog, wxwindow) \
    X(wxfindreplacedialog, wxdialog) \
    X(zsdialogocolor, wxdialog) \
    X(zsdialogofichero, wxdialog) \
    X(zsdialogodirectorio, wxdialog) \
    X(wxsinglechoicedialog, wxdialog) \
    X(zsdialogotexto, wxdialog) \
    X(zsdialogofuente, wxdialog) \
    X(wxpagesetupdialog, wxdialog) \
    X(wxprintdialog, wxdialog) \
    X(zsdialogomensaje, wxdialog) \
    X(wxframe, wxwindow) \
    X(wxmdiparentframe, wxframe) \
    X(wxmdichildframe, wxframe) \
    X(wxminiframe, wxframe) \
    X(wxsplitterwindow, wxwindow) \
    X(wxstatusbar, wxwindow) \
    X(wxcontrol, wxwindow) \
    X(wxbutton, wxcontrol) \
    X(wxbitmapbutton, wxbutton) \
    X(wxcalendarctrl, wxcontrol) \
    X(wxcheckbox, wxcontrol) \
    X(wxchoice, wxcontrol) \
    X(wxcombobox, wxchoice) \
    X(wxgauge, wxcontrol) \
    X(wxstaticbox, wxcontrol) \
    X(wxlistbox, wxcontrol) \
    X(wxchecklistbox, wxlistbox) \
    X(wxlistctrl, wxcontrol) \
    X(wxtextctrl, wxcontrol) \
    X(wxtreectrl, wxcontrol) \
    X(wxscrollbar, wxcontrol) \
    X(wxspinbutton, wxcontrol) \
    X(wxspinctrl, wxcontrol) \
    X(wxstatictext, wxcontrol) \
    X(wxstaticbitmap, wxcontrol) \
    X(wxradiobox, wxcontrol) \
    X(wxradiobutton, wxcontrol) \
    X(wxslider, wxcontrol) \
    X(wxtoolbarbase, wxcontrol) \
    X(wxtoolbar, wxtoolbarbase) \
    X(wxnotebook, wxcontrol) \
    X(wxstyledtextctrl, wxcontrol) \
    X(wxsashwindow, wxwindow) \
    X(wxsashlayoutwindow, wxsashwindow) \
    X(wxmenu, wxevthandler) \
    X(wxmenubar, wxevthandler) \
    X(wxfindreplacedata, wxobject) \
    X(wxhtmlfilter, wxobject) \
    X(wxlistitem, wxobject) \
    X(wxfontdata, wxobject) \
    X(wxpagesetupdialogdata, wxobject) \
    X(wxmenuitem, wxobject) \
    X(wxevent, wxobject) \
    X(wxcommandevent, wxevent) \
    X(wxnotifyevent, wxcommandevent) \
    X(wxlistevent, wxnotifyevent) \
    X(wxnotebookevent, wxnotifyevent) \
    X(wxspinevent, wxnotifyevent) \
    X(wxtreeevent, wxnotifyevent) \
    X(wxwizardevent, wxnotifyevent) \
    X(wxsplitterevent, wxnotifyevent) \
    X(wxdialupevent, wxcommandevent) \
    X(wxscrollevent, wxcommandevent) \
    X(wxstyledtextevent, wxcommandevent) \
    X(wxactivateevent, wxevent) \
    X(wxcalendarevent, wxevent) \
    X(wxcalculatelayoutevent, wxevent) \
    X(wxcloseevent, wxevent) \
    X(wxdropfilesevent, wxevent) \
    X(wxeraseevent, wxevent) \
    X(wxfocusevent, wxevent) \
    X(wxkeyevent, wxevent) \
    X(wxidleevent, wxevent) \
    X(wxinitdialogevent, wxevent) \
    X(wxjoystickevent, wxevent) \
    X(wxmenuevent, wxevent) \
    X(wxmouseevent, wxevent) \
    X(wxmoveevent, wxevent) \
    X(wxpaintevent, wxevent) \
    X(wxprocessevent, wxevent) \
    X(wxquerylayoutinfoevent, wxevent) \
    X(wxscrollwinevent, wxevent) \
    X(wxsizeevent, wxevent) \
    X(wxsocketevent, wxevent) \
    X(wxsyscolourchangedevent, wxevent) \
    X(wxupdateuievent, wxevent) \
    X(wxtimerevent, wxobject) \
    X(wxjoystick, wxobject) \
    X(wxsizer, wxobject) \
    X(wxgridsizer, wxsizer) \
    X(wxflexgridsizer, wxgridsizer) \
    X(wxboxsizer, wxsizer) \
    X(wxstaticboxsizer, wxboxsizer) \
    X(wxnotebooksizer, wxsizer) \
    X(wxindividuallayoutconstraint, wxobject) \
    X(wxlayoutconstraints, wxobject) \
    X(zstemporizador, wxobject) \
    X(wxhtmlhelpcontroller, wxobject) \
    X(wxsocketbase, wxobject) \
    X(wxsocketclient, wxsocketbase) \
    X(wxprotocol, wxsocketclient) \
    X(wxftp, wxprotocol) \
    X(wxhttp, wxprotocol) \
    X(wxurl, wxobject) \
    X(wxnode, ninguna) \
    X(wxdataformat, ninguna) \
    X(wxtipprovider, ninguna) \
    X(zspunto, ninguna) \
    X(zsdim, ninguna) \
    X(wxdatetime, ninguna) \
    X(wxdir, ninguna) \
    X(wxstreambase, ninguna) \
    X(wxinputstream, wxstreambase) \
    X(wxoutputstream, wxstreambase)

namespace clase {
// A plain enum inside a namespace: the ids convert to int by themselves and can index an array,
// while names such as `wxicon` or `cuenta` stay out of the global scope and are written
// `clase::wxicon`. Numbering starts at 0 and follows the list, so `zsobjeto` is 0, `zsboton` 1 and
// `wxresourcetable` 17.
enum Id : int {
// Keeps the name and drops the parent, which an id does not need. The trailing comma separates the
// enumerators, and the macro is undefined right after its one use so that it does not leak into
// the files that include this header.
#define TARVO_CLASE_ID(nombre, padre) nombre,
    // Inserting or moving a class renumbers those after it, so an id holds only within one build
    // and code should use the names, not the numbers. A class listed twice does not compile, since
    // its enumerator would be defined twice. `cuenta` comes right after the last class and
    // therefore equals the number of classes; it has to stay directly behind the expansion.
    TARVO_CLASES_SCRIPT(TARVO_CLASE_ID)
#undef TARVO_CLASE_ID
    cuenta,
    // Given explicitly, as it would otherwise continue from `cuenta`. The value lies below every
    // class id, so it can stand for "no parent" without being taken for a class. Its spelling
    // matches the second argument of the root classes in the list, which lets an expansion inside
    // this namespace use that argument directly as an id.
    ninguna = -1,
};
}  // namespace clase

// The symbols of the classes, filled by registrarApiScript (null before it runs).
extern wSymbol *simbolosClases[clase::cuenta];
// Indexes the array directly, so `c` has to be a listed class: `ninguna` (-1) and `cuenta` both
// lie outside it. A result of `padreClase` therefore needs a check against `ninguna` before it is
// passed on.
inline wSymbol *simboloClase(clase::Id c) { return simbolosClases[c]; }

// The class's name ("zspunto") and its parent's id.
const char *nombreClase(clase::Id c);
// Parents stand before their subclasses in the list, so a parent's id is smaller than the class's
// own, and -1 is smaller still. Climbing from parent to parent thus comes to an end: `wxftp`,
// `wxprotocol`, `wxsocketclient`, `wxsocketbase`, `wxobject`, `ninguna`. For the same reason a
// pass in id order meets each parent before its subclasses. A class placed above its parent would
// break both.
clase::Id padreClase(clase::Id c);
