#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

#include "dialogos/RangoProgreso.h"

// Drives a progress window that follows the naming convention of its
// controls: the running log "txtProceso" (a multi-line text box), the title
// "lblProceso", the bar "pBar01" inside its panel "pbBarraProgreso", and the
// exit button "bCerrar", enabled when the work is over. The window binds it
// when it loads; the task then logs its steps, turns the bar on and moves
// it, and saves a copy of the log to a file at the end.
//
// Until a window is bound every member but GuardarLog does nothing. With a
// window bound, a missing log, bar or panel raises ErrorVB 438 to the
// caller; a missing title or exit button is ignored.
class clsControlesFormProgreso {
 public:
  static constexpr int kCadenaOK = 36831;
  static constexpr int kCadenaError = 36832;
  static constexpr const char* kTituloPredeterminado = "Progreso de la transacción";

  void SetForm(QWidget* Frm);
  bool Enlazado() const { return enlazado_; }

  // A new line holds the text followed by "..." (no line break before the
  // first one).
  void AgregarLog(const QString& Texto, bool NuevaLinea = true);
  // Closes the current line with " ...OK" or " ...ERROR".
  void LogOK(bool TodoBien);
  // Turns the bar on over Inicio to A (A comes back as the range's real
  // end), or off.
  void PrenderProgreso(qint32 Inicio, qint32& A, bool APagar = false);
  // Sets the progress, or advances it; the bar shows it within its range.
  void EstadoProgreso(qint32 Valor, bool Incrementar = true);
  // An empty title reads "Progreso de la transacción".
  void Titulo(const QString& Texto);
  bool HabilitarSalida() const { return salida_; }
  void HabilitarSalida(bool Habilitar);

  // Saves the log in the common data folder's "Logs" folder, named after
  // the server's date and time and the title; true when the file was
  // written. Raises ErrorVB 91 without a window.
  bool GuardarLog(const QString& Titulo);

  const RangoProgreso& Rango() const { return rango_; }

 private:
  template <class T>
  T* control(const char* nombre, bool obligatorio) const;
  void repintar();

  QPointer<QWidget> ventana_;
  bool enlazado_ = false;
  bool salida_ = false;
  RangoProgreso rango_;
};
