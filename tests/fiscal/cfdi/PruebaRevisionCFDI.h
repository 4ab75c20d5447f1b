/*
 * Prepares the data for tests of the invoice review: a security service with adjustable answers, a
 * plain description of one invoice, and a fixture that turns descriptions into rows. cfdi() writes
 * the sale, then its document, then the attached record, because each later row carries the key of
 * the one before. It returns the document's key, by which a test refers to the invoice afterwards.
 * timbrado() fills in the description for the common stamped case.
 */
#pragma once
// A database with electronic invoices of the current company and branch
// (DEF / DEF) and of others, and a security service that grants what the
// test says, for the review's tests on each engine.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <set>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsRecordset.h"
#include "numeros/Monto.h"

class SeguridadRevisionCFDI : public ServiciosSeguridad {
 public:
  // Being a member of the fixture, the service is lent before SetUp() runs and withdrawn when the
  // fixture is destroyed.
  SeguridadRevisionCFDI() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadRevisionCFDI() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    // Noted before the answer is worked out, so refused permissions appear in the list too. The
    // other arguments play no part in the answer.
    preguntados.push_back(permiso);
    return concedidos.count(permiso) > 0;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  std::set<qint32> concedidos;
  std::vector<qint32> preguntados;
  QDateTime ahora = QDateTime(QDate(2014, 3, 20), QTime(16, 45));
};

// One invoice as the test writes it.
struct CFDIDePrueba {
  QString cliente = QStringLiteral("C1");
  QDateTime fecha = QDateTime(QDate(2014, 3, 5), QTime(10, 0));
  QString total = QStringLiteral("1160.5");
  QString folio;  // empty: not stamped
  bool enviado = false;
  bool cancelado = false;
  QVariant rfcReceptor;  // null: the invoice kept none
  QByteArray xml = "<cfdi:Comprobante/>";
  QString compania = QStringLiteral("DEF");
  QString sede = QStringLiteral("DEF");
  QString tipo = QStringLiteral("CFDIV32");
};

class PruebaRevisionCFDI : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp() returns from that function alone; without this
    // check the inserts would run on a database that was never prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    // Granted from the start, so a test of a refusal has to take it out of the set.
    seguridad.concedidos = {26182};
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('C1', 'Comercial Uno', 'CUN010101AB1')");
    // The doubled quote stores the id as O'B, a client that breaks any SQL built by pasting the id
    // between quotes.
    sql("INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('O''B', 'Obregón', 'OBR020202CD2')");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'OTRA', 'DEF')");
  }
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // Reads back the key just generated in a way that suits every engine. It relies on keys that
  // grow and on nobody else inserting in between.
  qint32 ultimo(const char* tabla, const char* campo) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(campo),
                                                                             QLatin1String(tabla))));
    return rs.Eof() ? 0 : rs.Valor(0).toInt();
  }
  // The invoice's document number.
  qint32 cfdi(const CFDIDePrueba& c) {
    // The parsed total is dereferenced unchecked, so it must be a number in the invariant form,
    // such as 1160.5.
    EXPECT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, GranTotal) "
                       "VALUES (?, 'DEF', ?, ?, ?)"),
        nullptr, {c.cliente, c.compania, c.sede, QVariant::fromValue(*Monto::leerInvariante(c.total))}));
    const qint32 venta = ultimo("Ventas", "idVenta");
    // The sale's key doubles as the document number, which keeps numbers distinct between invoices
    // without a counter.
    EXPECT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (?, 0, ?, ?)"), nullptr,
        {venta, venta, c.fecha}));
    const qint32 factura = ultimo("Documentos", "idFactura");
    const bool timbrado = !c.folio.isEmpty();
    // Missing values are bound as nulls that still carry their column's type. With the default
    // date, a stamped invoice is stamped on 5 March 2014 at 10:01, and one marked as sent was sent
    // on 6 March at 10:00.
    EXPECT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario, IdentificadorFiscal, "
                       "FechaTimbrado, Enviado, EnviadoFecha, CanceladoConExito, RFCReceptor) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        nullptr,
        {factura, c.tipo, c.xml, timbrado ? QVariant(c.folio) : QVariant(QMetaType(QMetaType::QString)),
         timbrado ? QVariant(c.fecha.addSecs(60)) : QVariant(QMetaType(QMetaType::QDateTime)), c.enviado,
         c.enviado ? QVariant(c.fecha.addDays(1)) : QVariant(QMetaType(QMetaType::QDateTime)), c.cancelado,
         c.rfcReceptor.isNull() ? QVariant(QMetaType(QMetaType::QString)) : c.rfcReceptor}))
        << db_.UltimoError().text().toStdString();
    return factura;
  }
  static CFDIDePrueba timbrado(const char* folio, bool enviado = false, bool cancelado = false) {
    CFDIDePrueba c;
    c.folio = QString::fromLatin1(folio);
    c.enviado = enviado;
    c.cancelado = cancelado;
    return c;
  }
  SeguridadRevisionCFDI seguridad;
  // A failing statement tells nobody on screen.
  MensajesGuionados mensajes;
};
