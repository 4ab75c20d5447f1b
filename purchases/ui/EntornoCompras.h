#pragma once
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "IImagenesOpciones.h"
#include "IInfoFiscalCliente.h"
#include "caja/SesionCaja.h"
#include "compras/PosteoCompra.h"
#include "numeros/Monto.h"
#include "stock/ui/EntornoCostosImportacion.h"
#include "ui/AccionesMantenimientoCompra.h"

class clsDB;
class QWidget;

// What the purchase window takes from the rest of the program. The running
// program fills it from its services (DeLaAplicacion); tests build their
// own. What is left unset counts as not installed: the window says so when
// the user asks for it.
struct EntornoCompras {
  clsDB* db = nullptr;
  SesionCaja sesion;
  QString inventario = QStringLiteral("DEF");
  bool esVenezuela = false;
  bool retieneIVAAProveedores = false;
  QString tituloPrograma = QStringLiteral("Velmora");
  // A new taxpayer identity of the company's country (null: none).
  std::function<std::unique_ptr<IInfoFiscalCliente>()> identidadFiscal;
  // The user's rights, checked silently.
  std::function<bool(qint32 permiso)> permiso;
  // The user belongs to the administrators' group.
  std::function<bool()> esAdministrador;
  // This workstation's box has an open shift.
  std::function<bool()> cajaAbierta;
  // The cash payment of a purchase (unset: the box's own payment lines).
  decltype(PosteoCompra::Opciones::pagarEfectivo) pagarEfectivo;
  // The picture store bound to the document's picture box.
  std::function<std::unique_ptr<IImagenesOpciones>()> imagenes;
  // The rounding prompt: the printed base, or nothing when cancelled.
  std::function<std::optional<Monto>(QWidget* dueno, const QString& texto, const Monto& inicial)> pedirMonto;
  // "Seleccionar forma de pago": 1 payables, 2 cash, 0 none.
  // The choice between the payables and the register's cash, `propuesta`
  // preselected (PosteoCompra::ModoPago); 0 when cancelled. devolucion: a
  // document whose cash comes into the register (a credit note), offered
  // in those words.
  std::function<qint32(QWidget* dueno, qint32 propuesta, bool devolucion)> elegirFormaPago;
  // The import-cost window's needs.
  EntornoCostosImportacion costosImportacion;
  // Cards and windows of other parts: the supplier card (1) on a code, the
  // supplier's payables (34), the withholding vouchers (75), the payment of
  // a payable, the bulk conversion of goods receipts.
  std::function<void(QWidget* dueno, const QString& proveedor)> abrirProveedor;
  // A supplier code that is not registered: the supplier card opens to
  // add it; the code saved there, or empty when none was.
  std::function<QString(QWidget* dueno, const QString& codigo)> crearProveedor;
  std::function<void(QWidget* dueno, const QString& proveedor)> abrirCuentasProveedor;
  std::function<void(QWidget* dueno)> abrirComprobantesRetencion;
  std::function<void(QWidget* dueno, qint32 idMovimientoCuenta, const QString& proveedor)> pagarProveedor;
  std::function<void(QWidget* dueno)> abrirConversionEntradas;
  // Adjusts what the maintenance commands (review, correction, removal,
  // classification) use; unset: the program's.
  std::function<void(AccionesMantenimientoCompra::Entorno&)> mantenimiento;

  static EntornoCompras DeLaAplicacion();
  // The supplier card opened blank with the code proposed, closing once the
  // supplier is saved; the saved supplier's code.
  static QString ProveedorNuevoEnFicha(QWidget* dueno, const QString& codigo);
};
