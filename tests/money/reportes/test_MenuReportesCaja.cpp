// The register window's report menu item by item on each engine: which
// report each item hands on and with what, the choice of a closed shift
// (none yet, none chosen, a key that is not a number), the date interval
// declined, the reprint's question, the current state on the fiscal
// printer, and the blind user who gets nothing.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "IServicioReportes.h"
#include "clsRecordset.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/RamaMovimientoCaja.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/MenuReportesCaja.h"
#include "reportes/ReportesCaja.h"
#include "reportes/ReportesCaja.h"
#include "texto/TablaCadenas.h"

namespace {

using M = MenuReportesCaja;

class Reportes : public IServicioReportes {
 public:
  bool disponible = true;
  bool Disponible() const override { return disponible; }
  bool Reporte(const Solicitud& s) override {
    pedidos.push_back(s);
    return true;
  }
  std::vector<Solicitud> pedidos;
};

class Fiscal : public IImpresoraNoFiscalCaja {
 public:
  bool habilitada = false;
  bool Habilitada() override { return habilitada; }
  bool ImprimirTextoNoFiscal(const QString& t) override {
    textos << t;
    return true;
  }
  QStringList textos;
};

// The preview on screen, keeping what it was asked to show.
class Vista : public IVistaTextoCaja {
 public:
  struct Pedido {
    QString titulo, subtitulo;
    QStringList lineas;
  };
  bool Mostrar(const QString& titulo, const QString& subtitulo, const QStringList& lineas) override {
    pedidos.push_back({titulo, subtitulo, lineas});
    return true;
  }
  std::vector<Pedido> pedidos;
};

class MenuReportes : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogos_ = std::make_unique<DialogosGrabados>(db_);
  }
  // Shift 3 of C1 closed with a purchase of 10, then the current shift's
  // opening of 20.
  void unaJornadaYLaActual() {
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre) VALUES "
        "(3, 'C1', 'DEF', 'DEF', '2026-05-01 08:00:00', '2026-05-01 20:00:00')");
    for (const char* v : {"'APERTURA', 10, 3, '2026-05-01 08:00:00'", "'CIERRE', 0, 3, '2026-05-01 20:00:00'",
                          "'APERTURA', 20, NULL, '2026-05-02 08:00:00'"})
      sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, Monto, idJornada, Fecha, idCompania, "
                         "idSedeCompania, idFormaDePago) VALUES ('C1', %1, 'DEF', 'DEF', 'EFECTIVO')")
              .arg(QLatin1String(v)));
  }
  M::Entorno entorno() {
    M::Entorno e;
    e.servicio = &reportes_;
    e.fiscal = &fiscal_;
    e.vista = vista_;
    e.anchoTexto = 40;
    e.elegirJornada = [this](const QString& s, const QString&) {
      consultasJornadas_ << s;
      return clave_;
    };
    e.pedirIntervalo = [this](const QString& campo, QDateTime& desde, QDateTime& hasta, QString& descriptor) {
      campos_ << campo;
      desde = desde_;
      hasta = hasta_;
      descriptor = QStringLiteral("Del 01 al 02");
      return desde_.isValid();
    };
    return e;
  }
  bool ejecutar(qint32 opcion) {
    return M(db_, sesion_, *dialogos_, entorno())
        .Ejecutar(opcion, QStringLiteral("C1"), QStringLiteral("CAJA 1"), QStringLiteral("Movimiento Caja"));
  }
  // The first column of the movement report's rows (the movement number),
  // from the query the report library composes of the values it was given.
  QStringList codigos(const ParametrosReporte& p) {
    ConsultaListadoReporte q;
    EXPECT_TRUE(RamaMovimientoCaja::Consulta(db_.Sintaxis(), p, AlcanceCompania{}, q));
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, q.SQL(), q.Valores(), {.avisarError = false})) << q.SQL().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("cpoCODIGO"));
    return r;
  }

  std::unique_ptr<DialogosGrabados> dialogos_;
  Reportes reportes_;
  Fiscal fiscal_;
  Vista vistaGrabada_;
  IVistaTextoCaja* vista_ = &vistaGrabada_;
  QString clave_ = QStringLiteral("3");
  QDateTime desde_, hasta_;
  QStringList consultasJornadas_, campos_;
};

