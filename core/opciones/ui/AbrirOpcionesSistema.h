#pragma once

class QWidget;
struct ContextoOpciones;

// The main program's command that opens the System Options window
// (Core.AbrirOpcionesSistema): refuses with string 10006 without the right,
// otherwise shows the window modally over the caller, made translucent
// meanwhile. True when the window was shown.
bool AbrirOpcionesSistema(QWidget* llamador, const ContextoOpciones& contexto);
