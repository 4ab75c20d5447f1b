// The payments on account of a fortnight: what staff, customers and
// suppliers settled, with the money that carried it and the advances it
// used up, and the reversal of the payments annulled in the fortnight.
#include <QStringList>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

QString texto(const char* t) { return QString::fromLatin1(t); }

// The part "abbreviation number" of one settled document; a document kind
// that is not fiscal gives its number alone, a missing document nothing.
QString parteDocumento(const clsRecordset& rs, const QString& abreviatura, const QString& numero) {
  return (rs.Texto(abreviatura) + u' ' + rs.Texto(numero)).trimmed();
}

}  // namespace

// Goes through two passes of three classes, and each combination reads its payments once and walks
// up to four batches beside them, all in order of idPagoCuenta. That avoids a query per payment,
// but it holds only while the payments and the batches keep the same order. NumeroAsiento comes in
// as the last entry used and runs on through both passes. When false is returned, entries already
// saved in this run are not taken back here.
bool GeneradorPreAsientos::AgregarCobrosPagosCuenta(qint32& NumeroAsiento) {
  progreso_->ApagarProgreso();
  // Cleared at the start, so that a reason found afterwards belongs to this run.
  motivo_.clear();
  // What sets the three kinds of payment apart. The column serves twice: it filters the payments
  // in SQL and names the field that holds the party's code.
  struct Clase {
    ParteCuenta parte;
    const char* columna;
    const char* tipo;
    qint32 tipoDocumento;
    qint32 direccion;
  };
  static constexpr Clase kClases[] = {
      {ParteCuenta::Personal, "idPersonal", "PGPER", 10, 0},
      {ParteCuenta::Cliente, "idCliente", "PGCXC", 9, 1},
      {ParteCuenta::Proveedor, "idProveedor", "PGCXP", 10, 0},
  };
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Every part that fails says why.
  auto fallo = [this]() {
    progreso_->ApagarProgreso();
    return false;
  };
  // First every payment made in the fortnight, as it was made (annulled
  // since or not), then every payment annulled in it, reversed: an earlier
  // fortnight generated again keeps the payments it had.
  for (const bool reverso : {false, true}) {
    for (const Clase& clase : kClases) {
      const QString columna = texto(clase.columna);
      // The payments of this pass and class, under alias PA.
      QString donde = QStringLiteral("PA.Valido = ") + s.sTrue();
      // A payment made and annulled within the same period is found by both passes and gets two
      // entries, the second one reversed. One annulled in a later period gets only the first here,
      // and its reversal when that later period is generated.
      if (reverso) donde += QStringLiteral(" AND PA.Anulado = ") + s.sTrue();
      // Payments with RebajaCredito set are left out because they are booked as advances inside
      // the entry of the payment they accompany. EXISTS instead of a join keeps a payment with
      // several details as one row.
      donde += QStringLiteral(" AND PA.RebajaCredito = ") + s.sFalse() + QStringLiteral(" AND ") +
               CondicionFechasPeriodo(reverso ? QStringLiteral("PA.FechaAnulacion") : QStringLiteral("PA.Fecha")) +
               QStringLiteral(" AND EXISTS (SELECT 1 FROM PagosCuenta_Detalle PCD INNER JOIN MovimientoCuenta MC ON "
                              "PCD.idMovimientoCuenta = MC.idMovimientoCuenta WHERE PCD.idPagoCuenta = "
                              "PA.idPagoCuenta AND MC.idCompania = ?) AND PA.") +
               columna + QStringLiteral(" IS NOT NULL");
      const QVariantList valores{s.ValorStrg(periodo_.idCompania, false)};
      clsRecordset rs;
      if (!abrirFuente(rs,
                       QStringLiteral("SELECT PA.idPagoCuenta, PA.Monto, PA.idCliente, PA.idProveedor, PA.idPersonal, "
                                      "PA.Fecha, PA.RetencionMonto FROM PagosCuenta PA WHERE ") +
                           donde + QStringLiteral(" ORDER BY PA.idPagoCuenta"),
                       valores, QStringLiteral("los pagos a cuenta del período")))
        return fallo();
      // The cash and the bank movements of all these payments, each read
      // once when the first payment needs it.
      const QString pagos = QStringLiteral(" IN (SELECT PA.idPagoCuenta FROM PagosCuenta PA WHERE ") + donde +
                            QStringLiteral(") ");
      // The rows are cut by M.idCuenta here and by M.idPagoCuenta in the bank batch; in both,
      // Clave is the payment's number. Building a batch runs no query, as aClave opens it at the
      // first payment that asks for it.
      LoteFuente caja{sqlMovimientosCaja(QStringLiteral("M.idCuenta") + pagos, QStringLiteral("M.idCuenta")), valores,
                      QStringLiteral("los movimientos de caja")};
      LoteFuente bancos{
          sqlMovimientosBancos(QStringLiteral("M.idPagoCuenta") + pagos, QStringLiteral("M.idPagoCuenta")), valores,
          QStringLiteral("los movimientos bancarios")};
      // The documents a customer's or a supplier's payment settled, for
      // its description, and the advances it applied.
      LoteFuente saldados{clase.parte == ParteCuenta::Cliente ? sqlDocumentosCobro(pagos) : sqlDocumentosPago(pagos),
                          valores,
                          clase.parte == ParteCuenta::Cliente ? QStringLiteral("los documentos de los cobros")
                                                              : QStringLiteral("los documentos de los pagos")};
      // Takes the pass as well, since the advances must be filtered as annulled in the same pass
      // as their payments.
      LoteFuente descuentos{sqlDescuentosAnticipo(pagos, reverso), valores,
                            QStringLiteral("los anticipos aplicados a los pagos a cuenta")};
      const qint32 filas = rs.RecordCount();
      qint32 posicion = 0;
      for (; !rs.Eof(); rs.MoveNext()) {
        progreso_->NotificarProgreso(true, filas, ++posicion, QString());
        ++NumeroAsiento;
        qint32 NumeroSubAsiento = 1;
        const qint32 idPago = rs.Entero(QStringLiteral("idPagoCuenta"));
        const QString id = QString::number(idPago);
        QString descripcion;
        QString documentos;
        switch (clase.parte) {
          // Staff payments list no documents, so the batch saldados is built for this class but
          // never opened.
          case ParteCuenta::Personal:
            descripcion = QStringLiteral("PAGO A PERSONAL");
            break;
          case ParteCuenta::Cliente:
            // The number of columns must match the query behind the batch: sqlDocumentosCobro
            // gives three pairs of abbreviation and number, sqlDocumentosPago just one.
            if (!DocumentosPagoCuenta(saldados, idPago, 3, documentos)) return fallo();
            descripcion = QStringLiteral("COBRO");
            break;
          case ParteCuenta::Proveedor:
            if (!DocumentosPagoCuenta(saldados, idPago, 1, documentos)) return fallo();
            descripcion = QStringLiteral("PAGO");
            break;
        }
        // The documents settled, when there are any.
        if (!documentos.isEmpty()) descripcion += u' ' + documentos;

        clsPreAsientoDetalle principal(db_);
        const QString codigo = rs.Texto(columna);
        switch (clase.parte) {
          case ParteCuenta::Personal:
            principal.idPersonal = codigo;
            break;
          case ParteCuenta::Cliente:
            principal.idCliente = codigo;
            break;
          case ParteCuenta::Proveedor:
            principal.idProveedor = codigo;
            break;
        }
        principal.DireccionFlujo = clase.direccion;
        principal.TipoFlujo = 1;
        const Monto retencion = rs.MontoCampo(QStringLiteral("RetencionMonto"));
        if (!retencion.esCero()) principal.EstablecerISLRRetenido(retencion);
        typeDocumentoAsiento documento;
        // The document of the entry is the payment itself, under its own number; the documents it
        // settled appear only in the description.
        documento.ConDocumento = true;
        documento.TipoDocumento = clase.tipoDocumento;
        documento.NumeroDocumento = id;
        // The retention is kept apart on the line and taken off the amount: a payment of 1,000.00
        // with 30.00 retained is booked as 970.00, with 30.00 set as the retention.
        const Monto importe = rs.MontoCampo(QStringLiteral("Monto")) - retencion;
        // Dated as the payment in both passes.
        const QDateTime fecha = rs.FechaHora(QStringLiteral("Fecha"));
        principal.Preparar(periodo_, typeTipoHecho{texto(clase.tipo), QStringLiteral("DEF")}, documento, reverso,
                           importe, Monto(), fecha, 1, descripcion, fecha);

        // With nothing left to book, the main line and the money are skipped, but the advances
        // below are still written. Cash or bank rows of a skipped payment do no harm to the next
        // one, because aClave passes over lower keys.
        if (!importe.esCero()) {
          if (!GuardarLineaAsiento(principal, NumeroAsiento)) return false;
          // The money goes the opposite way to the main line: a customer's payment has direction 1
          // on the main line and 0 on the money, the other two classes 0 and 1. esPago also serves
          // as Invertir, so the sign of the movements is turned for staff and suppliers only.
          const bool esPago = clase.parte != ParteCuenta::Cliente;
          const qint32 direccionDinero = esPago ? 1 : 0;
          // Every group of a source sets its own event.
          typeTipoHecho trabajo;
          const qint64 clave = idPago;
          if (!aClave(caja, clave) ||
              !escribirMovimientosCaja(caja.rs, &clave, NumeroAsiento, NumeroSubAsiento, trabajo, esPago, reverso,
                                       QString(), QString(), QString(), direccionDinero, descripcion, esPago))
            return fallo();
          // The last argument, false, keeps the bank writer from opening entries of its own, so
          // NumeroAsiento is unchanged although it goes by reference.
          if (!aClave(bancos, clave) ||
              !escribirMovimientosBancos(bancos.rs, &clave, NumeroAsiento, NumeroSubAsiento, trabajo, esPago,
                                         reverso, QString(), QString(), QString(), direccionDinero, descripcion,
                                         esPago, false))
            return fallo();
        }
        // The advances join the same entry with the payment's date and document. Of the three
        // party codes only the one set for this class is used.
        if (!AgregarDescuentosAnticipo(descuentos, idPago, clase.parte, reverso, fecha, documento, principal.idCliente,
                                       principal.idProveedor, principal.idPersonal, NumeroAsiento, NumeroSubAsiento))
          return fallo();
      }
    }
  }
  progreso_->ApagarProgreso();
  return true;
}

