// The documents issued for a sale as the posting writes them inside its
// transaction: the number and control number taken from the series, numbers
// given by a fiscal printer, reprints, what a failure at each step leaves,
// and two stations issuing at once, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <atomic>
#include <vector>

#include "EstacionMatable.h"
#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "documentos/RegistroDocumentoFiscalVenta.h"
#include "documentos/RegistroDocumentoAsignadoVenta.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "numeracion/AsignacionCorrelativoFiscal.h"
#include "numeracion/IRegistroDocumentoAsignado.h"

namespace {

// The business event log, noting whether an entry was written while a
// transaction was still open (where a rollback would take it back), and a
// clock that reads no database; stations on other threads share both.
class BitacoraGrabada : public ServiciosSeguridad {
 public:
  // Taken by RegistrarEvento around each push, because stations on other threads log into the same
  // vector. Tests read entradas without it, so they must do so only once no station is running.
  std::mutex cerrojo;
  struct Entrada {
    qint32 tipo;
    QString corto;
    QString texto;
    // Worked out when the entry arrives: the connection's transaction level is above 0. A null
    // connection counts as outside a transaction.
    bool enTransaccion;
  };
  std::vector<Entrada> entradas;
  // Keeps four of the arguments and reports success every time, so the code under test never meets
  // a failing log here.
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& texto, qint32, const QString&, qint32,
                       clsDB* db, const QString&) override {
    std::lock_guard<std::mutex> l(cerrojo);
    entradas.push_back({tipo, corto, texto, db != nullptr && db->NivelTransaccion() > 0});
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime::currentDateTime(); }
};

// The common ground for each test: a schema on the engine under test, one sale to issue for, and
// the log above lent as the security service. The helpers read the tables through the fixture's
// own connection, so they see what was committed and not what the code under test says it did.
class RegistroDocumentosPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base may skip the engine or fail to build its schema. Going on would insert a sale
    // without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&bitacora_);
    idVenta_ = nuevaVenta();
  }
  void TearDown() override {
    // The log is a member of the fixture and dies with it. It is withdrawn first so that the
    // registry is not left holding the address of a destroyed object. gtest runs TearDown after a
    // skipped SetUp too, so this can be reached with nothing lent.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  // An ASSERT in a helper leaves the helper only. A statement that fails marks the test as failed,
  // but the calling test goes on to its next line.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // First column of the first row. A statement that fails and one that finds no row are both test
  // failures and give an invalid QVariant, which toInt() turns into 0. Use it only where a row
  // must exist; COUNT and MAX always give one.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
  qint32 cuenta(const QString& tabla) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt(); }
  // The number the series will give next, not the last one given: 1 on an unused series, 3 after
  // invoices 1 and 2. It looks only at series DEF, so a test with other series needs its own
  // query.
  qint32 siguiente(int tipo) {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = %1 AND idCompania = 'DEF' "
                                "AND idSedeCompania = 'DEF' AND Serie = 'DEF'")
                     .arg(tipo))
        .toInt();
  }
  // The new sale's id is read back as the highest one, which holds only while no other connection
  // is inserting sales. The check is an EXPECT because gtest allows ASSERT only in functions that
  // return void.
  qint32 nuevaVenta() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, "
                                      "GranTotal) VALUES ('DEF', 'DEF', 'DEF', 'DEF', 116)")))
        << q.lastError().text().toStdString();
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  // The smallest request that can be prepared: sale, kind, company and branch. It reads idVenta_
  // at the moment of the call, so a test moves on to another sale by assigning that member first.
  // Being const, it can be called from two station threads at once.
  SolicitudDocumentoVenta solicitud(qint32 tipo) const {
    SolicitudDocumentoVenta s;
    s.idVenta = idVenta_;
    s.Tipo = tipo;
    s.idCompania = QStringLiteral("DEF");
    s.idSedeCompania = QStringLiteral("DEF");
    return s;
  }
  // As the posting does it: prepared before, registered inside its own
  // transaction, committed or rolled back, the failure logged after.
  static bool emitir(clsDB& d, SolicitudDocumentoVenta s, DocumentoVentaRegistrado& r, QString* motivo = nullptr) {
    // The request arrives by value, so the caller's copy is unchanged and can be issued again, as
    // the reprint test does with its own.
    RegistroDocumentosVenta reg(d);
    QString m;
    // The order matters: a request refused by Preparar never opens a transaction, so there is
    // nothing to roll back and no failure is logged by this helper.
    bool ok = reg.Preparar(s, m) && d.vBeginTrans();
    if (ok) {
      // A commit that fails is handled like a failed registration: rolled back, logged and
      // reported as false.
      ok = reg.Registrar(s, r, m) && d.vCommitTrans(false);
      if (!ok) {
        // The rollback has to come before AnotarFallo. The other way round, the log entry would be
        // written inside the transaction and be undone with it.
        d.vRollBackTrans();
        reg.AnotarFallo(s.idVenta, m);
      }
    }
    if (motivo) *motivo = m;
    return ok;
  }
  // The same steps on the fixture's connection. Tests with several stations call the static one,
  // giving each thread its own connection.
  bool emitir(const SolicitudDocumentoVenta& s, DocumentoVentaRegistrado& r, QString* motivo = nullptr) {
    return emitir(db_, s, r, motivo);
  }
  // The chosen columns of one document joined with '|', in the order asked for, so a whole row is
  // compared as one string. NULL is written out as a word, which keeps it apart from an empty
  // text: a delivery note's control columns read "0|NULL". A document that is not found fails the
  // test and gives an empty string.
  QString fila(qint32 idFactura, const char* columnas) {
    QSqlQuery q(db());
    const QString s = QStringLiteral("SELECT %1 FROM Documentos WHERE idFactura = %2")
                          .arg(QLatin1String(columnas))
                          .arg(idFactura);
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    QStringList partes;
    for (int k = 0; k < q.record().count(); ++k)
      partes << (q.value(k).isNull() ? QStringLiteral("NULL") : q.value(k).toString());
    return partes.join(u'|');
  }

  BitacoraGrabada bitacora_;
  // The sale that solicitud() puts in its requests; 0 until SetUp has inserted it.
  qint32 idVenta_ = 0;
};

