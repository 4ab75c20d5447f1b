/*
 * Lets a test drive the issuing of a fiscal document without a device, while the sale, its
 * documents and the counters live in a real database. SetUp saves a sale, sets the printer's
 * counters at 100 and fills the lines and header; emision() then joins the connection with the
 * fake rights, printer and registration. The test sets up those fakes, calls intento() and
 * compares what was printed with the rows and counters left behind. The fakes are shared with the
 * emitter, so their behaviour can be changed between attempts.
 */
#pragma once
// A fresh database on each engine with one saved sale, a recording fiscal
// printer and a registration that writes the Documentos row and can be told
// to fail, with scripted answers and the rights the test grants.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "fiscal/EmisionFiscalVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/EntornoVenta.h"
#include "IdentificadoresReales.h"

// The text must be a valid number in invariant format, because the result is dereferenced without
// a check.
inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class EntornoConDerechos : public EntornoVenta {
 public:
  std::set<qint32> concedidos{174, 409};
  // Holds the rights in the order they were asked for, denied ones included, so a test can also
  // prove that a right was not consulted.
  std::vector<qint32> consultados;
  bool Permiso(qint32 permiso, bool, bool) override {
    consultados.push_back(permiso);
    return concedidos.count(permiso) > 0;
  }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

// Prints what it is told to, numbering from its own memory like a printer.
class ImpresoraGrabada : public IImpresoraFiscalVenta {
 public:
  // Falla answers with a reason and no number. Omite reports success with FacturaSkipped set, but
  // leaves the counter alone and assigns no number.
  enum Salida { Imprime, Falla, Omite };
  std::vector<Salida> salidas;  // one per print; Imprime once they run out
  std::vector<Pedido> impresos;
  qint32 tipo = 1;
  bool compartida = false;
  // Empty stands for a printer that gives no answer on global discounts, as distinct from false.
  std::optional<bool> permiteDescuento = true;
  bool automatico = true;
  // Matches the counters SetUp stores, so the first document printed is 101. Change both together,
  // or the printer starts out of step with the database.
  qint32 ultimo = 100;
  bool sabeUltimo = true;
  // When false the document is still printed and counted, but the answer carries -1; the real
  // number can then be learnt only from UltimoNumeroImpreso.
  bool daNumero = true;
  // An electronic-invoice driver: the stored document must be stamped.
  bool timbrar = false;
  QString serial = QStringLiteral("IF-01");
  // A failed print: the printer's reason, and whether it may be retried.
  QString motivo;
  bool reintentable = true;
  // Runs once the printer has printed, before it answers.
  std::function<void()> alImprimir;

  qint32 Tipo() override { return tipo; }
  bool Compartir() override { return compartida; }
  std::optional<bool> PermiteDescuentoGlobal() override { return permiteDescuento; }
  bool SoportaDevolucionMontoCero() override { return tipo == 1; }
  bool SoportaCambioMercancia() override { return true; }
  bool CorrelativoAutomatico(qint32) override { return automatico; }
  QString NumeroSerialImpresora() override { return serial; }
  // One memory serves all document types, although the database keeps a counter for each.
  std::optional<qint32> UltimoNumeroImpreso(qint32) override {
    return sabeUltimo ? std::optional<qint32>(ultimo) : std::nullopt;
  }
  void Accion(qint32) override {}
  Resultado Imprimir(const Pedido& p) override {
    impresos.push_back(p);
    // The request is stored first, so the list's size is the number of this print. With salidas
    // {Falla}, print 1 reads index 0 and fails; print 2 is past the end and succeeds as 101.
    const Salida s = impresos.size() <= salidas.size() ? salidas[impresos.size() - 1] : Imprime;
    Resultado r;
    r.NumeroSerialImpresora = serial;
    r.UltimoZ = 7;
    // Leaves before the counter moves and before alImprimir runs, so a failed print uses up no
    // number. The serial and the Z are already filled in.
    if (s == Falla) {
      r.Motivo = motivo;
      r.PuedeReintentarImpresionFiscal = reintentable;
      return r;
    }
    r.ImpresionFiscalOK = true;
    r.FacturaSkipped = s == Omite;
    r.RequiereTimbrado = timbrar;
    if (s == Imprime) {
      ++ultimo;
      r.NumeroCF = daNumero ? ultimo : -1;
    }
    // Called with the counter already advanced, so a test can act in the gap between the paper
    // coming out and the answer. Omitted prints reach it too.
    if (alImprimir) alImprimir();
    return r;
  }
};

// Writes the row on the transaction it is given; fails the first `fallas`
// calls, after writing when `escribeYFalla`.
class RegistroGrabado : public IRegistroDocumentoFiscal {
 public:
  // Counts down by one per call: with 1, the first call fails and the second succeeds.
  int fallas = 0;
  // When true, a failing call leaves its row on the transaction, and it disappears only if the
  // caller rolls back. When false, the call fails without touching the database.
  bool escribeYFalla = true;
  int llamadas = 0;
  std::function<void()> alEscribir;
  bool RegistrarDocumentoVenta(clsDB& db, const Documento& d, QString& motivo) override {
    ++llamadas;
    // Remembered before the countdown, since the answer is needed again after the insert.
    const bool falla = fallas > 0;
    if (falla) --fallas;
    if (falla && !escribeYFalla) {
      motivo = QStringLiteral("sin enlace");
      return false;
    }
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal, "
                                            "SerialNumeracion, Z) VALUES (?, ?, ?, ?, ?, ?)"),
                             nullptr,
                             {d.idVenta, d.Tipo, d.NumeroFiscal, d.SerialImpresora, d.SerialImpresora, d.UltimoZ},
                             {.avisarError = false})) {
      motivo = QStringLiteral("no se pudo escribir");
      return false;
    }
    // Runs with the row written but not committed, also in a call that is about to fail.
    if (alEscribir) alEscribir();
    if (falla) {
      motivo = QStringLiteral("fallo al terminar");
      return false;
    }
    return true;
  }
};

