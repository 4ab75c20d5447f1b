#pragma once

// Registers the pages of the System Options window with their factory. The
// core is a static library, so pages cannot register themselves from their
// own files; this is called once by the window (more calls do nothing).
void RegistrarPaginasOpciones();