// Follows two invoices and a delivery note through their series. Both invoices are for the same
// sale: without Reimprimir, a further request issues a further document.
TEST_P(RegistroDocumentosPrueba, UnaFacturaQuedaConSuNumeroSuControlYSuPeriodo) {
  SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
  // A fixed moment in mid-month and mid-afternoon, so that the two dates derived from it differ
  // from it and from each other: the book period becomes 1 March at midnight and the day 17 March
  // at midnight.
  s.Fecha = QDateTime(QDate(2026, 3, 17), QTime(15, 20, 5));
  s.PieDocumento = QStringLiteral("GRACIAS");
  // The last closing made, not the one the invoice belongs to: the row stores the next, 41 + 1 =
  // 42. A value of -1 stands for no closing and is stored as NULL.
  s.UltimoZ = 41;
  DocumentoVentaRegistrado a, b;
  QString motivo;
  ASSERT_TRUE(emitir(s, a, &motivo)) << motivo.toStdString();
  EXPECT_EQ(a.Numero, 1);
  EXPECT_TRUE(a.TieneControl);
  EXPECT_EQ(a.NumeroControl, 1);
  EXPECT_EQ(fila(a.idFactura, "idVenta, Tipo, Numero, Serie, idCompania, idSedeCompania, NumeroImpresiones, "
                              "NaturalezaTransaccionS, PieDocumento, Reimpreso, Z, TieneControl, NumeroControl, "
                              "NumeroFiscalDia, SerialImpresoraFiscal, ResolucionActiva"),
            QStringLiteral("%1|0|1|DEF|DEF|DEF|1|01-Reg.|GRACIAS|0|42|1|1|NULL|NULL|0").arg(idVenta_));
  // Dates are compared as QDateTime and not through fila(), since the text of a date depends on
  // how each driver returns the column.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Fecha, PeriodoLibro, Dia FROM Documentos WHERE idFactura = %1")
                         .arg(a.idFactura)) &&
              q.next());
  EXPECT_EQ(q.value(0).toDateTime(), s.Fecha);
  EXPECT_EQ(q.value(1).toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
  EXPECT_EQ(q.value(2).toDateTime(), QDateTime(QDate(2026, 3, 17), QTime(0, 0)));

  // The next invoice of the series, without a closing: Z stays empty.
  s.UltimoZ = -1;
  ASSERT_TRUE(emitir(s, b, &motivo)) << motivo.toStdString();
  EXPECT_EQ(b.Numero, 2);
  EXPECT_EQ(b.NumeroControl, 2);
  EXPECT_EQ(fila(b.idFactura, "Z"), QStringLiteral("NULL"));
  // Invoices 1 and 2 were taken, so the series stands at 3.
  EXPECT_EQ(siguiente(0), 3);

  // A delivery note carries no control number.
  DocumentoVentaRegistrado nota;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::NotaEntrega), nota, &motivo)) << motivo.toStdString();
  // The note starts at 1 although two invoices exist, because each kind has its own sequence.
  EXPECT_EQ(nota.Numero, 1);
  EXPECT_EQ(fila(nota.idFactura, "TieneControl, NumeroControl"), QStringLiteral("0|NULL"));
  EXPECT_TRUE(bitacora_.entradas.empty());
}

// The cases run on one series without a reset, so their order counts. The first stores 500 and
// leaves the series at 1; the second stores 501 and moves it to 501 + 1 = 502; the third stores
// 502 without moving it, so it still stands at 502.
TEST_P(RegistroDocumentosPrueba, UnNumeroDadoPorLaImpresoraFiscal) {
  struct Caso {
    const char* nombre;
    bool avanzarSerie;
    // Zero means that the caller gives no control number. The row then has TieneControl 0, and
    // neither a number nor a prefix.
    qint32 control;
    qint32 siguienteDespues;
    const char* esperado;  // Numero|PrefijoNumero|Serie|NumeroFiscalDia|Serial|TieneControl|NumeroControl|Prefijo
  };
  const Caso casos[] = {
      {"series untouched", false, 0, 1, "500|NULL|DEF|7|Z1A|0|NULL|NULL"},
      {"series moved past it", true, 0, 502, "501|NULL|DEF|7|Z1A|0|NULL|NULL"},
      {"caller's control number", false, 88, 502, "502|NULL|DEF|7|Z1A|1|88|CC-"},
  };
  qint32 numero = 500;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    // A new number for each case, since one already issued would be refused as a duplicate.
    s.NumeroFiscal = numero++;
    s.NumeroFiscalDia = 7;
    s.SerialImpresoraFiscal = QStringLiteral("Z1A");
    s.AvanzarSerie = c.avanzarSerie;
    s.NumeroControl = c.control;
    // Given in all three cases on purpose: it must reach the row only when there is a control
    // number to go with it.
    s.PrefijoNumeroControl = QStringLiteral("CC-");
    DocumentoVentaRegistrado r;
    QString motivo;
    ASSERT_TRUE(emitir(s, r, &motivo)) << motivo.toStdString();
    EXPECT_EQ(fila(r.idFactura, "Numero, PrefijoNumero, Serie, NumeroFiscalDia, SerialImpresoraFiscal, "
                                "TieneControl, NumeroControl, PrefijoNumeroControl"),
              QLatin1String(c.esperado));
    EXPECT_EQ(siguiente(0), c.siguienteDespues);
  }
  // A number from the printer never takes one of the company's control
  // numbers.
  EXPECT_EQ(valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 11")).toInt(), 1);
}