// Clave is the payment that the companion row points to, not the companion's own number. Pagos
// uses the alias PA inside its subquery as well; there it means the payment, and outside it the
// companion. Pagos must end in a blank, because AND follows it directly.
QString GeneradorPreAsientos::sqlDescuentosAnticipo(const QString& Pagos, bool EsReverso) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The companion goes with its payment: annulled with it, never dated on
  // its own.
  QString sql = QStringLiteral("SELECT PA.RebajaCreditoidPagoCuenta AS Clave, PA.idPagoCuenta, PA.Monto FROM "
                               "PagosCuenta PA WHERE PA.RebajaCreditoidPagoCuenta") +
                Pagos + QStringLiteral("AND PA.Valido = ") + s.sTrue();
  // The first pass takes companions whether annulled or not, just as it takes their payments.
  if (EsReverso) sql += QStringLiteral(" AND PA.Anulado = ") + s.sTrue();
  // Only reductions that touch an account movement of origin ADELANTO count as advances. Amounts
  // of zero are dropped here because AgregarDescuentosAnticipo does not test for them.
  sql += QStringLiteral(" AND PA.RebajaCredito = ") + s.sTrue() +
         QStringLiteral(" AND PA.Monto <> 0 AND EXISTS (SELECT 1 FROM PagosCuenta_Detalle PCD INNER JOIN "
                        "MovimientoCuenta MC ON PCD.idMovimientoCuenta = MC.idMovimientoCuenta WHERE "
                        "PCD.idPagoCuenta = PA.idPagoCuenta AND MC.idOrigenMovimientoCuenta = ") +
         s.Strg(QStringLiteral("ADELANTO"), false) +
         QStringLiteral(") ORDER BY PA.RebajaCreditoidPagoCuenta, PA.idPagoCuenta");
  return sql;
}

