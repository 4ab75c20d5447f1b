#pragma once
// A fresh database of the shipped scripts on each engine, with two
// customers of their own credit terms, a session with a fixed server clock,
// scripted prompts, a charge-to-account and cash window that act from a
// script, a drawer that records its openings, and the sale's taxes (the VAT
// withheld and one tax row per movement, or a failure when told).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <optional>
#include <tuple>
#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "cobros/IVentanasCobro.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "encabezado/EncabezadoVenta.h"
#include "IdentificadoresReales.h"

// The windows, acting from a script; every call is logged in order with the
// drawer's openings, so a test can tell which came first.
class VentanasCobroGuionadas : public IVentanasCobro {
 public:
  std::deque<std::optional<RespuestaPosteoCredito>> creditos;  // nullopt: cancelled
  std::deque<std::optional<Monto>> efectivos;
  std::vector<PreguntaPosteoCredito> preguntasCredito;
  QStringList *registro = nullptr;
  bool disponible = true;

  bool Disponible() const override { return disponible; }
  bool PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) override {
    preguntasCredito.push_back(p);
    if (registro) *registro << QStringLiteral("credito");
    if (creditos.empty()) return false;
    const auto a = creditos.front();
    creditos.pop_front();
    if (!a) return false;
    r = *a;
    return true;
  }
  // Payment window: stored lines of the sale (nullopt: unreadable), whether
  // it can be prepared, and the lines the user enters (nullopt: cancelled).
  std::optional<std::vector<LineaFormaDePago>> guardados = std::vector<LineaFormaDePago>{};
  bool preparable = true;
  bool tactil = false;
  std::optional<std::vector<LineaFormaDePago>> tecleados;
  std::vector<AperturaFormaDePago> aperturas;
  std::optional<std::pair<QString, QString>> transferencia;  // account, reference
  // After-save question: the option the user picks (nullopt: cancelled)
  // and whether it made it the default; the options it was opened with.
  std::optional<std::pair<qint32, bool>> accion;
  std::vector<std::tuple<qint32, bool, bool>> accionesAbiertas;

  bool SoportaTouch() const override { return tactil; }
  bool CargarPagosVenta(qint32, PagosVenta& pagos) override {
    if (!guardados) return false;
    pagos.LimpiarRenglones();
    for (const LineaFormaDePago& l : *guardados) pagos.AgregarLinea(l);
    return true;
  }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    aperturas.push_back(a);
    if (registro) *registro << QStringLiteral("preparar");
    return preparable;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& pagos) override {
    if (registro) *registro << QStringLiteral("mostrar");
    if (!tecleados) return false;
    pagos.LimpiarRenglones();
    for (const LineaFormaDePago& l : *tecleados) pagos.AgregarLinea(l);
    return true;
  }
  bool DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) override {
    if (registro) *registro << QStringLiteral("transferencia ") + beneficiario;
    if (!transferencia) return false;
    cuenta = transferencia->first;
    referencia = transferencia->second;
    beneficiario = QStringLiteral("BENEFICIARIO");
    return true;
  }
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override {
    accionesAbiertas.emplace_back(inicial, abandonar, espera);
    if (!accion) return false;
    opcion = accion->first;
    predeterminar = accion->second;
    return true;
  }
  bool Efectivo(const Monto& monto, Monto& recibido, bool& coma) override {
    if (registro) *registro << QStringLiteral("efectivo ") + monto.toStringFijo();
    if (efectivos.empty()) return false;
    const auto a = efectivos.front();
    efectivos.pop_front();
    if (!a) return false;
    recibido = *a;
    coma = true;
    return true;
  }
};

// The right to charge another customer's account, held unless told.
class SeguridadCobros : public ServiciosSeguridad {
 public:
  bool otroCliente = true;
  std::vector<qint32> pedidos;
  bool VerificarPermiso(qint32 p, const QString&, const QString&, bool, bool, QString*) override {
    pedidos.push_back(p);
    return otroCliente && p == 275;
  }
};

class GavetaGrabada : public ServiciosPerifericos {
 public:
  QStringList* registro = nullptr;
  bool AbrirGaveta(bool, bool) override {
    if (registro) *registro << QStringLiteral("gaveta");
    return true;
  }
};

class ImpuestosVenta : public IImpuestosMovimientoCuenta {
 public:
  Monto retenido;
  bool fallar = false;
  Monto TotalRetenciones() const override { return retenido; }
  bool AgregarEnMovimiento(clsDB& db, qint32 id) override {
    if (fallar) return false;
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, "
                                              "BaseImponible, Impuesto, Alicuota) VALUES (?, 'IVA', '100', '16', '0.16')"),
                               nullptr, {id});
  }
};

inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaCobros : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("UPDATE Clientes SET DiasCredito = 30, DiasTolerancia = 5, LimiteCredito = 1000 WHERE idCliente = 'DEF'");
    sql("INSERT INTO Clientes (idCliente, Descripcion, DiasCredito) VALUES ('C2', 'OTRO CLIENTE', -15)");
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = reales::Usuario();
    sesion_.ahora = [this] { return reloj_; };
    sesion_.loteAbierto = [](clsDB&) { return 0; };
    ventanas_.registro = &registro_;
    gaveta_.registro = &registro_;
    PrestarServicio<IVentanasCobro>(&ventanas_);
    PrestarServicio<ServiciosPerifericos>(&gaveta_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCobro>();
    RegistroServicios::Retirar<ServiciosPerifericos>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  qint32 filas(const char* tabla) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla)).toInt();
  }
  QVariant columna(const char* c, qint32 id) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(c))
                     .arg(id));
  }
  Monto monto(const char* c, qint32 id) { return *Monto::desdeVariant(columna(c, id)); }

  // A stored sale of the customer for the total, with its tax total.
  EncabezadoVenta venta(const char* total, const char* impuestos = "0", const char* cliente = "DEF") {
    EncabezadoVenta e;
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, Notas) VALUES ('%1', 'V')").arg(QLatin1String(cliente)));
    e.idVenta = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    e.idCliente = QString::fromLatin1(cliente);
    e.idUsuario = QStringLiteral("VENDEDOR");
    e.FechaCreacion = QDateTime(QDate(2026, 5, 2), QTime(10, 0));
    e.GranTotal = M(total);
    e.Impuestos = M(impuestos);
    return e;
  }

  static RespuestaPosteoCredito acepta(const char* cliente, qint32 dias, const char* concepto = "",
                                       bool diferente = false, bool facturar = false) {
    RespuestaPosteoCredito r;
    r.idCliente = QString::fromLatin1(cliente);
    r.DiasCredito = dias;
    r.Concepto = QString::fromUtf8(concepto);
    r.ClienteDiferente = diferente;
    r.FacturarAlFinal = facturar;
    return r;
  }

  MensajesGuionados guion_;
  VentanasCobroGuionadas ventanas_;
  GavetaGrabada gaveta_;
  SeguridadCobros seguridad_;
  QStringList registro_;
  ImpuestosVenta impuestos_;
  SesionCaja sesion_;
  QDateTime reloj_ = QDateTime(QDate(2026, 5, 2), QTime(10, 5, 0));
};