// A reprint is found by sale and kind, and only when exactly one document matches. It then updates
// that row and inserts none: the print count goes from 1 to 2 and the footer is replaced, while
// number and series stay as they were.
TEST_P(RegistroDocumentosPrueba, LaReimpresionCuentaSoloCuandoHayUnDocumentoDelTipo) {
  DocumentoVentaRegistrado primero;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::NotaEntrega), primero));

  SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::NotaEntrega);
  s.Reimprimir = true;
  s.PieDocumento = QStringLiteral("COPIA");
  DocumentoVentaRegistrado r;
  QString motivo;
  ASSERT_TRUE(emitir(s, r, &motivo)) << motivo.toStdString();
  EXPECT_TRUE(r.Reimpresion);
  EXPECT_EQ(r.idFactura, primero.idFactura);
  EXPECT_EQ(r.Numero, primero.Numero);
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 1);
  EXPECT_EQ(fila(r.idFactura, "NumeroImpresiones, PieDocumento, Reimpreso"), QStringLiteral("2|COPIA|0"));
  // Two checks because fila() gives an empty string when the read fails and the word NULL when the
  // column has no value. Only a real date passes both.
  EXPECT_FALSE(fila(r.idFactura, "FechaUltimaReImpresion").isEmpty());
  EXPECT_NE(fila(r.idFactura, "FechaUltimaReImpresion"), QStringLiteral("NULL"));
  EXPECT_EQ(siguiente(1), 2) << "a reprint took a number";

  // Without a reprint asked, one more document of the kind; with two of
  // them, which one to reprint is unknown: a third is issued.
  DocumentoVentaRegistrado segundo, tercero;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::NotaEntrega), segundo));
  EXPECT_EQ(segundo.Numero, 2);
  // The same request as before, still asking for a reprint. With notes 1 and 2 both present it is
  // treated as a new issue and takes number 3.
  ASSERT_TRUE(emitir(s, tercero));
  EXPECT_FALSE(tercero.Reimpresion);
  EXPECT_EQ(tercero.Numero, 3);
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 3);
}

// Breaks the issue at three depths: before a number is taken, when the row is inserted, and when
// the attachment is written after it. Each time the rollback has to restore the series, the
// control sequence and the documents, and one log entry must survive.
TEST_P(RegistroDocumentosPrueba, UnFalloEnCadaPasoNoDejaNadaYQuedaEnLaBitacora) {
  // A document already holding printer number 900, and an attachment row
  // that stays: what each failing issue must leave as it found.
  SolicitudDocumentoVenta dado = solicitud(SolicitudDocumentoVenta::Factura);
  // Without AvanzarSerie this leaves the series alone, and a printer number takes no control
  // number. The counts expected below therefore start from one document and a control sequence at
  // 1.
  dado.NumeroFiscal = 900;
  DocumentoVentaRegistrado r;
  ASSERT_TRUE(emitir(dado, r));

  struct Caso {
    const char* nombre;
    // Changes the request before Preparar sees it, while romper damages the database after
    // Preparar has accepted it.
    std::function<void(SolicitudDocumentoVenta&)> preparar;
    const char* romper;  // run between the preparation and the registration
  };
  const Caso casos[] = {
      {"series removed after the preparation", [](SolicitudDocumentoVenta&) {},
       "DELETE FROM Correlativo WHERE idDocumento = 0 AND Serie = 'DEF'"},
      {"printer number already issued, series moved first",
       [](SolicitudDocumentoVenta& s) {
         // Clashes with the document stored above. Because AvanzarSerie moves the series before
         // the insert is refused, the rollback has that move to undo.
         s.NumeroFiscal = 900;
         s.AvanzarSerie = true;
       },
       nullptr},
      {"attachment refused after the number and the row",
       [](SolicitudDocumentoVenta& s) {
         // The latest failure of the three: number, control number and document are already
         // written when the attachment finds no table. This case has to stay last, because the
         // table is dropped outside the transaction and nothing creates it again.
         s.ConAdjunto = true;
         s.Adjunto = QByteArray("PDF");
       },
       "DROP TABLE DocumentosExt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case on the shipped series again.
    sql(QStringLiteral("DELETE FROM Correlativo WHERE idDocumento = 0"));
    // Serie is left to its column default, and RequiereControl is 1 so that the control sequence
    // takes part as well.
    sql(QStringLiteral("INSERT INTO Correlativo (Correlativo, Manual, idCompania, idSedeCompania, idDocumento, "
                       "RequiereControl) VALUES (1, 0, 'DEF', 'DEF', 0, 1)"));
    // Each case expects exactly one entry, so those of the previous case must go.
    bitacora_.entradas.clear();
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    c.preparar(s);
    // The steps of emitir() written out, because romper has to run between Preparar and the start
    // of the transaction.
    RegistroDocumentosVenta reg(db_);
    QString motivo;
    ASSERT_TRUE(reg.Preparar(s, motivo)) << motivo.toStdString();
    if (c.romper) sql(QLatin1String(c.romper));
    ASSERT_TRUE(db_.vBeginTrans());
    DocumentoVentaRegistrado n;
    EXPECT_FALSE(reg.Registrar(s, n, motivo));
    EXPECT_FALSE(motivo.isEmpty());
    db_.vRollBackTrans();
    reg.AnotarFallo(s.idVenta, motivo);

    EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 1);
    // Counts the series rows that moved away from 1 instead of reading the value. The first case
    // deletes the row, and siguiente() would fail there for want of one.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Correlativo WHERE idDocumento = 0 AND Correlativo <> 1"))
                  .toInt(),
              0)
        << "the series moved";
    EXPECT_EQ(valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 11")).toInt(), 1)
        << "the control sequence moved";
    // One failure, one entry: Registrar itself must not log, or there would be two.
    ASSERT_EQ(bitacora_.entradas.size(), 1u);
    EXPECT_EQ(bitacora_.entradas[0].tipo, -1);
    EXPECT_EQ(bitacora_.entradas[0].corto, QStringLiteral("MCERR"));
    EXPECT_EQ(bitacora_.entradas[0].texto, QStringLiteral("No se pudo registrar correlativo de la venta %1").arg(idVenta_));
    EXPECT_FALSE(bitacora_.entradas[0].enTransaccion) << "logged where the rollback takes it back";
  }
}

