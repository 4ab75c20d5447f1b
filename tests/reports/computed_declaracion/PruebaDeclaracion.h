#pragma once
// What the VAT return's storage tests share: a fresh database of the
// shipped scripts on each engine, the return worked on the station's own
// connection (on MariaDB under a daily login the program creates, never an
// administrator), a purchase and a sale per month, the option prompt and
// the manual-entry window answered from a script.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clsRecordset.h"
#include "computed/DialogoDeclaracionManual.h"
#include "computed/clsReporteDeclaracionIVA.h"
#include "dialogos/DialogosInstalados.h"

namespace prueba_declaracion {

inline Monto m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value(); }

// One question of the option prompt, as it was asked.
struct Pregunta {
  qint32 opciones = 0;
  qint32 predeterminada = 0;
  QString titulo, opcion1, opcion2;
};

// The option prompt's script: the answers in turn (none left: cancelled).
struct GuionOpciones {
  std::deque<qint32> respuestas;
  std::vector<Pregunta> preguntas;
};
inline GuionOpciones& guionOpciones() {
  static GuionOpciones g;
  return g;
}
inline qint32 OpcionGuionada(bool, qint32 n, qint32 predeterminada, const QString& titulo, const QString& o1,
                             const QString& o2, const QString&, const QString&) {
  GuionOpciones& g = guionOpciones();
  g.preguntas.push_back({n, predeterminada, titulo, o1, o2});
  if (g.respuestas.empty()) return 0;
  const qint32 r = g.respuestas.front();
  g.respuestas.pop_front();
  return r;
}

// The manual-entry window's script: the amounts typed, or nullopt for a
// cancelled window; `mientras` runs while the user types.
struct GuionVentana {
  std::deque<std::optional<std::pair<Monto, Monto>>> respuestas;
  std::function<void()> mientras;
  int mostradas = 0;
};
inline GuionVentana& guionVentana() {
  static GuionVentana g;
  return g;
}
class VentanaGuionada : public DialogoDeclaracionManual {
 public:
  bool Mostrar(Monto& excedente, Monto& retencion) override {
    GuionVentana& g = guionVentana();
    ++g.mostradas;
    if (g.mientras) g.mientras();
    if (g.respuestas.empty()) return false;
    const auto r = g.respuestas.front();
    g.respuestas.pop_front();
    if (!r) return false;
    excedente = r->first;
    retencion = r->second;
    return true;
  }
};

}  // namespace prueba_declaracion

class PruebaDeclaracion : public PruebaConEsquema {
 protected:
  using Paso = clsReporteDeclaracionIVA::Paso;

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    prueba_declaracion::guionOpciones() = {};
    prueba_declaracion::guionVentana() = {};
    DialogosInstalados::InstalarOpciones(&prueba_declaracion::OpcionGuionada);
    DialogoDeclaracionManual::InstalarFabrica(
        [] { return std::make_unique<prueba_declaracion::VentanaGuionada>(); });

    sql("DELETE FROM Impuestos");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('G16', 'IVA', 0.16, 'GENERAL', 0, 1)");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    // April: a purchase with 48 of wholly deductible credit, no sales.
    compra(1, "2026-04-10 09:00:00", "300", "48");
    // May: a purchase with 16 of credit and a sale of 160 of tax, 120 of
    // it withheld by the customer.
    compra(2, "2026-05-10 09:00:00", "100", "16");
    venta(1, "2026-05-12 10:00:00", "1000", "160", "120");

    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("declaracion"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    DialogoDeclaracionManual::InstalarFabrica({});
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }

  void compra(int id, const char* fecha, const char* base, const char* impuesto) {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, Fiscal, CreditoFiscal, "
                       "CreditoFiscalDeducible, OrigenCompra, FechaCreacion) VALUES (%1, 'COMPRA', 'P1', 'DEF', 1, 1, "
                       "1, 0, '%2')")
            .arg(id)
            .arg(QLatin1String(fecha)));
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, "
                       "MontoRetencion) VALUES (%1, 'G16', %2, %3, 0, 0)")
            .arg(id)
            .arg(QLatin1String(base), QLatin1String(impuesto)));
  }
  void venta(int id, const char* periodo, const char* base, const char* impuesto, const char* retenido) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idCliente, VentaRealizada, CobroAdelantado, Anulado) "
                       "VALUES (%1, 'DEF', 'C1', 1, 0, 0)")
            .arg(id));
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PeriodoLibro, SerialImpresoraFiscal) VALUES "
                       "(%1, 0, %1, '%2', 'Z1')")
            .arg(id)
            .arg(QLatin1String(periodo)));
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Exento, "
                       "MontoRetencion, RedBI, RedImpuesto) VALUES (%1, 'G16', %2, %3, 0, %4, 0, 0)")
            .arg(id)
            .arg(QLatin1String(base), QLatin1String(impuesto), QLatin1String(retenido)));
  }
  // A row of the table as a test wrote it by hand.
  void fila(const char* periodo, const char* excedente, const char* retencion, int manual) {
    sql(QStringLiteral("INSERT INTO DeclaracionIVA (idCompania, Periodo, ExcedenteCreditoFiscalPeriodoSiguiente, "
                       "RetencionIVANoAplicado, DatosResidualesIntroducidosManual) VALUES ('DEF', '%1', %2, %3, %4)")
            .arg(QLatin1String(periodo), QLatin1String(excedente), QLatin1String(retencion))
            .arg(manual));
  }

  // The company's row of a month as "excess withholdings flag", or
  // "ninguna"; the rows of every month with "; " between them.
  std::string guardada(const QDate& periodo) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM DeclaracionIVA WHERE idCompania = 'DEF' AND Periodo = ?"),
                          {periodo}))
      return "sin tabla";
    if (rs.Eof()) return "ninguna";
    return (rs.MontoCampo(QStringLiteral("ExcedenteCreditoFiscalPeriodoSiguiente")).toString() + u' ' +
            rs.MontoCampo(QStringLiteral("RetencionIVANoAplicado")).toString() + u' ' +
            QString::number(rs.Entero(QStringLiteral("DatosResidualesIntroducidosManual"))))
        .toStdString();
  }
  int filas() {
    QSqlQuery q(db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM DeclaracionIVA")) && q.next() ? q.value(0).toInt() : -1;
  }

  static QDate marzo() { return QDate(2026, 3, 1); }
  static QDate abril() { return QDate(2026, 4, 1); }
  static QDate mayo() { return QDate(2026, 5, 1); }

  EstacionDiaria diaria_;
  clsDB estacion_;
};
