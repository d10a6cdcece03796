' The case runs the script carpeta/canción.zs (see script_folder.files and .args): its
' folder becomes the working folder, and names with accents reach the system as UTF-8.