// Registrar has two preconditions, a prepared request and an open transaction. Each is missing
// once while the other holds, so neither refusal can hide the other.
TEST_P(RegistroDocumentosPrueba, FueraDeUnaTransaccionOSinPrepararNoSeRegistra) {
  RegistroDocumentosVenta reg(db_);
  SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
  DocumentoVentaRegistrado r;
  QString motivo;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(reg.Registrar(s, r, motivo)) << "an unprepared request was registered";
  db_.vRollBackTrans();
  // The same request and object that were refused above, now prepared. Only the transaction is
  // missing in the call that follows.
  ASSERT_TRUE(reg.Preparar(s, motivo)) << motivo.toStdString();
  EXPECT_FALSE(reg.Registrar(s, r, motivo)) << "registered outside a transaction";
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 0);
  // Neither refusal took a number: the series is still at 1.
  EXPECT_EQ(siguiente(0), 1);
}

// The attachment is stored in its own table under the document's id, byte for byte, and goes when
// the document is deleted.
TEST_P(RegistroDocumentosPrueba, UnAdjuntoVaConSuDocumento) {
  SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
  s.ConAdjunto = true;
  // Six bytes with a zero at the start and 0xff at the end. The length has to be given, since the
  // zero would otherwise end the string at once, and the value fails to come back if it is ever
  // handled as text.
  s.Adjunto = QByteArray("\x00\x01XML\xff", 6);
  DocumentoVentaRegistrado r;
  QString motivo;
  ASSERT_TRUE(emitir(s, r, &motivo)) << motivo.toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, ValorBinario FROM DocumentosExt WHERE idFactura = %1")
                         .arg(r.idFactura)) &&
              q.next());
  // The class stored when the request names none.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(q.value(1).toByteArray(), s.Adjunto);
  // The document deleted takes its attachment.
  sql(QStringLiteral("DELETE FROM Documentos WHERE idFactura = %1").arg(r.idFactura));
  EXPECT_EQ(cuenta(QStringLiteral("DocumentosExt")), 0);
}

// The receiver's RFC is taken from the attached XML and stored in capitals beside the file:
// gode561231gr8 becomes GODE561231GR8, and the issuer's, which comes first in the file, is not
// picked up. A file that cannot be read as a CFDI does not stop the invoice; the column stays
// NULL.
TEST_P(RegistroDocumentosPrueba, UnCFDIGuardaElRFCDeSuReceptor) {
  struct Caso {
    // Decides whether the file is read at all. The third case holds a receiver but is declared as
    // PDF, so none is stored.
    const char* clase;
    QByteArray archivo;
    const char* rfc;  // NULL when none
  } casos[] = {
      {"CFDIV32",
       "<?xml version=\"1.0\"?><cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\"><cfdi:Emisor "
       "rfc=\"ABC010101AB1\"/><cfdi:Receptor rfc=\"gode561231gr8\"/></cfdi:Comprobante>",
       "GODE561231GR8"},
      {"CFDIV32", "no es un CFDI", "NULL"},
      // Another kind's file is never read as an invoice.
      {"PDF",
       "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\"><cfdi:Receptor rfc=\"X\"/></cfdi:Comprobante>",
       "NULL"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rfc);
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    s.ConAdjunto = true;
    s.ClaseAdjunto = QString::fromLatin1(c.clase);
    s.Adjunto = c.archivo;
    DocumentoVentaRegistrado r;
    QString motivo;
    ASSERT_TRUE(emitir(s, r, &motivo)) << motivo.toStdString();
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT RFCReceptor FROM DocumentosExt WHERE idFactura = %1").arg(r.idFactura)) &&
                q.next());
    EXPECT_EQ(q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString(), QString::fromLatin1(c.rfc));
  }
}

