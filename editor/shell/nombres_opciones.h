// The names under which the script editor keeps its settings in the configuration store:
// the application name, the group and the 37 keys, in this order. One table for every
// reader and writer of those settings (on this platform the store is the toolkit's file
// configuration "~/.EditorQx").
//
//     wxFileConfig config(aWx(NOMBRE_APLICACION_OPCIONES), ...);
//     config.Read(aWx(std::string(GRUPO_OPCIONES_EDITOR) + "/" + CLAVES_OPCIONES[CLAVE_XPOS]), ...);
#pragma once

inline constexpr const char *NOMBRE_APLICACION_OPCIONES = "EditorQx";
inline constexpr const char *GRUPO_OPCIONES_EDITOR = "Editorqxoptions";

enum ClaveOpcion : int {
    CLAVE_OPC_AUTOCOMPLETAR,
    CLAVE_OPC_NUM_DE_LINEA,
    CLAVE_XPOS,
    CLAVE_YPOS,
    CLAVE_ANCHO,
    CLAVE_ALTURA,
    CLAVE_ROJO_LINEA_CURSOR,
    CLAVE_VERDE_LINEA_CURSOR,
    CLAVE_AZUL_LINEA_CURSOR,
    CLAVE_ROJO_COMENT,
    CLAVE_VERDE_COMENT,
    CLAVE_AZUL_COMENT,
    CLAVE_ROJO_CAD,
    CLAVE_VERDE_CAD,
    CLAVE_AZUL_CAD,
    CLAVE_ROJO_NUM,
    CLAVE_VERDE_NUM,
    CLAVE_AZUL_NUM,
    CLAVE_ROJO_PALRES,
    CLAVE_VERDE_PALRES,
    CLAVE_AZUL_PALRES,
    CLAVE_ROJO_MET,
    CLAVE_VERDE_MET,
    CLAVE_AZUL_MET,
    CLAVE_ROJO_CONST,
    CLAVE_VERDE_CONST,
    CLAVE_AZUL_CONST,
    CLAVE_ROJO_CLASS,
    CLAVE_VERDE_CLASS,
    CLAVE_AZUL_CLASS,
    CLAVE_ROJO_OPE,
    CLAVE_VERDE_OPE,
    CLAVE_AZUL_OPE,
    CLAVE_REG_FONT_TYPE,
    CLAVE_REG_FONT_SIZE,
    CLAVE_REG_DIR_RUNTIME,
    CLAVE_REG_VER_PANEL_EVENT,
    NUM_CLAVES_OPCIONES,
};

inline constexpr const char *CLAVES_OPCIONES[NUM_CLAVES_OPCIONES] = {
    "OpcAutocompletar", "OpcNumDeLinea",   "xpos",           "ypos",          "ancho",
    "altura",           "Rojolineacursor", "Verdelineacursor", "Azullineacursor", "Rojocoment",
    "Verdecoment",      "Azulcoment",      "Rojocad",        "Verdecad",      "Azulcad",
    "Rojonum",          "Verdenum",        "Azulnum",        "Rojopalres",    "Verdepalres",
    "Azulpalres",       "Rojomet",         "Verdemet",       "Azulmet",       "Rojoconst",
    "Verdeconst",       "Azulconst",       "Rojoclass",      "Verdeclass",    "Azulclass",
    "Rojoope",          "Verdeope",        "Azulope",        "Regfonttype",   "Regfontsize",
    "Regdirruntime",    "Regverpanelevent",
};
