#pragma once
// A fresh database on each engine with two customers besides the walk-in
// one and helpers to write stored sales, and a security stand-in that
// grants the rights a test names and writes its events as rows of the
// event log on the connection it is handed, so a rollback takes them back.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>

#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadPos : public ServiciosSeguridad {
 public:
  // Starts empty, so every right is refused until a test inserts its number.
  std::set<qint32> concedidos;
  // Atomic because stations on several threads may log events at once; despuesDelEvento has no
  // such protection, so set it before they start.
  std::atomic<bool> fallarEvento{false};
  // Run once the event row is written, still inside the caller's transaction.
  std::function<void()> despuesDelEvento;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    // A null connection counts as a failure too, since the row has to go through the caller's own
    // connection to share its transaction.
    if (fallarEvento || !db) return false;
    // PeligrosidadEvento keeps whether it was written inside a transaction.
    const bool escrito = db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena, PeligrosidadEvento) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        nullptr,
        {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena,
         db->NivelTransaccion() > 0 ? 1 : 0},
        {.avisarError = false});
    // A failed insert skips the hook, so a test that stops a station here knows the row exists
    // and, if a transaction is open, is still uncommitted.
    if (escrito && despuesDelEvento) despuesDelEvento();
    return escrito;
  }
};

// Installs a stand-in for the test's lifetime.
template <class I, class T>
class Instalado {
 public:
  Instalado() : impl(std::make_shared<T>()) { RegistroServicios::Instalar<I>(impl); }
  // Retirar names only the interface, not the object, so keep one Instalado per interface alive at
  // a time.
  ~Instalado() { RegistroServicios::Retirar<I>(); }
  T* operator->() { return impl.get(); }
  T& operator*() { return *impl; }
  std::shared_ptr<T> impl;
};

class PruebaVentasPos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, so it must be
    // checked before touching the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'DOS')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C3', 'TRES')");
    // The quote is already doubled for the SQL literal, so the stored code is O'H; venta() takes
    // the plain form and doubles it itself.
    for (const char* c : {"O''H", "OTRA"}) {
      sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('%1', 'X')").arg(QLatin1String(c)));
      sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT '%1', 'DEF', Inv FROM "
                         "CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'")
              .arg(QLatin1String(c)));
    }
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* texto) { sql(QString::fromUtf8(texto)); }
  // No row and a failed query both give an invalid QVariant, which cuantos() and sello() turn into
  // 0.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }

  // Amounts are numbers written as text, pasted unquoted into the INSERT.
  struct Venta {
    const char* compania = "DEF";
    const char* cliente = "C1";
    bool realizada = true;
    bool puntoDeVenta = true;
    bool esNota = false;
    const char* subTotal = "100";
    const char* descuentos = "0";
    const char* otroDescuento = "0";
    const char* fecha = "2026-01-01 10:00:00";
  };
  // Stores a sale and answers its id.
  qint32 venta(const Venta& v) {
    // %6 is used twice, so GranTotal equals SubTotal whatever the discounts: 100 with discounts of
    // 5 and 5 still stores 100.
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
                       "PuntoDeVenta, EsNota, SubTotal, Descuentos, OtroDescuento, GranTotal, FechaCreacion) VALUES "
                       "('%1', 'DEF', '%2', 'DEF', %3, %4, %5, %6, %7, %8, %6, '%9')")
            .arg(QLatin1String(v.cliente), QString::fromUtf8(v.compania).replace(u'\'', QStringLiteral("''")))
            .arg(int(v.realizada))
            .arg(int(v.puntoDeVenta))
            .arg(int(v.esNota))
            .arg(QLatin1String(v.subTotal), QLatin1String(v.descuentos), QLatin1String(v.otroDescuento),
                 QLatin1String(v.fecha)));
    // The highest id is the new sale's only while no other connection is adding sales.
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  // An empty prefix is stored as NULL, and an unknown idVenta inserts nothing without failing.
  void documento(qint32 idVenta, int tipo, int numero, const char* prefijo = "") {
    // Numbered in the sale's company.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, idCompania) SELECT idVenta, %2, "
                       "%3, %4, idCompania FROM Ventas WHERE idVenta = %1")
            .arg(idVenta)
            .arg(tipo)
            .arg(numero)
            .arg(*prefijo ? QStringLiteral("'%1'").arg(QLatin1String(prefijo)) : QStringLiteral("NULL")));
  }
  QString cliente(qint32 idVenta) {
    return valor(QStringLiteral("SELECT idCliente FROM Ventas WHERE idVenta = %1").arg(idVenta)).toString();
  }
  qint64 sello(qint32 idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }
};