// The legend is built from the series' resolution data at the time of issue and stored with the
// document, so what was printed does not depend on later changes to the series.
TEST_P(RegistroDocumentosPrueba, LaLeyendaDeLaResolucionSeEscribeYSeCorta) {
  // The resolution is set on the series before the request is prepared. The date is stored year
  // first and must appear in the legend day first, as 05/01/2026.
  sql(QStringLiteral("UPDATE Correlativo SET ResolucionActiva = 1, ResolucionNumero = '18762', ResolucionFecha = "
                     "'2026-01-05 00:00:00', ResolucionDesde = 1, ResolucionHasta = 5000, Prefijo = 'POS' WHERE "
                     "idDocumento = 0"));
  DocumentoVentaRegistrado r;
  QString motivo;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::Factura), r, &motivo)) << motivo.toStdString();
  EXPECT_EQ(fila(r.idFactura, "PrefijoNumero, ResolucionActiva, ResolucionNumero, ResolucionDesde, ResolucionHasta, "
                              "ResolucionTexto"),
            QStringLiteral("POS|1|18762|1|5000|RESOLUCION FACTURACION SISTEMA POS No. 18762 FECHA 05/01/2026 "
                           "PREFIJO POS NUMERO DEL 1 AL 5000"));
  const QDateTime f(QDate(2026, 1, 5), QTime(0, 0));
  // With an empty prefix the whole PREFIJO part is left out, not just its value.
  EXPECT_EQ(RegistroDocumentosVenta::TextoResolucion(QStringLiteral("7"), f, {}, 10, 20),
            QStringLiteral("RESOLUCION FACTURACION SISTEMA POS No. 7 FECHA 05/01/2026 NUMERO DEL 10 AL 20"));
  // A number of 300 digits gives a legend cut to exactly 200 characters.
  EXPECT_EQ(RegistroDocumentosVenta::TextoResolucion(QString(300, u'9'), f, {}, 1, 2).size(), 200);
}

// Covers both outcomes of copying the order to its sale: no order document clears the fields, and
// an existing one fills them.
TEST_P(RegistroDocumentosPrueba, ElNumeroDePedidoPasaALaVenta) {
  RegistroDocumentosVenta reg(db_);
  // A leftover number with no order document behind it. The call succeeds and sets the field to
  // NULL, so it clears what is stale instead of leaving it.
  sql(QStringLiteral("UPDATE Ventas SET NumeroPedido = 3 WHERE idVenta = %1").arg(idVenta_));
  ASSERT_TRUE(reg.ActualizarNumeroPedidoVenta(idVenta_));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas WHERE NumeroPedido IS NULL AND FechaPedido IS NULL")),
            1);

  SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Pedido);
  s.NumeroFiscal = 77;
  // The time of day is dropped on the way to the sale: 10:30 on 2 April is stored as midnight of
  // that day.
  s.Fecha = QDateTime(QDate(2026, 4, 2), QTime(10, 30));
  DocumentoVentaRegistrado r;
  ASSERT_TRUE(emitir(s, r));
  ASSERT_TRUE(reg.ActualizarNumeroPedidoVenta(idVenta_));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT NumeroPedido, FechaPedido FROM Ventas WHERE idVenta = %1").arg(idVenta_)) &&
              q.next());
  EXPECT_EQ(q.value(0).toInt(), 77);
  EXPECT_EQ(q.value(1).toDateTime(), QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
}

// The order's number reaches the sale bound, as a whole number; a stored
// number that is not one (SQLite keeps whatever text it was given) leaves
// the sale without an order number and never becomes SQL.
TEST_P(RegistroDocumentosPrueba, ElNumeroDePedidoNuncaSeVuelveSQL) {
  const struct Caso {
    const char* caso;
    const char* numero;
    // These texts are tried only on SQLite, which can hold them in the number column. Leading
    // zeros are tried on each engine and give 42.
    bool soloSQLite;
    // An empty QVariant means that the sale must end with NULL as its order number.
    QVariant esperado;
  } casos[] = {
      {"leading zeros", "0042", false, 42},
      {"a statement in the number", "5; DELETE FROM Ventas", true, QVariant()},
      {"a condition in the number", "0 OR 1 = 1", true, QVariant()},
      {"a prefix typed into it", "A-17", true, QVariant()},
  };
  // A second sale as witness. A DELETE carried in the number would remove it, and a condition true
  // for every row would change its 9.
  const int otra = nuevaVenta();
  RegistroDocumentosVenta reg(db_);
  for (const Caso& k : casos) {
    if (k.soloSQLite && motor() != MotorPrueba::SQLite) continue;
    SCOPED_TRACE(k.caso);
    sql(QStringLiteral("DELETE FROM Documentos"));
    // Both sales start at 9, so a NULL on the first can only come from the call, and a 9 on the
    // second shows that it was not touched.
    sql(QStringLiteral("UPDATE Ventas SET NumeroPedido = 9"));
    // Written straight to the table, because a request carries its number as an integer and could
    // not hold these texts. Strg quotes the value so that it is stored as plain text. Kind 4 is
    // the order.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (%1, 4, %2, "
                       "'2026-04-02 10:30:00')")
            .arg(idVenta_)
            .arg(db_.Sintaxis().Strg(QString::fromLatin1(k.numero))));
    ASSERT_TRUE(reg.ActualizarNumeroPedidoVenta(idVenta_));
    const QVariant n = valor(QStringLiteral("SELECT NumeroPedido FROM Ventas WHERE idVenta = %1").arg(idVenta_));
    if (k.esperado.isNull())
      EXPECT_TRUE(n.isNull()) << n.toString().toStdString();
    else
      EXPECT_EQ(n.toInt(), k.esperado.toInt());
    // The other sale is untouched, and still there.
    EXPECT_EQ(valor(QStringLiteral("SELECT NumeroPedido FROM Ventas WHERE idVenta = %1").arg(otra)).toInt(), 9);
  }
}

