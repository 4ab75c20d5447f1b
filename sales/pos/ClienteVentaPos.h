#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;
class clsRegistroVenta;
class clsRenglonFactura;

// What the keyboard point of sale does with its customer: the name shown
// beside the code, the withholding and totals of a sale being entered, the
// change of customer of a stored completed sale, the customer's pending
// layaway, and the subscriber lines and pending services of the
// subscriber program that shares the database.
class ClienteVentaPos {
 public:
  explicit ClienteVentaPos(clsDB& db) : db_(db) {}

  // The customer's name; empty when the customer is not found, has none or
  // cannot be read.
  QString NombreCliente(const QString& idCliente);

  // What a new customer code means for the window.
  enum class Efecto {
    Ninguno,
    // The sale is being entered: the withholding and the totals follow.
    RefrescarVenta,
    // A stored sale is shown: its stored customer changes.
    CambiarGuardada,
  };
  static Efecto EfectoCambio(bool agregar, bool campoMostrar, qint32 idVenta);

  // The withholding scheme of the sale's tax engine taken from the
  // customer; false when the lines have no tax engine or it cannot be read.
  bool RefrescarRetencion(clsRenglonFactura& lineas, const QString& idCliente);

  // The shown stored sale gets customer idCliente (see
  // CambioClienteVentaGuardada); on success the document is read again, so
  // it holds the new customer and stamp. False with the reason for the user
  // in motivo (empty when nothing had to change).
  bool CambiarClienteVentaGuardada(clsRegistroVenta& venta, const QString& idCliente, QString& motivo);

  // The customer's pending layaway offered and, when taken, appended to
  // the lines. True when lines were added.
  bool CargarApartado(clsRenglonFactura& lineas, const QString& idCliente);

  // The subscriber data of the customer for a sale being entered: the
  // unsold equipment serials and SIM codes to offer in the article box
  // (with the sheet planilla when 1 or more), then the pending services of
  // the sheet added as lines; with no sheet yet the customer's first one is
  // looked up and planilla receives it. planillaCargada is the sheet whose
  // charge the sale already holds (forgotten while the sale has no lines):
  // a sheet's charge is added once however often the data are refreshed.
  // serviciosAgregados: lines were added.
  QStringList DatosAbonado(clsRenglonFactura& lineas, const QString& idCliente, qint32& planilla,
                           qint32& planillaCargada, bool& serviciosAgregados);

 private:
  clsDB& db_;
};
