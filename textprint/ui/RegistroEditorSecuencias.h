#pragma once

// Lets every emulation definition open the escape-sequence editor. Called
// once when the program starts.
void RegistrarEditorSecuencias();