TEST_P(RegistroDocumentosPrueba, DosEstacionesNuncaGuardanUnNumeroDosVeces) {
  // Both stations issue invoices from the series at once, and both try to
  // store the same printer numbers: every series number once, in order,
  // and each printer number stored by one station only.
  constexpr int kPorEstacion = 25;
  // One list per station, each filled by its own thread, so no lock is needed; errores works the
  // same way. The two counters below are shared by both threads and are therefore atomic.
  std::vector<qint32> numeros[2];
  std::atomic<int> dadosGuardados{0}, dadosRechazados{0};
  QString errores[2];
  // Each station works on the connection it is handed, never on db_, which belongs to the test's
  // thread. The results are checked only after this call returns.
  EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
    for (int k = 0; k < kPorEstacion; ++k) {
      DocumentoVentaRegistrado r;
      QString m;
      // A failure on the series ends this station's loop, since the count of 50 can no longer be
      // reached; the reason is kept for the checks below.
      if (!emitir(d, solicitud(SolicitudDocumentoVenta::Factura), r, &m)) {
        errores[i] = m;
        break;
      }
      numeros[i].push_back(r.Numero);
      SolicitudDocumentoVenta dado = solicitud(SolicitudDocumentoVenta::Factura);
      // Both stations try 1000 to 1024. That makes 50 attempts on 25 numbers, so 25 must be stored
      // and 25 refused.
      dado.NumeroFiscal = 1000 + k;
      // Losing the race is expected, but only for the reason that the number was already issued.
      // Anything else, such as a lock that timed out, counts as an error. The reason is recognised
      // by its wording, so changing that message means changing this test.
      if (emitir(d, dado, r, &m))
        ++dadosGuardados;
      else if (m.contains(QStringLiteral("ya fue emitido")))
        ++dadosRechazados;
      else
        errores[i] = m;
    }
  });
  EXPECT_TRUE(errores[0].isEmpty()) << errores[0].toStdString();
  EXPECT_TRUE(errores[1].isEmpty()) << errores[1].toStdString();
  std::vector<qint32> todos(numeros[0]);
  todos.insert(todos.end(), numeros[1].begin(), numeros[1].end());
  std::sort(todos.begin(), todos.end());
  ASSERT_EQ(todos.size(), 2u * kPorEstacion);
  // Sorted, the numbers must be 1 to 50 exactly: a repeated one or a gap puts some position out of
  // step.
  for (size_t k = 0; k < todos.size(); ++k) EXPECT_EQ(todos[k], qint32(k + 1)) << "given twice or skipped";
  EXPECT_EQ(dadosGuardados.load(), kPorEstacion);
  EXPECT_EQ(dadosRechazados.load(), kPorEstacion);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE Numero >= 1000")).toInt(), kPorEstacion);
  // Series invoices end at 50 and printer numbers start at 1000, so the limit of 1000 separates
  // the two groups. The 50 series invoices must carry 50 different control numbers.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT NumeroControl) FROM Documentos WHERE Numero < 1000")).toInt(),
            2 * kPorEstacion);
}

// A printer number of -1 makes Preparar ask the user for it. The question belongs there because a
// dialog left open inside the transaction would hold its locks for as long as the user takes.
TEST_P(RegistroDocumentosPrueba, ElNumeroDeLaImpresoraSePreguntaAntesDeLaTransaccion) {
  struct Caso {
    const char* tecleado;
    bool aceptado;
    qint32 numero;  // 0: nothing issued
  };
  // Only 731 is accepted. Zero, a text that is not a number and a cancelled dialog each make
  // Preparar return false with a reason.
  const Caso casos[] = {{"731", true, 731}, {"0", true, 0}, {"abc", true, 0}, {"", false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    MensajesGuionados m;
    m.responderTexto(QString::fromLatin1(c.tecleado), c.aceptado);
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    s.NumeroFiscal = -1;
    RegistroDocumentosVenta reg(db_);
    QString motivo;
    const bool preparada = reg.Preparar(s, motivo);
    ASSERT_EQ(m.preguntas().size(), 1u);
    EXPECT_EQ(m.ultima().texto, QStringLiteral("Introduzca el código del documento fiscal generado"));
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (c.numero == 0) {
      EXPECT_FALSE(preparada);
      EXPECT_FALSE(motivo.isEmpty());
      // Nothing to roll back here: Preparar has opened no transaction, as the level of 0 just
      // checked shows.
      continue;
    }
    ASSERT_TRUE(preparada) << motivo.toStdString();
    ASSERT_TRUE(db_.vBeginTrans());
    DocumentoVentaRegistrado r;
    ASSERT_TRUE(reg.Registrar(s, r, motivo)) << motivo.toStdString();
    ASSERT_TRUE(db_.vCommitTrans(false));
    EXPECT_EQ(r.Numero, c.numero);
    // Still the one question from Preparar: Registrar used the number already in the request.
    EXPECT_EQ(m.preguntas().size(), 1u) << "asked inside the transaction";
  }
  // One document, from 731, and the series still at 1, since a number that was typed in is not
  // taken from it.
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 1);
  EXPECT_EQ(siguiente(0), 1);
}

// A station that dies (kill -9) with its invoice written and not
// committed: its number and control number are given to the next station,
// and nothing of the dead one's document is left.
TEST_P(RegistroDocumentosPrueba, EstacionMuertaAntesDeConfirmarDevuelveSuNumero) {
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& d, const std::function<void()>& detenerse) {
    RegistroDocumentosVenta reg(d);
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    DocumentoVentaRegistrado n;
    QString m;
    // The station stops only if every step worked and it holds number 1. Stopping anywhere else
    // would prove nothing about a number being given back.
    if (reg.Preparar(s, m) && d.vBeginTrans() && reg.Registrar(s, n, m) && n.Numero == 1) detenerse();
  }));
  // The station stood before its commit.
  ASSERT_TRUE(estacion.MatarAlDetenerse());

  // Read from the surviving connection: the engine itself has to undo the dead station's work, as
  // no code of that station runs after the kill.
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 0);
  EXPECT_EQ(siguiente(0), 1);
  DocumentoVentaRegistrado r2;
  QString motivo;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::Factura), r2, &motivo)) << motivo.toStdString();
  EXPECT_EQ(r2.Numero, 1);
  EXPECT_EQ(r2.NumeroControl, 1);
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 1);
}

