#pragma once
// The cash movement report, the event log, the daily summary's sections
// and the serial cost differential on a database made from the shipped
// scripts of each engine, read through a station of the program (on
// MariaDB under the daily login the program creates, never an
// administrator), with the report service of a test application and a
// scripted period dialog. Each test calls a branch's Preparar on a run
// context of its own and reads the rows of the query it left.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "numeros/Monto.h"

namespace diario_prueba {

// What the scripted period dialog answers, and what it was asked.
struct GuionPeriodo {
  bool aceptar = true;
  QDate desde{2026, 5, 4};
  QDate hasta{2026, 5, 4};
  QString descriptor = QStringLiteral("Período del 04-may-26");
  QStringList campos;
  QList<int> posiciones;
  QList<bool> mensuales;
};

// The dialog as the report library sees it. The condition it hands back is
// no SQL at all: a branch that wrote it into its query would fail.
class PeriodoGuionado : public IIntervalos {
 public:
  explicit PeriodoGuionado(GuionPeriodo& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString&,
                         int PosicionLista, const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                         bool) override {
    g_.campos << Campo;
    g_.posiciones << PosicionLista;
    g_.mensuales << ModoMensual;
    if (!g_.aceptar) return false;
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }

 private:
  GuionPeriodo& g_;
};

// The program as these reports ask it: the user's group is the test's.
class AplicacionDiario : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  QString grupo = QStringLiteral("VENTAS");
  void DatosUsuario(QString& u, QString& g, QString& v) const override {
    u = QStringLiteral("PRUEBA");
    g = grupo;
    v.clear();
  }
};

class PruebaDiario : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("diario"), conexion_, error))
        << error.toStdString();
    db_.Conexion(conexion_);
    app.Compania_().Codigo = QStringLiteral("DEF");
    app.Compania_().Sede = QStringLiteral("DEF");
    app.Compania_().Inventario = QStringLiteral("DEF");
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<PeriodoGuionado>(periodo); }));
  }
  void TearDown() override {
    reportes_.reset();
    RegistroServicios::Retirar<FabricaIntervalos>();
    db_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    if (db().isValid()) estacion_.Cerrar(db());
    PruebaConMotor::TearDown();
  }

  clsZelReportes& Reportes() {
    if (!reportes_) reportes_ = std::make_unique<clsZelReportes>(conector);
    return *reportes_;
  }
  // The report service object ends (its runs' temporary rows go with it).
  void SoltarReportes() { reportes_.reset(); }

  // A run of report n in the mode given, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, qint32 modo = 1, bool sinAlcance = false) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = modo;
    c->Alcance = std::make_shared<const AlcanceCompania>(sinAlcance ? AlcanceCompania{} : alcance);
    return c;
  }

  // The run's values are the branch's declared ones (the run refuses any
  // other before a query is composed).
  static bool Admite(const ConstructorDatosReporte& b, const ContextoCorridaReporte& c) {
    QString motivo;
    return b.Declaracion(c.Modulo, c.ClaveReporte).Admite(c.Parametros, motivo);
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // A value as the tests compare it: NULL, a day and time, an amount read
  // back half to even to four decimals, or the text.
  static QString Texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString s = v.toString();
    static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
    if (fecha.match(s).hasMatch()) return s.left(16).replace(u'T', u' ');
    if (t == QMetaType::Double || t == QMetaType::Float) {
      const std::optional<Monto> m = Monto::desdeVariant(v);
      if (m) return m->toString();
    }
    static const QRegularExpression numero(QStringLiteral("^-?\\d+\\.\\d+$"));
    if (numero.match(s).hasMatch()) {
      const std::optional<Monto> m = Monto::leerInvariante(s);
      if (m) return m->toString();
    }
    return s;
  }

  // The rows of a query with its values, those columns of each joined by
  // "|"; the query must open.
  QStringList Filas(const QString& sql, const QVariantList& valores, const QStringList& columnas) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, sql, valores, {.avisarError = false}))
        << sql.toStdString() << ": " << db_.UltimoError().text().toStdString();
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
  QStringList Filas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    return Filas(c.SQL, c.Valores, columnas);
  }
  // The same rows in text order, for a query that leaves its order open.
  QStringList FilasOrdenadas(const ContextoCorridaReporte& c, const QStringList& columnas) {
    QStringList r = Filas(c, columnas);
    r.sort();
    return r;
  }

  // Fixture rows several reports share: a second company "OTRA" with its
  // branch, registers C1 and C2, a salesperson.
  void OtraCompania() {
    sql(
        QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, "
                       "RetieneIVAAProveedores) VALUES ('OTRA', 'OTRA', 'VE', 'VES', 1, 0, 0)"));
    sql(
        QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('OTRA', "
                       "'OTRA', 'DEF', 'Otra sede')"));
  }
  void Cajas() {
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1'), ('C2', 'CAJA 2')"));
  }
  void Vendedor(const QString& id) {
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES ('%1', '%1', "
                       "'%1', 1)")
            .arg(id));
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB db_;
  AplicacionDiario app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  AlcanceCompania alcance;
  GuionPeriodo periodo;

 private:
  std::unique_ptr<clsZelReportes> reportes_;
};

}  // namespace diario_prueba
