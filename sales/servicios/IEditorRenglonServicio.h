#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "lineas/LineaVenta.h"
#include "numeros/Monto.h"

class clsDB;

// The service lines of a sale (the service order lines kept beside the sale
// lines): a sale line of a service item points at its entry by
// IndiceServicio (1-based). Until the service orders are installed nobody
// can add one: a service item is refused with the reason below, so no sale
// ends with a service nobody described.
class IEditorRenglonServicio {
 public:
  virtual ~IEditorRenglonServicio() = default;

  // The one installed makes the service lines of each sale; null: it
  // serves every sale itself (as the unavailable default does).
  virtual std::shared_ptr<IEditorRenglonServicio> NuevaColeccion() { return nullptr; }
  // Service lines can be added at all.
  virtual bool Disponible() const { return false; }
  // Opens the service-line editor preset from the sale line, with the
  // default server; the index of the new service line, 0 when the user
  // cancelled.
  virtual qint32 Agregar(const LineaVenta& /*linea*/, const QString& /*servidorPredeterminado*/) { return 0; }
  // Copies an edited sale line into its service line and opens the editor.
  virtual void Editar(qint32 /*indice*/, const LineaVenta& /*linea*/) {}
  // Drops service line `indice`; the later ones move down by one.
  virtual void Quitar(qint32 /*indice*/) {}
  // The service line records an exchange of items (one operation, whatever
  // the quantity typed).
  virtual bool EsCambioUnidad(qint32 /*indice*/) const { return false; }
  // The text the sale shows under the line's description.
  virtual QString DescripcionRenglonVenta(qint32 /*indice*/) const { return {}; }
  // What the posted sale line keeps of its service line after its own
  // description: the patient in parentheses, then the staff with their
  // roles on a line of their own. Empty when the line names neither.
  virtual QString TextoGuardadoRenglonVenta(qint32 /*indice*/) const { return {}; }
  virtual void Limpiar() {}
  // The patient the sale is for (a clinic's visit billed at the till): the
  // lines that name none are his, in their text and in their order. Empty:
  // none. A new customer forgets him.
  virtual void PacienteVenta(const QString& /*idPaciente*/) {}
  virtual QString PacienteVenta() const { return {}; }
  // The patient the sale is for, as its header keeps him: the sale's
  // patient, else the one every service line that names a patient names;
  // empty for none or several.
  virtual QString PacienteServido() const { return {}; }
  // The staff member who serves the sale (the specialist chosen at the
  // reception): a new service line starts assigned to him when the sale
  // line gives no server of its own. Empty: none.
  virtual void ServidorVenta(const QString& /*idPersonal*/) {}

  // ---- the sale's save: the orders its service lines make
  // Lines of the sale's service collection.
  virtual qint32 Renglones() const { return 0; }
  // The sale's customer, whose orders the service lines make (a new
  // customer drops the patients the lines were for).
  virtual void EstablecerCliente(const QString& /*idCliente*/) {}
  // Before the sale's transaction (it may ask): one order per patient of
  // the lines. False with the reason stops the sale.
  virtual bool PrepararValidacionDesdeVenta(QString& /*razon*/) { return true; }
  // Inside the sale's transaction on db, after its stock: the orders saved
  // with their lines, their supplies issued and their exchanges posted.
  virtual bool ValidarServicios(clsDB& /*db*/, QString& /*razon*/) { return true; }
  // Inside, after ValidarServicios: the order and order line service line
  // `indice` was written to, with its customer and patient; none before.
  virtual InfoCuotaServicio OrdenGuardada(qint32 /*indice*/) const { return {}; }
  // Inside, after the sale's lines: the orders stamped with the sale.
  virtual bool MarcarVentaServiciosSalida(clsDB& /*db*/, qint32 /*idVenta*/, QString& /*razon*/) { return true; }
  // ---- a kept sale: its service lines wait with it for their orders
  // Service line `indice` as the kept sale stores it (everything its order
  // will be made of); empty when there is none.
  virtual QString DatosGuardados(qint32 /*indice*/) const { return {}; }
  // Adds the service line a kept sale stored; its index, 0 when the text
  // is no service line this collection can take back.
  virtual qint32 RecuperarGuardado(const QString& /*datos*/) { return 0; }

  // The sale committed: the lines and orders take what it wrote ...
  virtual void ServiciosConfirmados() {}
  // ... or rolled back: they stay as they were.
  virtual void ServiciosDescartados() {}

  static QString MotivoNoDisponible() {
    return QStringLiteral("No se puede agregar un nuevo servicio a esta ventana");
  }
};