bool GeneradorPreAsientos::AgregarDescuentosAnticipo(LoteFuente& Lote, qint32 idPagoCuenta, ParteCuenta Parte,
                                                     bool EsReverso, const QDateTime& Fecha,
                                                     const typeDocumentoAsiento& documento, const QString& idCliente,
                                                     const QString& idProveedor, const QString& idPersonal,
                                                     qint32 NumeroAsiento, qint32& NumeroSubAsiento) {
  struct Lado {
    const char* tipo;
    qint32 direccion;
  };
  // The first side repeats the event type and direction that the payment's main line has for the
  // same class; the second is the advance being used up. The two directions must stay opposite.
  struct Anticipo {
    const char* descripcion;
    Lado primero;
    Lado segundo;
  };
  Anticipo a{};
  switch (Parte) {
    case ParteCuenta::Cliente:
      a = {"DESCUENTO DE ANTICIPO DEL CLIENTE", {"PGCXC", 1}, {"ANC", 0}};
      break;
    case ParteCuenta::Proveedor:
      a = {"DESCUENTO DE ANTICIPO AL PROVEEDOR", {"PGCXP", 0}, {"ANP", 1}};
      break;
    case ParteCuenta::Personal:
      a = {"DESCUENTO DE ANTICIPO A PERSONAL", {"PGPER", 0}, {"ANPE", 1}};
      break;
  }
  // The rows of this payment are consumed by the loop below, so a second call for the same payment
  // would find none.
  if (!aClave(Lote, idPagoCuenta)) return false;
  const qint64 clave = idPagoCuenta;
  clsRecordset& rs = Lote.rs;
  for (; enClave(rs, &clave); rs.MoveNext()) {
    const Monto importe = rs.MontoCampo(QStringLiteral("Monto"));
    // Takes the next line number at each call, so the order of the calls sets the order of the
    // lines in the entry.
    auto preparar = [&](clsPreAsientoDetalle& linea, const Lado& lado) {
      switch (Parte) {
        case ParteCuenta::Personal:
          linea.idPersonal = idPersonal;
          break;
        case ParteCuenta::Cliente:
          linea.idCliente = idCliente;
          break;
        case ParteCuenta::Proveedor:
          linea.idProveedor = idProveedor;
          break;
      }
      linea.TipoFlujo = 1;
      linea.DireccionFlujo = lado.direccion;
      linea.Preparar(periodo_, typeTipoHecho{texto(lado.tipo), QStringLiteral("DEF")}, documento, EsReverso, importe,
                     Monto(), Fecha, ++NumeroSubAsiento, texto(a.descripcion), Fecha);
    };
    clsPreAsientoDetalle primera(db_);
    clsPreAsientoDetalle segunda(db_);
    preparar(primera, a.primero);
    preparar(segunda, a.segundo);
    // Both lines are numbered before either is saved, and the second is not tried once the first
    // has failed.
    if (!GuardarLineaAsiento(primera, NumeroAsiento) || !GuardarLineaAsiento(segunda, NumeroAsiento)) return false;
  }
  return true;
}

