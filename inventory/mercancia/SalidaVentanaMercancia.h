#pragma once
#include <QtGlobal>

// What the goods window's exit button ("&Salir", also pressed by Escape)
// does in each state, and what each choice of the point-of-sale hub's exit
// dialog does. The window carries the action out.
class SalidaVentanaMercancia {
 public:
  struct Estado {
    // False when the point-of-sale hub opened the window.
    bool Descargar = true;
    // The button itself was clicked (not Escape).
    bool BotonPulsado = false;
    bool CampoMostrar = false;
    bool Agregar = false;
    bool RenglonCargado = false;
    bool EditandoRenglon = false;
  };

  enum class Accion {
    // Ask the card framework's close confirmation; OK closes.
    ConfirmarCerrar,
    Cerrar,
    // Leave the shown document without a question.
    DejarDocumento,
    // Only the line in the entry strip is dropped; the document stays.
    AbandonarRenglon,
    // "¿Seguro desea abandonar esta operación?"; yes leaves the document.
    PreguntarAbandonar,
    // The hub's exit dialog, with the hold and abandon choices.
    DialogoHub,
    // The hub's choice 1 without a dialog (the document is only shown).
    LimpiarSinPreguntar,
  };
  static Accion Decidir(const Estado& e);

  // Leaving a document: a window for one document closes, any other starts
  // a new one.
  enum class Dejar { Cerrar, NuevoDocumento };
  static Dejar AlDejar(bool registroUnico) { return registroUnico ? Dejar::Cerrar : Dejar::NuevoDocumento; }

  // The hub dialog's choices: 0 validate, 1 abandon and clear, 2 hold, 3
  // close.
  enum class AccionHub { Validar, Pitido, Ocultar, Limpiar, EnEspera, Cerrar, Nada };
  static AccionHub Elegida(qint32 eleccion, bool componiendo, bool registroUnico);

  static constexpr const char* kPreguntaAbandonar = "¿Seguro desea abandonar esta operación?";
};
