#pragma once
// The movement summary (63) and the fiscal inventory rotation (66) on a
// database made from the shipped scripts of each engine, read through a
// station of the program (on MariaDB under the daily login the program
// creates, never an administrator), with the report service of a test
// application and its temporary tables installed. The generation window is
// a fake: when shown it writes the test's rows under the run id it was
// given and answers that id (or none) and the descriptor of the test.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <optional>
#include <vector>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/IVentanaReporteTemporal.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/AlcanceCompania.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/TablasTemporalesReporte.h"
#include "engine/clsZelReportes.h"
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

class PruebaRotacion : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'Tornillo 3/8'), ('B', "
                       "'Tuerca \"fina\"')"));
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("rotacion"), conexion_, error))
        << error.toStdString();
    db_.Conexion(conexion_);
    TablasTemporalesZel::Instalar();
    IVentanaReporteTemporal::Instalar(
        [this](IAplicacion&, clsDB& db) { return std::make_unique<VentanaFalsa>(ventana, db); });
  }
  void TearDown() override {
    reportes_.reset();
    IVentanaReporteTemporal::Instalar({});
    RegistroServicios::Retirar<TablasTemporalesReporte>();
    db_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    if (db().isValid()) estacion_.Cerrar(db());
    PruebaConMotor::TearDown();
  }

  clsZelReportes& NuevoServicio() {
    reportes_.reset();
    reportes_ = std::make_unique<clsZelReportes>(conector);
    return *reportes_;
  }
  void CerrarServicio() { reportes_.reset(); }

  static std::unique_ptr<ContextoCorridaReporte> Contexto(int n, int modo = 1) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = modo;
    c->Alcance = std::make_shared<const AlcanceCompania>();
    return c;
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  int contar(const QString& texto, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    q.prepare(texto);
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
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

  // The rows of the query the run was left with, those columns of each
  // joined by "|", in the order the query gives them.
  QStringList Filas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, c.SQL, c.Valores, {.avisarError = false}))
        << c.SQL.toStdString() << ": " << db_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (const QString& col : columnas) {
        EXPECT_GE(rs.IndiceCampo(col), 0) << col.toStdString();
        f << Texto(rs.Valor(col));
      }
      r << f.join(u'|');
    }
    return r;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB db_;
  AplicacionRotacion app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  GuionVentana ventana;

 private:
  std::unique_ptr<clsZelReportes> reportes_;
};

}  // namespace rotacion_prueba
