/*
 * Prepares a posted credit sale and its receivable, and replaces what an operation on that
 * movement would ask of the outside: questions, security, balance marking, clock and upload lot. A
 * test sets the answers on the doubles, runs the operation, and then reads what was asked, which
 * events were written and what the tables hold. The doubles take note of a call before answering
 * it, and the hooks let a test change the data while a question is pending. The security and
 * balance doubles are reached through the lent-service registry, so they have to be alive during
 * the operation. One text of totals serves to show that a refused or failed operation wrote
 * nothing.
 */
#pragma once
// A fresh database of the shipped scripts on each engine with what the
// changes of one account movement need: a customer's sale with its lines,
// their tax rows and its breakdown, the sale's receivable, the stored
// prompt-payment rules, scripted questions (recording whether any was put
// inside a transaction) and security with the rights the test grants and
// the events written.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "cuentas/IPreguntasMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "IdentificadoresReales.h"

class PreguntasGrabadas : public IPreguntasMovimientoCuenta {
 public:
  explicit PreguntasGrabadas(clsDB& db) : db_(&db) {}
  // Changes the database whose transaction level is watched; the object keeps a plain pointer, so
  // that database must outlive its use here. Answers already set and questions already noted are
  // kept.
  void conBase(clsDB& db) { db_ = &db; }

  // The order matters: the question is noted, the hook runs, and then the answer is chosen. A
  // cancelled list therefore still appears in vistas, and a row added by the hook can be the one
  // picked.
  bool ElegirDeLista(clsDB& db, const QString& sql, const QString& prompt, QString& clave) override {
    apuntar(QStringLiteral("lista:") + prompt);
    if (mientrasElige) {
      auto f = std::move(mientrasElige);
      // Cleared before the call, so that a list opened from within the hook does not run it again.
      mientrasElige = nullptr;
      f();
    }
    if (cancelarLista) return false;
    // The first row's key, as the list would preselect it, unless told.
    if (!claveLista.isEmpty()) {
      clave = claveLista;
      return true;
    }
    QSqlQuery q(db.Conexion());
    // A failing statement and a list without rows both end like a cancelled one, with clave left
    // as it was.
    if (!q.exec(sql) || !q.next()) return false;
    clave = q.value(0).toString();
    return true;
  }
  bool PedirFecha(QDateTime& fecha, const QString& prompt) override {
    apuntar(QStringLiteral("fecha:") + prompt);
    // Kept before fecha is overwritten, so a test can check the date the caller proposed as well
    // as the one it went on with.
    propuesta = fecha;
    if (mientrasPideFecha) {
      auto f = std::move(mientrasPideFecha);
      mientrasPideFecha = nullptr;
      f();
    }
    // An invalid date stands for a cancelled question. That is the default, so a test that wants
    // the date accepted must set fechaElegida.
    if (!fechaElegida.isValid()) return false;
    fecha = fechaElegida;
    return true;
  }
  // The answer comes from opcion alone and is not checked against the list; the options and the
  // default are kept for the test to inspect.
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override {
    apuntar(QStringLiteral("opcion:") + titulo);
    opcionesVistas = opciones;
    predeterminadaVista = predeterminada;
    return opcion;
  }
  bool PedirElemento(clsDB&, const QString& campoClave, const QString&, const QString& titulo, const QString& prompt,
                     QString& clave) override {
    apuntar(QStringLiteral("elemento:") + campoClave + u'|' + titulo + u'|' + prompt);
    // clave is written even when the question is refused, so the result, and not clave, tells the
    // caller whether an element was accepted.
    clave = elemento;
    return aceptarElemento;
  }

  // Every question, in order, and whether one came inside a transaction.
  std::vector<QString> vistas;
  bool enTransaccion = false;

  QString claveLista;
  bool cancelarLista = false;
  std::function<void()> mientrasElige;
  QDateTime fechaElegida;
  QDateTime propuesta;
  std::function<void()> mientrasPideFecha;
  qint32 opcion = 1;
  QStringList opcionesVistas;
  qint32 predeterminadaVista = 0;
  QString elemento;
  bool aceptarElemento = true;

 private:
  void apuntar(const QString& q) {
    vistas.push_back(q);
    if (db_->NivelTransaccion() > 0) enTransaccion = true;
  }
  clsDB* db_;
};

