// Which program this code is built into. The player core and the object kinds serve two
// programs: the runtime, which plays books (live objects, named events), and the editor,
// whose canvas shows pages to be edited (design objects that can be dragged, selection,
// no event scripts). Where they must behave differently for that reason, the code asks this
// flag, fixed when the library is compiled: the editor's variants of the libraries are
// compiled with TARVO_EDITOR defined (player/CMakeLists.txt, tarvo_toolkit_library).
//
//     if constexpr (kConstruccionEditor) { ...what the editor's canvas does... }
#pragma once

#ifdef TARVO_EDITOR
inline constexpr bool kConstruccionEditor = true;
#else
inline constexpr bool kConstruccionEditor = false;
#endif
