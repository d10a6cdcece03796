#include "error.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "memory.h"
#include "text.h"

int32_t wErrorCategory = 0;
char *wErrorMessage = nullptr;

namespace {

const char *const kTitles[] = {
    "Error de conversión"_cp,
    "Error de índices"_cp,
    "Error interno",
    "Error de número de argumentos"_cp,
    "Error de ejecución de comando"_cp,
    "Error de sintaxis",
    "Error no existe elemento",
    "Error de fichero",
    "Error de Memoria",
    "Error matemático"_cp,
    "Orden de operación no permitido"_cp,
};

char *lastMessage = nullptr;  // the formatted message of the last error, without position

}  // namespace

const char *wErrorTitle(int32_t category) {
    if (category < 0 || category > 10) return "Error";
    return kTitles[category];
}

void wErrorRaise(int32_t category, const char *format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    wErrorCategory = category;
    wMemFree(lastMessage);
    lastMessage = wCStrDup(buf);
    wMemFree(wErrorMessage);
    wErrorMessage = wCStrAppend(wCStrDup(buf), "\n");
    wError e;
    e.category = category;
    e.message = lastMessage;
    throw e;
}

void wErrorExit() {
    std::fflush(stdout);
    std::string report = std::string("[") + wErrorTitle(wErrorCategory) + "]\n" +
                         (wErrorMessage ? wErrorMessage : "") + "\n";
    wConsoleWrite(stderr, report);
    std::fflush(stderr);
    if (std::FILE *f = std::fopen("wx.err", "wb")) {
        std::string body = std::string(wErrorTitle(wErrorCategory)) + ": " + (wErrorMessage ? wErrorMessage : "");
        std::string u = wCp1252ToUtf8(body);
        std::fwrite(u.data(), 1, u.size(), f);
        std::fclose(f);
    } else {
        wConsoleWrite(stderr, "[File Error]\nUnable to create error log file\n");
    }
    std::_Exit(1);
}