// Permission checks and event writes take the mutex, so they may arrive from several threads at
// once. Each entry stores the transaction state at the moment of its own call, which lets a test
// tell a check made beforehand from one made while a transaction was open.
class SeguridadCuentas : public ServiciosSeguridad {
 public:
  struct Pregunta {
    qint32 permiso;
    bool pedirAutorizacion;
    bool enTransaccion;
  };
  struct Evento {
    qint32 tipo;
    QString codigo;
    QString descripcion;
    qint32 referencia;
    QString autorizadoPor;
    bool enTransaccion;
  };

  SeguridadCuentas(clsDB& db, QString usuario, std::set<qint32> derechos)
      : propios(std::move(derechos)), db_(db), usuario_(std::move(usuario)) {
    PrestarServicio<ServiciosSeguridad>(this);
  }
  ~SeguridadCuentas() override { PrestarServicio<ServiciosSeguridad>(nullptr); }

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool permitirAutorizacion, bool,
                        QString* autorizadoPor) override {
    std::function<void()> f;
    {
      const std::lock_guard<std::mutex> l(m_);
      preguntas.push_back({permiso, permitirAutorizacion, db_.NivelTransaccion() > 0});
      // The hook is taken out under the lock but run after it is released: std::mutex is not
      // recursive, and a hook that asked for a permission itself would otherwise block forever.
      f = std::move(mientrasVerifica);
      mientrasVerifica = nullptr;
    }
    if (f) f();
    const std::lock_guard<std::mutex> l(m_);
    QString quien;
    // The user's own right comes first, and the supervisor counts only when the caller allows
    // authorization. With propios {5} and supervisor "JEFA", permission 7 is granted to "JEFA" if
    // authorization is allowed and denied if not. An empty supervisor, the default, means nobody
    // authorizes, and on a denial autorizadoPor is left untouched.
    if (propios.count(permiso))
      quien = usuario_;
    else if (permitirAutorizacion)
      quien = supervisor;
    if (quien.isEmpty()) return false;
    if (autorizadoPor) *autorizadoPor = quien;
    return true;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 referencia,
                       const QString&, qint32, clsDB* db, const QString& autorizadoPor) override {
    const std::lock_guard<std::mutex> l(m_);
    // A simulated failure leaves no entry, so eventos holds just the events reported as written.
    if (fallarEvento) return false;
    // The transaction state is read from the connection the caller passed, not from db_; without
    // one the event counts as written outside a transaction.
    eventos.push_back({tipo, nombreCorto, descripcion, referencia, autorizadoPor, db && db->NivelTransaccion() > 0});
    return true;
  }
  bool pidio(qint32 permiso) const {
    for (const auto& p : preguntas)
      if (p.permiso == permiso) return true;
    return false;
  }

  std::set<qint32> propios;
  QString supervisor;
  bool fallarEvento = false;
  std::function<void()> mientrasVerifica;
  std::vector<Pregunta> preguntas;
  std::vector<Evento> eventos;

 private:
  std::mutex m_;
  clsDB& db_;
  QString usuario_;
};

// The parties whose cached balance was marked for refresh.
class SaldosMarcados : public SaldosCuentas {
 public:
  SaldosMarcados() { PrestarServicio<SaldosCuentas>(this); }
  ~SaldosMarcados() override { PrestarServicio<SaldosCuentas>(nullptr); }
  void MarcarSaldoCliente(const QString& c) override { marcados.push_back(QStringLiteral("C:") + c); }
  void MarcarSaldoProveedor(const QString& c) override { marcados.push_back(QStringLiteral("P:") + c); }
  void MarcarSaldoPersonal(const QString& c) override { marcados.push_back(QStringLiteral("E:") + c); }
  // Marks in call order, with the kind of party as prefix, such as "C:DEF" for a customer.
  // Repeated marks are kept, so a party marked twice is seen twice.
  QStringList marcados;
};