// A Dominican shop's vouchers, each sale numbered in the series of its
// stored customer: a station killed (kill -9) with its tax-credit voucher
// written and not committed gives the number back to that series, and the
// next sales take theirs, a final consumer's from the other series.
TEST_P(RegistroDocumentosPrueba, UnaEstacionMuertaDevuelveElComprobanteASuSerie) {
  // Two more series beside the DEF one, told apart by TipoCliente: 1 for B01 and 0 for B02. Both
  // require a control number.
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Prefijo, Correlativo, "
                     "Manual, RequiereControl, TipoCliente) VALUES (0, 'DEF', 'DEF', 'B01', 'B01', 1, 0, 1, 1), "
                     "(0, 'DEF', 'DEF', 'B02', 'B02', 1, 0, 1, 0)"));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente) VALUES ('101123451', "
                     "'FERRETERIA DEL ESTE', '101123451', 1)"));
  // The series is chosen by the kind of customer stored with the sale, so the sale must point to
  // this one before a request is prepared.
  sql(QStringLiteral("UPDATE Ventas SET idCliente = '101123451' WHERE idVenta = %1").arg(idVenta_));
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& d, const std::function<void()>& detenerse) {
    RegistroDocumentosVenta reg(d);
    SolicitudDocumentoVenta s = solicitud(SolicitudDocumentoVenta::Factura);
    DocumentoVentaRegistrado n;
    QString m;
    // The series is checked as well as the number, because the first number of B02 or DEF would
    // also be 1.
    if (reg.Preparar(s, m) && d.vBeginTrans() && reg.Registrar(s, n, m) && n.Serie == QLatin1String("B01") &&
        n.Numero == 1)
      detenerse();
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 0);
  // siguiente() reads series DEF only; this reads the one named.
  const auto siguienteDe = [this](const char* serie) {
    return valor(QStringLiteral("SELECT Correlativo FROM Correlativo WHERE idDocumento = 0 AND Serie = '%1'")
                     .arg(QLatin1String(serie)))
        .toInt();
  };
  EXPECT_EQ(siguienteDe("B01"), 1);

  DocumentoVentaRegistrado r;
  QString motivo;
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::Factura), r, &motivo)) << motivo.toStdString();
  EXPECT_EQ(fila(r.idFactura, "Serie, PrefijoNumero, Numero, NumeroControl"), QStringLiteral("B01|B01|1|1"));
  // The new sale is for customer DEF, not the one inserted above, and is numbered in B02.
  idVenta_ = nuevaVenta();
  ASSERT_TRUE(emitir(solicitud(SolicitudDocumentoVenta::Factura), r, &motivo)) << motivo.toStdString();
  // Each series starts at its own 1, but the control number is 2: control numbers run on across
  // the series.
  EXPECT_EQ(fila(r.idFactura, "Serie, PrefijoNumero, Numero, NumeroControl"), QStringLiteral("B02|B02|1|2"));
  EXPECT_EQ(siguienteDe("B01"), 2);
  EXPECT_EQ(siguienteDe("B02"), 2);
  // The DEF series belongs to the same company and branch, yet gave no number to either sale.
  EXPECT_EQ(siguiente(0), 1);
}

// Starting from one row, each of the next three inserts changes a single part of the key: the
// branch, the series and then the kind. All must be accepted.
TEST_P(RegistroDocumentosPrueba, LaClaveUnicaSeparaCompaniaSedeYSerie) {
  // One number in another branch or series is another document; the same
  // in the same ones is refused by the database itself.
  sql(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES "
                     "(0, 5, 'DEF', 'DEF', 'DEF')"));
  sql(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES "
                     "(0, 5, 'DEF', 'DEF', 'S2')"));
  sql(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES "
                     "(0, 5, 'B', 'DEF', 'DEF')"));
  sql(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES "
                     "(1, 5, 'DEF', 'DEF', 'DEF')"));
  // Run directly because sql() would report the expected refusal as a failure of the test.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) "
                                     "VALUES (0, 5, 'DEF', 'DEF', 'DEF')")));
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 4);
}