// One row per detail of the payment, with room for the three documents an account movement can
// refer to. The joins are left joins, so a detail with fewer documents, or none, still comes
// through with nulls.
QString GeneradorPreAsientos::sqlDocumentosCobro(const QString& Pagos) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral(
      "SELECT PCD.idPagoCuenta AS Clave, T1.Abreviatura Ab1, T2.Abreviatura Ab2, T3.Abreviatura Ab3, D1.Numero Nu1, "
      "D2.Numero Nu2, D3.Numero Nu3 FROM PagosCuenta_Detalle PCD INNER JOIN MovimientoCuenta M ON "
      "PCD.idMovimientoCuenta = M.idMovimientoCuenta");
  for (const char* n : {"1", "2", "3"}) {
    const QString d = QStringLiteral("D") + texto(n);
    const QString t = QStringLiteral("T") + texto(n);
    // For 2 this joins Documentos D2 by M.Doc2 and its kind as T2. The test of EsFiscal sits in
    // the join and not in WHERE, so a document of a kind that is not fiscal loses only its
    // abbreviation and keeps its number.
    sql += QStringLiteral(" LEFT JOIN Documentos ") + d + QStringLiteral(" ON ") + d +
           QStringLiteral(".idFactura = M.Doc") + texto(n) + QStringLiteral(" LEFT JOIN TiposDocumentosFiscales ") +
           t + QStringLiteral(" ON ") + t + QStringLiteral(".Codigo = ") + d + QStringLiteral(".Tipo AND ") + t +
           QStringLiteral(".EsFiscal = ") + s.sTrue();
  }
  // Ordered by payment first, as aClave needs, then by detail, so that the description lists the
  // documents in the same order every time. ORDER BY relies on the blank at the end of Pagos.
  return sql + QStringLiteral(" WHERE PCD.idPagoCuenta") + Pagos +
         QStringLiteral("ORDER BY PCD.idPagoCuenta, PCD.idPagosCuenta_Detalle");
}

