#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "FragmentoConsultaReporte.h"

class FiltroItems;
class IInfoFiscalCliente;
class clsDB;
class clsZelReportes;

// The small pieces the report branches share: each composes one fragment
// of a query (with its values bound, never written into the text), reads
// one value or asks the user one question. They keep nothing between
// calls. Column and alias names come from the branches' own code and must
// be plain (qualified) names; anything else is a fault of the caller
// (std::invalid_argument). No question is asked while the database has a
// transaction open, nor in an express run: the answer is then No.
class AyudasConsultasReporte {
 public:
  explicit AyudasConsultasReporte(clsZelReportes& reportes);

  // Sales with at least one cash movement that is not annulled at the
  // register: " AND <campo> IN (SELECT idVenta FROM MovimientoCaja WHERE
  // Anulado = <false> AND idCaja = ?) ", to follow a condition already
  // opened; empty for an empty register. campo is the sale id of the
  // caller's query ("Ventas.idVenta", "MI.idVenta").
  FragmentoConsultaReporte CondicionCajaVentas(const QString& idCaja, const QString& campo) const;
  // The same test as a condition of its own, for a query that joins its
  // conditions itself (ConsultaListadoReporte): "campo IN (...)" with the
  // register bound; empty for an empty register.
  FragmentoConsultaReporte CajaVentas(const QString& idCaja, const QString& campo) const;

  // The item code range the items dialog left in filtro: a from-code other
  // than the first of the list appends the caller's connector and
  // " (<tabla>.idItem >= ?) " to condicion, a to-code other than the last
  // the connector and " (<tabla>.idItem <= ?) "; each sets the connector
  // to "AND". The whole list leaves both unchanged.
  void CondicionRangoItems(const FiltroItems& filtro, FragmentoConsultaReporte& condicion, QString& conector,
                           const QString& tabla) const;
  // The same range as conditions of their own, one per end that restricts:
  // "(<tabla>.idItem >= ?)", "(<tabla>.idItem <= ?)". An end left blank
  // restricts nothing.
  QList<FragmentoConsultaReporte> RangoItems(const FiltroItems& filtro, const QString& tabla) const;

  // The printed number (prefix and number) of the sale's first document of
  // that kind; empty when it has none or the query fails.
  QString NumeroDocumentoVenta(qint64 idVenta, qint32 tipo) const;
  // The same read on the database's reusable statement: empty when the
  // sale has none, nothing when the query fails.
  static std::optional<QString> LeerNumeroDocumentoVenta(clsDB& db, qint64 idVenta, qint32 tipo);

  // True on the detail row with the highest idPagosCuenta_Detalle of its
  // payment, for the payment reports' WHERE over PagosCuenta_Detalle
  // aliased `alias`. The reports find each payment's last row in their
  // own query, so they never rewrite the column Ultimo of every payment.
  static QString CondicionUltimoDetallePago(const QString& alias);

  // "¿Mostrar los seriales faltantes completos?" for a user with right
  // 337; false without asking for any other.
  bool PreguntarSerialesFaltantesCompletos() const;

  // The company's data as constant columns at the head of a select list
  // (cpoDATOSCOMPANIA_NOMBRE ... cpoCOMPANIA_ETIQUETA_RIF), each value the
  // dialect's text literal (a blank one NULL); ends with ", ". Literals,
  // not marks: MariaDB cannot fetch a column that is a bare bound value,
  // and the values are the company's own record, escaped by the dialect.
  QString CamposDatosCompania() const;
  // The label of the tax number in the company's country ("RIF:").
  static QString EtiquetaIdentificacionFiscal(const IInfoFiscalCliente* infoFiscal);

  // When some sale of the condition (on table Ventas) has a tax row with a
  // fiscal printer's rounding on its base or its tax, asks whether to take
  // the rounding into account; true on Yes. False without asking when no
  // sale has one or the query fails.
  bool PreguntarRedondeosImpresoraFiscal(const FragmentoConsultaReporte& condicion) const;

  // A price list that is not virtual, chosen by the user; empty when none
  // was chosen.
  QString SeleccionarListaPrecios() const;

  // The title of a sales document of that kind in the company's country:
  // 0 invoice, 1 delivery note, 2 quote, 4 order, 5 and 7 debit note, 6
  // and 8 credit note, "Nota de Venta" for any other.
  static QString TituloDocumentoVenta(qint32 tipo, const IInfoFiscalCliente* infoFiscal);

  // Every document's lines lie in MovimientoInventario_A and its
  // companions of suffix "_A", whatever the document.
  static bool UbicarTablaRenglones(const QString& tabla, const QString& campoClave, qint64 idDocumento,
                                   QString& tablaMovimientos, QString& sufijo);

 private:
  bool Preguntar(const QString& texto, int estilo, const QString& titulo) const;
  clsZelReportes& reportes_;
};