class PruebaProntoPago : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // Without this check the inserts below would run on a database that the base class skipped or
    // failed to set up.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('T1', 'TORNILLO')");
    sesion_.idEstacion = reales::Estacion();
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("COBRADOR");
    // Clock and lot are read from the members at each call, so a test can move reloj_ or change
    // lote_ halfway and the session sees it at once.
    sesion_.ahora = [this] { return reloj_; };
    sesion_.loteAbierto = [this](clsDB&) { return lote_; };
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    // ASSERT leaves this function alone: the caller goes on with its next statement, though the
    // test is already marked as failed.
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    // This returns a value, so EXPECT is used, as ASSERT needs a void function. After a failure
    // the result is an invalid QVariant, which reads as 0 through toInt.
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A money column as its fixed text ("13.6800"), the same on both engines.
  QString monto(const QString& s) {
    const auto m = Monto::desdeVariant(valor(s));
    return m ? m->toStringFijo() : QStringLiteral("?");
  }
  qint32 ultimo(const char* tabla, const char* clave) {
    // Right for a row just inserted as long as keys grow and nobody else inserts in between. An
    // empty table gives 0, since MAX is then NULL.
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(clave), QLatin1String(tabla))).toInt();
  }

  void regla(const char* id, const char* alicuota, int dias) {
    // The minimum paid share is fixed at 50; the rate and the number of days are what tests vary.
    sql(QStringLiteral("INSERT INTO DescuentosPrP (idDescuentoPrP, Descripcion, PorcentajeMinimoPagado, Alicuota, "
                       "Dias) VALUES ('%1', 'PRONTO %1', 50, %2, %3)")
            .arg(QLatin1String(id), QLatin1String(alicuota), QString::number(dias)));
  }
  // A posted sale of neto `neto`; its key.
  qint32 venta(const char* neto = "270", const char* impuestos = "43.2") {
    // The database adds up the total: the default sale of 270 with 43.2 of tax gets a GranTotal of
    // 313.2.
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idCompania, idSedeCompania, VentaRealizada, Neto, Impuestos, "
                       "GranTotal, DescripcionModoPago) VALUES ('DEF', 'DEF', 'DEF', 1, %1, %2, %1 + %2, 'Contado')")
            .arg(QLatin1String(neto), QLatin1String(impuestos)));
    return ultimo("Ventas", "idVenta");
  }
  // A line of the sale; its key.
  qint32 renglon(qint32 idVenta, const char* cant, const char* precio, const char* descuento, const char* impuesto,
                 int quitado = 0) {
    // The amounts are stored as given. Nothing here ties impuesto to quantity, price and discount,
    // so the caller has to pass figures that agree.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, PrecioUnitario, "
                       "DescuentoUnitario, Impuesto, Quitado) VALUES (2, 'T1', %1, %2, %3, %4, %5, %6)")
            .arg(QString::number(idVenta), QLatin1String(cant), QLatin1String(precio), QLatin1String(descuento),
                 QLatin1String(impuesto), QString::number(quitado)));
    return ultimo("MovimientoInventario_A", "idMovimientoInventario");
  }
  qint32 impuestoRenglon(qint32 idRenglon, const char* base, const char* exento, const char* alicuota,
                         const char* impuesto) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, idImpuesto, "
                       "BaseImponible, Exento, Alicuota, Impuesto) VALUES (%1, 'IVA', %2, %3, %4, %5)")
            .arg(QString::number(idRenglon), QLatin1String(base), QLatin1String(exento), QLatin1String(alicuota),
                 QLatin1String(impuesto)));
    return ultimo("MovimientoInventario_Impuestos_A", "idMovimientoInventario_Impuesto");
  }
  // A breakdown row: the eight amounts are `base`, `base`/10, ... so each
  // column shows its own reduction.
  void desglose(const char* tabla, const char* columna, qint32 clave, const char* idImpuesto) {
    // The same figures serve both breakdown tables, with tabla and columna naming the target and
    // its key column. Tax is 90 x 0.16 = 14.4, and the eight amounts of one row add up to 215.32,
    // the total that huella starts from.
    sql(QStringLiteral("INSERT INTO %1 (%2, idImpuesto, BaseImponible, Exento, Impuesto, BaseRetencion, "
                       "MontoRetencion, RedBI, RedExento, RedImpuesto, Alicuota) VALUES (%3, '%4', 90, 10, 14.4, 90, "
                       "10.8, 0.02, 0.04, 0.06, 0.16)")
            .arg(QLatin1String(tabla), QLatin1String(columna), QString::number(clave), QLatin1String(idImpuesto)));
  }
  // The sale of the usual case: one line of 3 x (100 - 10) with a 16 %
  // tax row on 270, the breakdown, and its receivable of `monto`, of
  // which `cancelado` is paid.
  void ventaACredito(const char* monto = "-1000", const char* cancelado = "950",
                     const char* origen = "VENTA") {
    // Built from the top down, because the line needs the sale's key, the tax row the line's, and
    // the receivable the sale's as its CodigoOrigen. The three keys stay in members for the test
    // to use.
    venta_ = venta();
    renglon_ = renglon(venta_, "3", "100", "10", "43.2");
    impuestoRenglon(renglon_, "270", "0", "0.16", "43.2");
    desglose("Ventas_Impuestos", "idVenta", venta_, "IVA");
    // The parentheses in -(%3) matter: with "-1000" they give -(-1000) = 1000 for Debe, whereas
    // two minus signs in a row start a comment in SQL. By default Haber equals Cancelado, 950, so
    // 50 remain due, which is 95 % paid. The receivable's amount is independent of the sale's
    // total.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Monto, MontoBruto, Cancelado, Debe, Haber, Valido, FechaValidacion, Fecha, Vencimiento, "
                       "idCompania, idSedeCompania, RWVS) VALUES ('CXCOBRAR', 'DEF', '%1', %2, %3, %3, %4, -(%3), "
                       "%4, 1, '2026-03-01 15:00:00', '2026-03-01 15:00:00', '2026-03-31 15:00:00', 'DEF', 'DEF', "
                       "3)")
            .arg(QLatin1String(origen), QString::number(venta_), QLatin1String(monto), QLatin1String(cancelado)));
    movimiento_ = ultimo("MovimientoCuenta", "idMovimientoCuenta");
    desglose("MovimientoCuenta_Impuestos", "idMovimientoCuenta", movimiento_, "IVA");
  }

  // Everything a discount or a change could write.
  QString huella() {
    QString h;
    // Each query is padded with zeros to five columns so that one loop can read them all. COALESCE
    // turns the NULL that SUM gives for an empty table into 0.
    for (const char* s :
         {"SELECT COALESCE(SUM(DescuentoPrP), 0), COALESCE(SUM(Neto), 0), COALESCE(SUM(Impuestos), 0), "
          "COALESCE(SUM(GranTotal), 0), COALESCE(SUM(RWVS), 0) FROM Ventas",
          "SELECT COALESCE(SUM(DescuentoPrP), 0), COALESCE(SUM(Impuesto), 0), COUNT(*), 0, 0 FROM "
          "MovimientoInventario_A",
          "SELECT COALESCE(SUM(BaseImponible), 0), COALESCE(SUM(Exento), 0), COALESCE(SUM(Impuesto), 0), 0, 0 FROM "
          "MovimientoInventario_Impuestos_A",
          "SELECT COALESCE(SUM(BaseImponible + Exento + Impuesto + BaseRetencion + MontoRetencion + RedBI + RedExento "
          "+ RedImpuesto), 0), COUNT(*), 0, 0, 0 FROM Ventas_Impuestos",
          "SELECT COALESCE(SUM(BaseImponible + Exento + Impuesto + BaseRetencion + MontoRetencion + RedBI + RedExento "
          "+ RedImpuesto), 0), COUNT(*), 0, 0, 0 FROM MovimientoCuenta_Impuestos",
          "SELECT COALESCE(SUM(Cancelado), 0), COALESCE(SUM(Haber), 0), COALESCE(SUM(DescuentoPrP), 0), "
          "SUM(CASE WHEN AplicaPrP = 1 THEN 1 ELSE 0 END), COALESCE(SUM(RWVS), 0) FROM MovimientoCuenta"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromUtf8(s)) && q.next()) << s << q.lastError().text().toStdString();
      for (int i = 0; i < 5; ++i) {
        // Going through Monto gives both engines the same text for equal figures; what cannot be
        // read as money keeps its plain text.
        const auto m = Monto::desdeVariant(q.value(i));
        h += (m ? m->toStringFijo() : q.value(i).toString()) + u'|';
      }
    }
    return h;
  }

  MensajesGuionados guion_;
  SesionCaja sesion_;
  // The receivable is dated 2026-03-01 15:00, so by default four calendar dates have passed but
  // just three full days of 24 hours. Keep this in mind when choosing the days of a rule near its
  // limit.
  QDateTime reloj_ = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
  qint32 lote_ = 0;
  qint32 venta_ = 0;
  qint32 renglon_ = 0;
  qint32 movimiento_ = 0;
};