TEST_P(RegistroDocumentosPrueba, CadaImpresoraFiscalNumeraSuPropiaSerie) {
  // Two printers of one branch give the same numbers; the same number of
  // one printer twice is refused; the system's own series is apart.
  RegistroDocumentoFiscalVenta registro;
  // Registers one printer document in a transaction of its own and leaves none open, whatever the
  // outcome, so that the next case starts at level 0.
  auto registrar = [&](qint32 idVenta, qint32 numero, const char* serial, QString& motivo) {
    IRegistroDocumentoFiscal::Documento d;
    d.idVenta = idVenta;
    d.Tipo = SolicitudDocumentoVenta::Factura;
    d.NumeroFiscal = numero;
    d.SerialImpresora = QLatin1String(serial);
    d.UltimoZ = 3;
    motivo.clear();
    bool ok = db_.vBeginTrans() && registro.RegistrarDocumentoVenta(db_, d, motivo);
    ok = ok && db_.vCommitTrans(false);
    // The level is checked because the start of the transaction may be the step that failed, and
    // then there is nothing to roll back.
    if (!ok && db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return ok;
  };
  struct Caso {
    const char* nombre;
    // False keeps the sale of the case before, which already has its invoice from IF-02. The call
    // then counts as a reprint, even though it brings another number, 102.
    bool ventaNueva;
    qint32 numero;
    const char* serial;
    bool registra;
    qint32 documentosDespues;
  };
  const Caso casos[] = {
      {"first printer", true, 101, "IF-01", true, 1},
      {"second printer, same number", true, 101, "IF-02", true, 2},
      {"a sale registered again counts a reprint", false, 102, "IF-02", true, 2},
      {"first printer's number again", true, 101, "IF-01", false, 2},
      {"no number", true, 0, "IF-01", false, 2},
      {"no serial", true, 103, " ", false, 2},
  };
  qint32 venta = idVenta_;
  bool primera = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The first case uses the sale that SetUp made; later ones insert their own when they ask for
    // it.
    if (c.ventaNueva && !primera) venta = nuevaVenta();
    primera = false;
    QString motivo;
    EXPECT_EQ(registrar(venta, c.numero, c.serial, motivo), c.registra) << motivo.toStdString();
    if (!c.registra) EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("Documentos")), c.documentosDespues);
  }
  // The reprint kept the number 101 and raised the count to 2; the 102 that came with it was not
  // stored.
  EXPECT_EQ(valor(QStringLiteral("SELECT NumeroImpresiones FROM Documentos WHERE Numero = 101 AND "
                                 "SerialNumeracion = 'IF-02'"))
                .toInt(),
            2);
  // The last closing given was 3, so the document belongs to the next one, 4.
  EXPECT_EQ(valor(QStringLiteral("SELECT Z FROM Documentos WHERE SerialNumeracion = 'IF-01'")).toInt(), 4);
  // A number of the system's series is not one of a printer's.
  sql(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) VALUES "
                     "(0, 101, 'DEF', 'DEF', 'DEF')"));
  // The system's own 101 was accepted beside those of two printers, but a second one in the same
  // series is refused.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Documentos (Tipo, Numero, Serie, idCompania, idSedeCompania) "
                                     "VALUES (0, 101, 'DEF', 'DEF', 'DEF')")));
}

}  // namespace

// gtest pairs tests with engines at start-up, so the TEST_P of this fixture further down also runs
// on each engine.
VELMORA_EN_CADA_MOTOR(RegistroDocumentosPrueba);

// A number assigned by hand through the fiscal floor: the series numbers
// it with the window's date, the printer data is the assignment's, and a
// registration handed a request nobody prepared writes nothing.
// The company and branch the program runs in.
class CompaniaActualDEF : public ServiciosCompania {
 public:
  // Only the two identifiers are filled in. They match the company and branch of the DEF series,
  // which the assignment needs to find its number.
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    return d;
  }
};

TEST_P(RegistroDocumentosPrueba, UnCorrelativoAsignadoSeNumeraPorLaSerieConLaFechaDeLaVentana) {
  CompaniaActualDEF compania;
  PrestarServicio<ServiciosCompania>(&compania);
  // Takes a function that gives the connection, here the fixture's, so that the assignment and the
  // checks work on the same database. The registry gets a plain pointer; this variable keeps the
  // object alive.
  auto registro = std::make_shared<RegistroDocumentoAsignadoVenta>([this] { return &db_; });
  PrestarServicio<IRegistroDocumentoAsignado>(registro.get());
  AsignacionCorrelativoFiscal asignacion(db_);
  AsignacionCorrelativoFiscal::Venta v;
  v.idVenta = idVenta_;
  v.Realizada = true;
  AsignacionCorrelativoFiscal::Pedido p;
  p.Tipo = AsignacionCorrelativoFiscal::kFactura;
  p.Fecha = QDateTime(QDate(2026, 4, 2), QTime(9, 15));
  // The quote is there to show that the serial reaches the row whole and does not break the
  // statement.
  p.SerialImpresora = QStringLiteral("Z9B'1");
  // Stored as given, 12. This is the closing itself, unlike UltimoZ, which is stored plus one.
  p.TextoZ = QStringLiteral("12");
  QString mensaje;
  ASSERT_EQ(asignacion.Asignar(v, p, mensaje), AsignacionCorrelativoFiscal::Resultado::Hecho) << mensaje.toStdString();
  const qint32 id =
      valor(QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(idVenta_)).toInt();
  EXPECT_EQ(fila(id, "Numero, Serie, SerialImpresoraFiscal, Z"), QStringLiteral("1|DEF|Z9B'1|12"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Fecha FROM Documentos WHERE idFactura = %1").arg(id)).toDateTime(), p.Fecha);
  EXPECT_EQ(siguiente(0), 2);

  // Given a sale of its own, so that the refusal can only be about the missing preparation.
  IRegistroDocumentoAsignado::Solicitud sinPreparar;
  sinPreparar.idVenta = nuevaVenta();
  ASSERT_TRUE(db_.vBeginTrans());
  QString motivo;
  EXPECT_FALSE(registro->Registrar(db_, sinPreparar, motivo));
  EXPECT_FALSE(motivo.isEmpty());
  db_.vRollBackTrans();
  // Only the assigned invoice is there; the refused request added nothing.
  EXPECT_EQ(cuenta(QStringLiteral("Documentos")), 1);
  // Both services are local to this test and must leave the registry before they are destroyed.
  RegistroServicios::Retirar<IRegistroDocumentoAsignado>();
  RegistroServicios::Retirar<ServiciosCompania>();
}
