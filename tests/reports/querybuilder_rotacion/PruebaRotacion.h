#pragma once
// The movement summary (63) and the fiscal inventory rotation (66) on a
// database made from the shipped scripts of each engine, read through a
// station of the program (on MariaDB under the daily login the program
// creates, never an administrator), with the report service of a test
// application and its temporary tables installed. The generation window is
// a fake: when shown it writes the test's rows under the run id it was
// given and answers that id (or none) and the descriptor of the test.
// The station and the report service come from the shared fixture
// (support_consultas); the program keeps its own company and the runs have
// no company scope. Its inventory has a snapshot with stock, which the
// general summary starts from.
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "RegistroServicios.h"
#include "computed/IVentanaReporteTemporal.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/TablasTemporalesReporte.h"
#include "numeros/Monto.h"

namespace rotacion_prueba {

// One row the window computes: warehouse, item, unit, origin, then the
// quantities and costs as decimal texts.
struct FilaResumen {
  const char* deposito;
  const char* item;
  const char* unidad;
  const char* origen;
  const char* inicial;
  const char* entradas;
  const char* trasladosD;
  const char* devoluciones;
  const char* salidas;
  const char* ventas;
  const char* trasladosH;
  const char* actual;
  const char* entradasC = "0";
  const char* trasladosDC = "0";
  const char* devolucionesC = "0";
  const char* salidasC = "0";
  const char* ventasC = "0";
  const char* trasladosHC = "0";
};

// What the window is scripted to do, and what it was asked.
struct GuionVentana {
  std::vector<FilaResumen> filas;
  bool producir = true;  // false: the run gives no id and writes nothing
  QString descriptor = QStringLiteral("Período: Abril 2026");
  int creadas = 0;
  int mostradas = 0;
  QString accion, id, tabla;
};

inline bool EscribirFila(clsDB& db, const QString& instancia, const FilaResumen& f) {
  return db.EjecutarSQLParam(
      QStringLiteral("INSERT INTO rptTemporal_ResumenKardexInventario (idInstancia, idDeposito, idItem, idUnidad, "
                     "Fecha, OrigenInicial, CantidadInicial, Entradas, TrasladosD, Devoluciones, Salidas, Ventas, "
                     "TrasladosH, CantidadActual, Entradas_C, TrasladosD_C, Devoluciones_C, Salidas_C, Ventas_C, "
                     "TrasladosH_C) VALUES (?, ?, ?, ?, '2026-04-01 00:00:00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?)"),
      nullptr,
      {instancia, QString::fromUtf8(f.deposito), QString::fromUtf8(f.item), QString::fromUtf8(f.unidad),
       QString::fromUtf8(f.origen), QString::fromLatin1(f.inicial), QString::fromLatin1(f.entradas),
       QString::fromLatin1(f.trasladosD), QString::fromLatin1(f.devoluciones), QString::fromLatin1(f.salidas),
       QString::fromLatin1(f.ventas), QString::fromLatin1(f.trasladosH), QString::fromLatin1(f.actual),
       QString::fromLatin1(f.entradasC), QString::fromLatin1(f.trasladosDC), QString::fromLatin1(f.devolucionesC),
       QString::fromLatin1(f.salidasC), QString::fromLatin1(f.ventasC), QString::fromLatin1(f.trasladosHC)},
      {.avisarError = false});
}

class VentanaFalsa : public IVentanaReporteTemporal {
 public:
  VentanaFalsa(GuionVentana& g, clsDB& db) : g_(g), db_(db) { ++g_.creadas; }
  void TipoAccion(const QString& a) override { g_.accion = a; }
  QString TipoAccion() const override { return g_.accion; }
  void IdInstancia(const QString& id) override { g_.id = id; }
  QString IdInstancia() const override { return g_.id; }
  void TablaTemporal(const QString& t) override { g_.tabla = t; }
  QString TablaTemporal() const override { return g_.tabla; }
  void MostrarModal() override {
    ++g_.mostradas;
    // A run that gives nothing leaves nothing, as the real window's.
    if (!g_.producir) return;
    for (const FilaResumen& f : g_.filas) EXPECT_TRUE(EscribirFila(db_, g_.id, f)) << f.item;
  }
  QString IdResultado() const override { return g_.producir ? g_.id : QString(); }
  QString Descriptor() const override { return g_.descriptor; }

 private:
  GuionVentana& g_;
  clsDB& db_;
};

// The archive's answer scripted.
class AplicacionRotacion : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  bool archivar = true;
  bool ArchivarMI(const QVariantList&) override { return archivar; }
};

class PruebaRotacion : public consultas_prueba::PruebaEstacionReportes<AplicacionRotacion> {
 protected:
  PruebaRotacion() : PruebaEstacionReportes(QStringLiteral("rotacion")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    IVentanaReporteTemporal::Instalar(
        [this](IAplicacion&, clsDB& db) { return std::make_unique<VentanaFalsa>(ventana, db); });
  }
  void RetirarServicios() override {
    IVentanaReporteTemporal::Instalar({});
    RegistroServicios::Retirar<TablasTemporalesReporte>();
  }
  void DatosPrevios() override {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'Tornillo 3/8'), ('B', "
                       "'Tuerca \"fina\"')"));
    sql(QStringLiteral("INSERT INTO InstantaneasInventario (Dia, Inv, Fecha, TotalPiezas) VALUES ('2026-04-01 "
                       "00:00:00', 'DEF', '2026-04-01 08:00:00', 12)"));
  }
  void CompaniaPredeterminada() override { app.Compania_().Inventario = QStringLiteral("DEF"); }

  static std::unique_ptr<ContextoCorridaReporte> Contexto(int n, int modo = 1) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = modo;
    c->Alcance = std::make_shared<const AlcanceCompania>();
    return c;
  }

  int FilasTemporales(const QString& instancia = {}) {
    if (instancia.isEmpty()) return contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_ResumenKardexInventario"));
    return contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_ResumenKardexInventario WHERE idInstancia = ?"),
                  {instancia});
  }

  // A value as the tests compare it: NULL, a number read back half to even
  // to four decimals, a moment as "yyyy-MM-dd hh:mm:ss", or the text.
  static QString Texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
        t == QMetaType::ULongLong) {
      const std::optional<Monto> m = Monto::desdeVariant(v);
      if (m) return m->toString();
    }
    const QString s = v.toString();
    static const QRegularExpression numero(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (numero.match(s).hasMatch()) {
      const std::optional<Monto> m = Monto::leerInvariante(s);
      if (m) return m->toString();
    }
    return s;
  }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  GuionVentana ventana;
};

}  // namespace rotacion_prueba
