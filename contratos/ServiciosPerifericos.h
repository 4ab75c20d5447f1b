#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "numeros/Monto.h"

class QWidget;

// The program's cash drawer, customer display and OPOS manager, and the
// printer selection dialog, as the device drivers provide them. Until they
// are installed the tests and dialogs say so, the refreshes do nothing, and
// the OPOS names cannot be read or stored (disponibleOPOS false), so a page
// can show that instead of pretending to keep what is typed.
class ServiciosPerifericos {
 public:
  virtual ~ServiciosPerifericos() = default;

  // clsGaveta: re-read options 27 to 31, then open the drawer that way.
  virtual void DetectarTipoGaveta() {}
  virtual bool AbrirGaveta(bool avisarError, bool aperturaManual);
  // clsVisor: re-read the display options; send the current text; open
  // the display text options window.
  virtual void DetectarVisor() {}
  virtual void Actualizar() {}
  virtual void VentanaOpcionesDisplay(QWidget* propietario);
  // clsVisor.EntradaPOS and VisorIdle: a sale's event on the display (1
  // an item, 2 the operation total, 3 the change, 4 a payment line), and
  // the welcome text between customers (shown by the next Actualizar).
  virtual void EntradaPOS(int /*tipo*/, const QString& /*articulo*/, const Monto& /*monto*/,
                          const Monto& /*total*/, const Monto& /*cantidad*/) {}
  virtual void VisorIdle(bool /*reposo*/) {}

  // clsDispositivosOPOS: device classes 1 to 4; an empty module is the
  // main module.
  virtual bool disponibleOPOS() const { return false; }
  virtual bool DefinidoOPOS(int clase, QString& nombre, int indice, const QString& modulo);
  virtual bool DefinirOPOS(int clase, const QString& nombre, int indice, const QString& modulo);
  virtual void RealizarDignostico(QWidget* propietario);

  // clsDialogosImpresora.ShowPrinter: true and the name when the user chose one.
  virtual bool ShowPrinter(QWidget* propietario, QString& impresora);
};