TEST_P(MenuReportes, CadaOpcionEntregaSuReporte) {
  unaJornadaYLaActual();
  desde_ = QDateTime(QDate(2026, 5, 2), QTime(0, 0));
  hasta_ = QDateTime(QDate(2026, 5, 2), QTime(0, 0));
  struct Caso {
    qint32 opcion;
    qint16 numero;
    const char* titulo;
    QStringList movimientos;  // empty: not the movement report
    const char* descripcion2;
  } casos[] = {
      {M::kDesdeUltimoCierre, 3, "Movimiento Caja", {"00003"}, ""},
      {M::kPorJornada, 3, "Movimiento Caja", {"00001", "00002"}, "Jornada 3"},
      {M::kPorFecha, 3, "Movimiento Caja", {"00003"}, "Del 01 al 02"},
      {M::kReimprimirCierre, 113, "Reimpresión Cierre Jornada Caja", {}, ""},
      {M::kEstadoActual, 113, "Estado Caja", {}, ""},
      {M::kResumenVentas, 5, "Resumen de Ventas", {}, ""},
      {M::kArticuloCliente, 102, "Facturación artículo cliente", {}, ""},
      {M::kArticulosVendidos, 47, "Articulos vendidos", {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opcion);
    reportes_.pedidos.clear();
    EXPECT_TRUE(ejecutar(c.opcion));
    ASSERT_EQ(reportes_.pedidos.size(), 1u);
    const IServicioReportes::Solicitud& p = reportes_.pedidos[0];
    EXPECT_EQ(p.Numero, c.numero);
    EXPECT_EQ(p.Titulo, QString::fromUtf8(c.titulo));
    if (!c.movimientos.isEmpty()) {
      EXPECT_TRUE(p.VistaPrevia);
      EXPECT_EQ(codigos(p.Parametros), c.movimientos);
      EXPECT_EQ(p.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion1")), QStringLiteral("CAJA 1"));
      EXPECT_EQ(p.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion2")), QString::fromUtf8(c.descripcion2));
    }
  }
  EXPECT_EQ(consultasJornadas_.size(), 2) << "by shift and the reprint choose a shift";
  EXPECT_EQ(campos_, QStringList{QStringLiteral("M.Fecha")});
  EXPECT_TRUE(fiscal_.textos.isEmpty());
  EXPECT_FALSE(dialogos_->enTransaccion);
}

// Nothing is handed on when there is nothing to choose or nothing was
// chosen; only a register without closed shifts is told so.
TEST_P(MenuReportes, SinJornadaElegidaNoHayReporte) {
  struct Caso {
    bool conJornada;
    const char* clave;
    bool aviso;
  } casos[] = {{false, "3", true}, {true, "", false}, {true, "abc", false}, {true, "00003x", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    if (c.conJornada && cuenta(QStringLiteral("JornadaCaja")) == 0) unaJornadaYLaActual();
    clave_ = QString::fromLatin1(c.clave);
    for (qint32 opcion : {M::kPorJornada, M::kReimprimirCierre}) {
      dialogos_->mensajes.clear();
      consultasJornadas_.clear();
      EXPECT_FALSE(ejecutar(opcion));
      EXPECT_TRUE(reportes_.pedidos.empty());
      EXPECT_EQ(consultasJornadas_.size(), c.conJornada ? 1 : 0);
      ASSERT_EQ(dialogos_->mensajes.size(), c.aviso ? 1u : 0u);
      if (c.aviso) EXPECT_EQ(dialogos_->mensajes[0].texto, TablaCadenas::zelVuzazir().texto(M::kSinJornadas));
    }
  }
}

TEST_P(MenuReportes, UnIntervaloDeclinadoOUnaOpcionDesconocidaNoDanReporte) {
  desde_ = hasta_ = QDateTime();
  EXPECT_FALSE(ejecutar(M::kPorFecha));
  EXPECT_FALSE(ejecutar(M::kArticulosVendidos + 1));
  EXPECT_TRUE(reportes_.pedidos.empty());
}

// With the fiscal printer serving the register the current state goes to
// it, at its width, instead of the report service.
TEST_P(MenuReportes, ElEstadoActualVaALaImpresoraFiscalCuandoSirveALaCaja) {
  unaJornadaYLaActual();
  fiscal_.habilitada = true;
  EXPECT_TRUE(ejecutar(M::kEstadoActual));
  EXPECT_TRUE(reportes_.pedidos.empty());
  ASSERT_EQ(fiscal_.textos.size(), 1);
  EXPECT_TRUE(fiscal_.textos[0].contains(QStringLiteral("ESTADO CAJA: CAJA 1")));
}

// A reprint asks whether to include the expenses where the database lets
// them out, before anything is printed.
TEST_P(MenuReportes, LaReimpresionPreguntaAntesDeImprimir) {
  unaJornadaYLaActual();
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IDEX2"), 1, {}, 1));
  dialogos_->respuestas = {false};
  EXPECT_TRUE(ejecutar(M::kReimprimirCierre));
  ASSERT_EQ(dialogos_->mensajes.size(), 1u);
  EXPECT_EQ(dialogos_->mensajes[0].tipo, QStringLiteral("pregunta"));
  EXPECT_EQ(reportes_.pedidos.size(), 1u);
}

// Without a report service: the shift report and the current state are
// shown on screen as they would print; every other report says it cannot
// run here instead of doing nothing, and so do the text reports where
// there is no preview either.
TEST_P(MenuReportes, SinServicioDeReportesLosTextosSeVenYLosDemasLoDicen) {
  unaJornadaYLaActual();
  desde_ = QDateTime(QDate(2026, 5, 2), QTime(0, 0));
  hasta_ = QDateTime(QDate(2026, 5, 2), QTime(0, 0));
  reportes_.disponible = false;
  struct Caso {
    qint32 opcion;
    bool enPantalla;
    const char* titulo;
    const char* linea;  // a line of what is shown
  } casos[] = {
      {M::kDesdeUltimoCierre, false, "Movimiento Caja", nullptr},
      {M::kPorJornada, false, "Movimiento Caja", nullptr},
      {M::kPorFecha, false, "Movimiento Caja", nullptr},
      {M::kReimprimirCierre, true, "Reimpresión Cierre Jornada Caja", "REPORTE JORNADA 3"},
      {M::kEstadoActual, true, "Estado Caja", "ESTADO CAJA: CAJA 1"},
      {M::kResumenVentas, false, "Resumen de Ventas", nullptr},
      {M::kArticuloCliente, false, "Facturación artículo cliente", nullptr},
      {M::kArticulosVendidos, false, "Articulos vendidos", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opcion);
    dialogos_->mensajes.clear();
    vistaGrabada_.pedidos.clear();
    const QString titulo = QString::fromUtf8(c.titulo);
    EXPECT_EQ(ejecutar(c.opcion), c.enPantalla);
    EXPECT_TRUE(reportes_.pedidos.empty());
    if (c.enPantalla) {
      EXPECT_TRUE(dialogos_->mensajes.empty());
      ASSERT_EQ(vistaGrabada_.pedidos.size(), 1u);
      EXPECT_EQ(vistaGrabada_.pedidos[0].titulo, titulo);
      EXPECT_TRUE(vistaGrabada_.pedidos[0].lineas.join(u'\n').contains(QString::fromUtf8(c.linea)))
          << vistaGrabada_.pedidos[0].lineas.join(u'\n').toStdString();
    } else {
      EXPECT_TRUE(vistaGrabada_.pedidos.empty());
      ASSERT_EQ(dialogos_->mensajes.size(), 1u);
      EXPECT_EQ(dialogos_->mensajes[0].texto, ReportesCaja::TextoSinReportes(titulo));
      EXPECT_TRUE(dialogos_->mensajes[0].texto.contains(QStringLiteral("no está disponible en esta instalación")));
    }
  }
  // Nowhere to show it either: the current state says so.
  IVistaTextoCaja sinVista;
  vista_ = &sinVista;
  dialogos_->mensajes.clear();
  EXPECT_FALSE(ejecutar(M::kEstadoActual));
  ASSERT_EQ(dialogos_->mensajes.size(), 1u);
  EXPECT_EQ(dialogos_->mensajes[0].texto, ReportesCaja::TextoSinReportes(QStringLiteral("Estado Caja")));
  EXPECT_FALSE(dialogos_->enTransaccion);
}

TEST_P(MenuReportes, ElUsuarioCiegoNoObtieneNingunReporte) {
  unaJornadaYLaActual();
  dialogos_->negados = {M::kPermisoCiego};
  for (qint32 opcion = M::kDesdeUltimoCierre; opcion <= M::kArticulosVendidos; ++opcion) EXPECT_FALSE(ejecutar(opcion));
  EXPECT_TRUE(reportes_.pedidos.empty());
  EXPECT_TRUE(consultasJornadas_.isEmpty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(MenuReportes);