class PruebaEmisionFiscal : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base leaves only the base's SetUp, so it has to be tested
    // here before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    // Added only when the schema has not already supplied it, which avoids a duplicate key.
    if (valor(QStringLiteral("SELECT COUNT(*) FROM Clientes WHERE idCliente = 'DEF'")).toInt() == 0)
      sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('DEF', 'CONTADO')");
    idVenta_ = nuevaVenta("C1");
    // The printer's counter as the last registered document left it.
    sql("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('IF-01', 0, 100)");
    sql("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('IF-01', 6, 100)");
    agregar("A", "2", "10", "1");
    agregar("B", "1", "5", "0");
    encabezado_.idVenta = idVenta_;
    encabezado_.idCliente = QStringLiteral("C1");
    encabezado_.idUsuario = reales::Usuario();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    // A fatal assertion leaves just this helper; the calling test goes on, marked as failed.
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    // A function that returns a value cannot use a fatal assertion. After a failed read the value
    // is invalid and converts to 0, but the test is already marked as failed.
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  qint32 nuevaVenta(const char* cliente) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente) VALUES ('%1')").arg(QLatin1String(cliente)));
    // Takes the highest id as the one just inserted, which holds while ids grow and nothing else
    // adds sales in between.
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  qint32 documentos() {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt();
  }
  qint32 pendientes() {
    return valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosFiscalesPendientes WHERE idVenta = %1").arg(idVenta_))
        .toInt();
  }
  qint32 contador(qint32 tipo = 0) {
    return valor(QStringLiteral("SELECT Numero FROM CorrelativosIF WHERE SerialIF = 'IF-01' AND Tipo = %1").arg(tipo))
        .toInt();
  }
  void agregar(const char* item, const char* cant, const char* precio, const char* descuento) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("DEF");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.idLista = QStringLiteral("1");
    l.Cant = M(cant);
    l.PrecioUnitario = M(precio);
    l.DescuentoUnitario = M(descuento);
    // Must follow the quantity, price and discount it works from.
    l.CalcularTotales();
    bool condensar = false;
    lineas_.AgregarLinea(l, condensar);
  }
  EmisionFiscalVenta emision() {
    EmisionFiscalVenta e(db_, entorno_, impresora_, registro_);
    // Waits are counted instead of slept, so retries cost no time and can be asserted. Both
    // callbacks capture the fixture, so the emitter must not outlive the test.
    e.Esperar = [this](int) { ++esperas_; };
    e.RegistrarMensaje = [this](int tipo, const QString& texto) { bitacora_.push_back({tipo, texto}); };
    return e;
  }
  // One attempt with the fixture's sale.
  bool intento(EmisionFiscalVenta& e, bool& abortar, const Monto& global = Monto(),
               EmisionFiscalVenta::Opciones op = {}) {
    // Repeated calls use the same sale, header and lines, which is how a test retries after a
    // failure; abortar carries the emitter's verdict back to the caller.
    return e.GenerarDocumentoFiscal(idVenta_, global, QStringLiteral("notas"), encabezado_, lineas_, op, abortar);
  }

  struct Linea {
    int tipo;
    QString texto;
  };
  MensajesGuionados guion_;
  std::shared_ptr<EntornoConDerechos> entorno_ = std::make_shared<EntornoConDerechos>();
  std::shared_ptr<ImpresoraGrabada> impresora_ = std::make_shared<ImpresoraGrabada>();
  std::shared_ptr<RegistroGrabado> registro_ = std::make_shared<RegistroGrabado>();
  clsRenglonFactura lineas_;
  EncabezadoVenta encabezado_;
  qint32 idVenta_ = 0;
  int esperas_ = 0;
  std::vector<Linea> bitacora_;
};
