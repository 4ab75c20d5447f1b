#pragma once
#include <QString>

#include "mantenimiento/IProgresoTarea.h"

class QWidget;

// The live log and progress bar of a task window, on the window's own
// controls: the multi-line box "txtProceso", the label "lblProceso", the
// panel "pbBarraProgreso" with the bar "pBar01" and the button "bCerrar".
// Nothing happens until it is bound to a window.
class ControlesProgresoTarea : public IProgresoTarea {
 public:
  void SetForm(QWidget* Ventana);
  // An empty title reads "Progreso de la transacción".
  void Titulo(const QString& Texto);

  void AgregarLog(const QString& Texto, bool NuevaLinea = true) override;
  void LogOK(bool Exito) override;
  void PrenderProgreso(qint32 Inicio, qint32 Fin, bool Apagar = false) override;
  void EstadoProgreso(qint32 Valor, bool Incrementar = true) override;
  void HabilitarSalida(bool Habilitar);

  // Everything logged so far.
  QString TextoLog() const;

 private:
  template <class T>
  T* control(const char* nombre) const;
  void repintar();

  QWidget* ventana_ = nullptr;
};
