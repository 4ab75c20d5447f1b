#pragma once
// The report tests on a database made from the shipped scripts of each
// engine, read through a station of the program (on MariaDB under the daily
// login the program creates, never an administrator), with the report
// service of a test application App (AplicacionReportesDePrueba or one
// derived from it) on the default company's scope. A folder's fixture
// derives from it, naming its station and installing its own dialogs.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <initializer_list>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "TextoValor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "engine/ConstructorDatosReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"

namespace consultas_prueba {

template <class App>
class PruebaEstacionReportes : public PruebaConMotor {
 protected:
  // estacion: the name the station of the test opens under.
  explicit PruebaEstacionReportes(QString estacion) : nombreEstacion_(std::move(estacion)) {}

  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    DatosPrevios();
    if (HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, nombreEstacion_, conexion_, error))
        << error.toStdString();
    db_.Conexion(conexion_);
    CompaniaPredeterminada();
  }
  // Rows a fixture writes as the administrator, before the station opens.
  virtual void DatosPrevios() {}
  // The program's company and the fixture's scope: the default company,
  // branch and inventory "DEF" unless a fixture says otherwise.
  virtual void CompaniaPredeterminada() {
    app.Compania_().Codigo = QStringLiteral("DEF");
    app.Compania_().Sede = QStringLiteral("DEF");
    app.Compania_().Inventario = QStringLiteral("DEF");
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
  }
  void TearDown() override {
    reportes_.reset();
    RetirarServicios();
    db_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    if (db().isValid()) estacion_.Cerrar(db());
    PruebaConMotor::TearDown();
  }
  // The services and dialogs a fixture installed, taken back once the
  // report service is gone and before the station closes.
  virtual void RetirarServicios() {}

  // The report service, made once the test has granted its rights (it reads
  // them when it is made: a new one after a right changes).
  clsZelReportes& Reportes() {
    if (!reportes_) reportes_ = std::make_unique<clsZelReportes>(conector);
    return *reportes_;
  }
  // Ends the report service: the temporary rows it kept go with it.
  void CerrarServicio() { reportes_.reset(); }
  // A new report service: it reads the user's rights as it is made.
  clsZelReportes& NuevoServicio() {
    CerrarServicio();
    return Reportes();
  }

  // A run of report n in the mode given, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, qint32 modo = 0, bool sinAlcance = false) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = modo;
    c->Alcance = std::make_shared<const AlcanceCompania>(sinAlcance ? AlcanceCompania{} : alcance);
    return c;
  }

  // The values a run takes are the branch's declared ones, refused before
  // anything is composed otherwise (as the run does).
  static bool Admite(const ConstructorDatosReporte& b, const ContextoCorridaReporte& c) {
    QString motivo;
    return b.Declaracion(c.Modulo, c.ClaveReporte).Admite(c.Parametros, motivo);
  }

  // Hostile values each refused by the declaration of report n.
  struct Hostil {
    const char* que;
    std::function<void(ParametrosReporte&)> poner;
  };
  void EsperarRechazados(const ConstructorDatosReporte& b, int n, std::initializer_list<Hostil> hostiles) {
    for (const Hostil& h : hostiles) {
      SCOPED_TRACE(h.que);
      auto ctx = Contexto(n);
      h.poner(ctx->Parametros);
      EXPECT_FALSE(Admite(b, *ctx));
    }
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // The first column of the first row of a query with its values, as a
  // whole number; -1 when it does not run or gives no row.
  int contar(const QString& texto, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    q.prepare(texto);
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
  }

  // A value as the tests compare it (TextoValor); a fixture whose tests
  // read whole numbers as written hides it and hands TextoColumna its own.
  static QString Texto(const QVariant& v) { return TextoValor(v); }
  virtual QString TextoColumna(const QVariant& v) const { return Texto(v); }

  // The rows of a query with its values, those columns of each joined by
  // "|"; the query must open.
  QStringList Filas(const QString& consulta, const QVariantList& valores, const QStringList& columnas) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, consulta, valores, {.avisarError = false}))
        << consulta.toStdString() << ": " << db_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (const QString& col : columnas) {
        EXPECT_GE(rs.IndiceCampo(col), 0) << col.toStdString();
        f << TextoColumna(rs.Valor(col));
      }
      r << f.join(u'|');
    }
    return r;
  }
  // The rows bound to a design, those columns of each joined by "|".
  QStringList Enlazadas(const ReporteGrafico* d, const QStringList& columnas) {
    if (!d || !d->Datos()) return {QStringLiteral("<nada enlazado>")};
    QStringList r;
    clsRecordset& rs = *d->Datos();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (const QString& col : columnas) {
        EXPECT_GE(rs.IndiceCampo(col), 0) << col.toStdString();
        f << TextoColumna(rs.Valor(col));
      }
      r << f.join(u'|');
    }
    return r;
  }
  QStringList Enlazadas(const ReporteGrafico& d, const QStringList& columnas) { return Enlazadas(&d, columnas); }
  // The library's subreport slot n (1 to 11), and none of them filled,
  // in the library or in the run.
  static std::shared_ptr<ReporteGrafico> Ranura(int n) { return EstadoReportes::Actual()->SubReporte(n - 1); }
  static void SinRanuras(const ContextoCorridaReporte& c) {
    for (int n = 1; n <= 11; ++n) {
      EXPECT_EQ(Ranura(n), nullptr) << n;
      EXPECT_EQ(c.Subreportes[static_cast<size_t>(n - 1)], nullptr) << n;
    }
  }
  // The rows of the query the run was left with.
  QStringList Filas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    return Filas(c.SQL, c.Valores, columnas);
  }
  // The same rows in text order, for a query that leaves its order open.
  QStringList FilasOrdenadas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    QStringList r = Filas(c, columnas);
    r.sort();
    return r;
  }
  // The names of the query's columns, in order.
  QStringList Columnas(const ContextoCorridaReporte& c) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.prepare(c.SQL));
    for (const QVariant& v : c.Valores) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QStringList r;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) r << rec.fieldName(i);
    return r;
  }

  // A second company "OTRA" with its branch.
  void OtraCompania() {
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, "
                       "RetieneIVAAProveedores) VALUES ('OTRA', 'OTRA', 'VE', 'VES', 1, 0, 0)"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('OTRA', "
                       "'OTRA', 'DEF', 'Otra sede')"));
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB db_;
  App app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  AlcanceCompania alcance;

 private:
  QString nombreEstacion_;
  std::unique_ptr<clsZelReportes> reportes_;
};

}  // namespace consultas_prueba
