#pragma once
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <array>
#include <optional>

#include "impresora/DocumentoAfectadoFiscal.h"
#include "impresora/VentaFiscal.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class clsRecordset;

// Reads a stored sale as its fiscal document prints it: the header, the
// customer and branch address, the lines, the VAT withheld per tax class
// and the payments. Every value is bound; runs on the caller's thread,
// before any printer exchange.
class LectorVentaFiscal {
 public:
  explicit LectorVentaFiscal(clsDB& db) : db_(db) {}

  // Nothing when the sale does not exist or a query fails (*error says).
  std::optional<VentaFiscal> Leer(qint32 idVenta, QString* error = nullptr);
  // The current rate of tax classes 0, 1 and 2 (the last active row of
  // each class); 0 for a class without one.
  std::array<TasaImpuesto, 3> TasasActuales();

  // Accented and special Latin letters replaced by their plain letter, then
  // the whole text in upper case; the text is changed in place too.
  static QString NormalizarTexto(QString& texto);
  // The customer's name, tax id and address (none for "DEF") and the
  // branch's address parts, normalised, into v.
  bool LeerClienteSede(const QString& idCliente, const QString& idSede, VentaFiscal& v, QString* error = nullptr);
  // The sale's cash movements by payment form, both the cash applied and
  // the cash tendered, plus the sale's VAT withheld in the other forms.
  // t.HayPagos tells whether there were movement rows. False when a query
  // failed.
  bool TotalesFormasDePago(qint32 idVenta, TotalesPagoFiscal& t, QString* error = nullptr);
  // The text printed under a serial: its stored captions and values and,
  // for a line with a category, the category's description on a line of
  // its own. Empty when there is nothing to print.
  QString TextoSerial(const QString& serial, const QString& categoria);
  QString DescripcionCategoriaRenglon(const QString& categoria);
  // The service charge of a restaurant bill keeps the money's four
  // decimals (4.045 on 40.45), which no printer takes: its one line is
  // given the price it adds to the consumption in cents, as the sale's
  // stored subtotal rounds the two together (4.05), so that no printer cuts
  // or rounds it on its own and the document adds up to the sale.
  static void ServicioEnCentimos(VentaFiscal& v);
  // Every line's TextosSeriales, index for index with its Seriales.
  void LlenarTextosSeriales(VentaFiscal& v);
  // The invoice of the sale the sale idVenta returns, the latest by date
  // when it has several; the reset values when there is none. False (with
  // *error) when the invoice's number is not a plain number the printer
  // can print, or the query failed: the document must not be printed.
  bool CargarDocumentoAfectado(qint32 idVenta, DocumentoAfectadoFiscal& d, QString* error = nullptr);

 private:
  bool Abrir(clsRecordset& rs, const QString& sql, const QVariantList& valores);
  bool LeerEncabezado(qint32 idVenta, VentaFiscal& v, QString* error);
  bool LeerCliente(VentaFiscal& v, QString* error) {
    return LeerClienteSede(v.Encabezado.idCliente, v.Encabezado.idSede, v, error);
  }
  bool LeerRenglones(qint32 idVenta, VentaFiscal& v, QString* error);
  bool LeerRetenciones(qint32 idVenta, VentaFiscal& v, Monto& retenido, QString* error);
  bool LeerPagos(qint32 idVenta, const Monto& retenido, TotalesPagoFiscal& t, QString* error);

  clsDB& db_;
  // The serials' stored data is not in this database: asked once.
  bool sinInfoSeriales_ = false;
};
