#pragma once
// The cash flow of the sales (42) and the payment listings (58, 98, 60) on
// a database made from the shipped scripts of each engine, read through a
// station of the program (on MariaDB under the daily login the program
// creates, never an administrator), with the report service of a test
// application, a scripted period dialog and a scripted party prompt. Each
// test calls a branch's Preparar on a run context of its own and reads the
// rows of the query it left.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <functional>
#include <optional>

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

namespace pagos_prueba {

// What the scripted period dialog answers, and how it was asked.
struct GuionPeriodo {
  bool aceptar = true;
  QDate desde{2026, 5, 4};
  QDate hasta{2026, 5, 4};
  QString descriptor = QStringLiteral("Período del 04-may-26");
  // Field, cancel caption, preset, title and both monthly flags of each
  // call, joined by "|".
  QStringList llamadas;
};

// The dialog as the report library sees it. The condition it hands back is
// no SQL at all: a branch that wrote it into its query would fail.
class PeriodoGuionado : public IIntervalos {
 public:
  explicit PeriodoGuionado(GuionPeriodo& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& TextoCancelar,
                         int PosicionLista, const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                         bool ModoMensual, bool ModoMensualMesAnterior) override {
    g_.llamadas << QStringList{Campo, TextoCancelar, QString::number(PosicionLista), TituloVentana,
                               QString::number(ModoMensual), QString::number(ModoMensualMesAnterior)}
                       .join(u'|');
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

// The program as these reports ask it: the party prompt answers the
// test's code (nullopt: cancelled) and keeps what it was asked.
class AplicacionPagos : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  std::optional<QString> actor = QString();
  QStringList busquedas;  // the record card of each look-up query
  QStringList pedidos;    // key field, list query, title, search, all, forced

  QString Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString&, bool, const QVariant&, const QVariant&,
                                         const QVariant&, const QVariant&) override {
    busquedas << QString::number(ficha);
    return QStringLiteral("BUSQUEDA %1").arg(ficha);
  }
  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool buscar, const QString& busqueda, bool todos,
                               bool obligar) override {
    pedidos << QStringList{campoClave, llenado, titulo, QString::number(buscar), busqueda, QString::number(todos),
                           QString::number(obligar)}
                   .join(u'|');
    if (!actor) return false;
    codigo = *actor;
    return true;
  }
};

class PruebaPagos : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("pagos"), conexion_, error))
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
    // A second company with its branch, and a second inventory.
    sql("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, "
        "RetieneIVAAProveedores) VALUES ('OTRA', 'OTRA', 'VE', 'VES', 1, 0, 0)");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('OTRA', 'OTRA', 'DEF', "
        "'Otra sede')");
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')");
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

  // A run of report n in mode 1, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, bool sinAlcance = false) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = 1;
    c->Alcance = std::make_shared<const AlcanceCompania>(sinAlcance ? AlcanceCompania{} : alcance);
    return c;
  }
  // A section of the daily summary for the day 2026-05-04 (or, when exacto
  // is given, the cash day between those moments of it) and the register
  // given (a null text: none).
  std::unique_ptr<ContextoCorridaReporte> Seccion(int n, const QString& caja, bool sinAlcance = false,
                                                  std::optional<std::pair<QTime, QTime>> exacto = std::nullopt) {
    auto c = Contexto(n, sinAlcance);
    const QDate dia(2026, 5, 4);
    c->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(dia, exacto ? exacto->first : QTime(0, 0)));
    c->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(dia, exacto ? exacto->second : QTime(0, 0)));
    if (exacto) c->Parametros.Indicador(QStringLiteral("PeriodoExacto"), true);
    if (!caja.isNull()) c->Parametros.Codigo(QStringLiteral("idCaja"), caja);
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

  // The rows of the query a run left, those columns of each joined by "|";
  // the query must open.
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
  AplicacionPagos app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  AlcanceCompania alcance;
  GuionPeriodo periodo;

 private:
  std::unique_ptr<clsZelReportes> reportes_;
};

}  // namespace pagos_prueba
