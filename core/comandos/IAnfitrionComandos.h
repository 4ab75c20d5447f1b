#pragma once
#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;

// What the dispatcher needs of the main window that hosts it: the owner of
// the windows it opens and the window's own operations (session, company,
// point-of-sale hub, options).
class IAnfitrionComandos {
 public:
  virtual ~IAnfitrionComandos();

  // Owner of the modal windows the commands open; the same window as the
  // owner the record-card framework is given.
  virtual QWidget* VentanaDueno() = 0;
  virtual QObject* PadreFichas() = 0;

  virtual void Mostrar_PuntoDeVenta() = 0;
  // Report rows: the main window runs report `tipo` in preview.
  virtual void Reporte(qint32 tipo, const QString& titulo) = 0;
  // Core.AbrirOpcionesSistema with the main window.
  virtual void AbrirOpcionesSistema() = 0;

  // Unloads the main window (the program ends).
  virtual void CerrarFormularioPrincipal() = 0;
  // Logs out and in again.
  virtual void ReiniciarSesion() = 0;
  // Company change: hidden as for a logout, then rebuilt for the new
  // company and shown again.
  virtual void OcultarVentana() = 0;
  virtual void RecargarVentana() = 0;
  virtual void MostrarVentana() = 0;

  // The application object's flags for the Control-key latch; both always
  // false in this program.
  virtual bool TMFHabilitado() const { return false; }
  virtual bool TMFActivo() const { return false; }
  virtual void Pitido() {}
};