// CodigoOrigen is compared with a purchase only when the movement's origin is COMPRA; without that
// test, the code of another origin could match an unrelated purchase. As the test is part of the
// left join, movements of other origins stay in the result with an empty document, which
// DocumentosPagoCuenta leaves out.
QString GeneradorPreAsientos::sqlDocumentosPago(const QString& Pagos) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT PCD.idPagoCuenta AS Clave, T1.Abreviatura Ab1, D1.Documento Nu1 FROM "
                        "PagosCuenta_Detalle PCD INNER JOIN MovimientoCuenta M ON PCD.idMovimientoCuenta = "
                        "M.idMovimientoCuenta LEFT JOIN Compras D1 ON D1.idCompra = M.CodigoOrigen AND "
                        "M.idOrigenMovimientoCuenta = ") +
         s.Strg(QStringLiteral("COMPRA"), false) +
         QStringLiteral(" LEFT JOIN TiposDocumentosFiscales T1 ON T1.Codigo = D1.TipoDocumento AND T1.EsFiscal = ") +
         s.sTrue() + QStringLiteral(" WHERE PCD.idPagoCuenta") + Pagos +
         QStringLiteral("ORDER BY PCD.idPagoCuenta, PCD.idPagosCuenta_Detalle");
}

// Joins the documents of one payment with blanks: a detail with "FAC 10" and "NC 3" and another
// with just the number 8 give "FAC 10 NC 3 8". With no documents the text is empty and the result
// still true, which the caller uses to leave the description bare. Payments must be asked for in
// ascending order, and once each, since their rows are consumed.
bool GeneradorPreAsientos::DocumentosPagoCuenta(LoteFuente& Lote, qint32 idPagoCuenta, int Columnas,
                                                QString& Documentos) {
  Documentos.clear();
  if (!aClave(Lote, idPagoCuenta)) return false;
  const qint64 clave = idPagoCuenta;
  QStringList partes;
  for (; enClave(Lote.rs, &clave); Lote.rs.MoveNext())
    for (int n = 1; n <= Columnas; ++n) {
      // The field names follow the aliases of the two queries, Ab1 with Nu1 and so on; renaming
      // one there means changing it here.
      const QString parte =
          parteDocumento(Lote.rs, QStringLiteral("Ab%1").arg(n), QStringLiteral("Nu%1").arg(n));
      if (!parte.isEmpty()) partes << parte;
    }
  Documentos = partes.join(u' ');
  return true;
}
