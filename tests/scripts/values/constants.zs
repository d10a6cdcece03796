' Builtin constants: one name in any case, the values of the GNU/Linux build, and literals
' written twice share their value; a whole number too large for an integer word keeps its value.
Print TRUE; " "; true; " "; True; " "; FALSE; " "; PI
Print SO; " "; ZS_SOWINDOWS; " "; ZS_SOGNULINUX; " "; DELIMITER_CHAR
Print ZS_PUNTERO_FLECHAESPERA; " "; ZS_PUNTERO_ESPERA; " "; ZS_PUNTERO_FLECHA
Print "[" & ZORVEL_FECHA & "] "; len(ZORVEL_FECHA); " "; gettype(BRANDEL_VERSION)
Print ZS_ACEPTAR; " "; ZS_BSINOCANCELAR; " "; ZS_IINFORMACION; " "; ZS_ABRIRMULTIPLE
Print ZS_PE_SOLIDO; " "; ZS_PE_VERTICAL; " "; ZS_EL_TRANSPARENTE; " "; ZS_FCURSIVA
Print ZS_T_SINTRANSICION; " "; ZS_T_DESPLAZAR_DERECHA; " "; ZS_VT_RAPIDO; " "; ZS_SINCRONICO
Print 2.5 + 2.5; " "; 3; " "; 10000000000 + 0; " "; -7 + 0.25
Print "hola" & "hola"
