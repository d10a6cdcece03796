// The dialog classes (zsdialogocolor ... zsdialogomensaje) and the answers that tests give
// to every modal dialog instead of a user.
#pragma once

// When the environment holds TARVO_RESPUESTAS_DIALOGOS (only tests set it), every modal
// dialog and message box of the process is answered from it instead of being shown: a list
// separated by ";" of answers "code" or "code=value" (5100 OK, 5101 Cancel, 5103 Yes, 5104
// No; the value, in UTF-8, a text dialog's text or a file or folder dialog's path; OK in a
// font dialog chooses its initial font, in a colour dialog keeps its colour). Each dialog writes "dialogo: title |
// text" on standard error; once the list is used up, dialogs are cancelled.
void instalarRespuestasDialogos();
