#pragma once
// The daily sales summary run through builder I on each engine's database
// made from the shipped scripts, read through a station of the program (on
// MariaDB under the daily login the program creates, never the
// administrator that loads the fixtures). The sections already built are
// the program's own branches; the cash flow (42), the payments on account
// (60) and the department classes of builder II (101) are stand-ins that
// take the same typed period and list the day's sales. Every dialog is
// scripted: the sections boxes, the kind of period, the interval dialog,
// the register choice, the cash-day search and the questions.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "dialogos/DialogosInstalados.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/SeccionesResumenDiario.h"
#include "engine/VentanasReportes.h"
#include "engine/clsZelReportes.h"
#include "numeros/Monto.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/PeriodoSeccionResumen.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamaResumenDiario.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"

namespace resumen_prueba {

inline QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

// What the stand-in sections saw and how they answer.
struct Sustitutas {
  std::map<int, ParametrosReporte> vistos;
  std::optional<int> falla;  // the section that declines
};

// The stand-in query: the sales of the period, bound.
inline bool PrepararSustituta(int numero, Sustitutas& s, ContextoCorridaReporte& c) {
  s.vistos[numero] = c.Parametros;
  const std::optional<PeriodoSeccionResumen> p = PeriodoSeccionResumen::Leer(c.Parametros);
  if (!p || s.falla == numero) {
    c.Motivo = QStringLiteral("sección ") + QString::number(numero) + QStringLiteral(" sin preparar");
    return false;
  }
  c.SQL = QStringLiteral("SELECT Ventas.idVenta AS cpoCODIGO FROM Ventas WHERE ") +
          p->Condicion(QStringLiteral("Ventas.FechaCreacion")) + QStringLiteral(" ORDER BY Ventas.idVenta");
  c.Valores = p->Valores();
  return true;
}

// A section of builder I still to come.
class RamaSustituta : public RamaReporte1 {
 public:
  RamaSustituta(int numero, Sustitutas& s) : numero_(numero), s_(s) {}
  DeclaracionParametros Declaracion(const QString&) const override {
    DeclaracionParametros d;
    return PeriodoSeccionResumen::Declarar(d, false);
  }
  bool Preparar(LlamadaReporte1& l) override { return PrepararSustituta(numero_, s_, l.Contexto()); }

 private:
  int numero_;
  Sustitutas& s_;
};

// Builder II's department classes (101), still to come.
class EtapaSustituta : public ConstructorDatosReporte {
 public:
  explicit EtapaSustituta(Sustitutas& s) : s_(s) {}
  bool Prepara(const QString& modulo, const QString& clave) const override {
    return modulo == QLatin1String("REPORTES") && clave == Clave(101);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override {
    DeclaracionParametros d;
    return PeriodoSeccionResumen::Declarar(d, false);
  }
  bool Preparar(clsZelReportes&, ContextoCorridaReporte& c) override { return PrepararSustituta(101, s_, c); }

 private:
  Sustitutas& s_;
};

// The scripted dialogs.
struct Guion {
  // Sections dialog: the boxes as the user leaves them.
  SeccionesResumenDiario::Estados secciones = SeccionesResumenDiario::Todas();
  int seccionesAbiertas = 0;
  // Kind of period: 1 by hand, 2 a cash day, 0 cancelled.
  qint32 tipo = 1;
  QStringList opciones;  // title and options of the last question
  // Interval dialog.
  bool aceptar = true;
  QDate desde{2026, 5, 4};
  QDate hasta{2026, 5, 4};
  QString descriptor = QStringLiteral("Período del 04-may-26");
  int intervalos = 0;
};

inline Guion* g_guion = nullptr;

inline qint32 ResponderOpciones(bool, qint32, qint32, const QString& titulo, const QString& o1, const QString& o2,
                                const QString&, const QString&) {
  g_guion->opciones = QStringList{titulo, o1, o2};
  return g_guion->tipo;
}

class IntervalosGuionados : public IIntervalos {
 public:
  explicit IntervalosGuionados(Guion& g) : g_(g) {}
  bool form_qryIntervalo(const QString&, QString& Condicion, QString& Descriptor, const QString&, int,
                         const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool, bool) override {
    ++g_.intervalos;
    if (!g_.aceptar) return false;
    // No SQL at all: a branch that wrote it into a query would fail.
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }

 private:
  Guion& g_;
};

class VentanasGuionadas : public VentanasReportes {
 public:
  explicit VentanasGuionadas(Guion& g) : g_(g) {}
  bool Abrir(clsZelReportes&, const QString& ventana, const QString&) override {
    if (ventana != QLatin1String(SeccionesResumenDiario::kVentana)) return false;
    ++g_.seccionesAbiertas;
    if (SeccionesResumenDiario::Estados* e = SeccionesResumenDiario::EleccionEnCurso()) *e = g_.secciones;
    return true;
  }

 private:
  Guion& g_;
};

// The program: the user, the register choice and the cash-day search.
class AplicacionResumen : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  std::optional<QString> caja;      // the register chosen; nothing: closed
  QStringList cajasPedidas;         // the lists the choice was given
  std::optional<QString> jornada;   // the cash day chosen; nothing: closed
  int busquedas = 0;

  void DatosUsuario(QString& u, QString& g, QString& v) const override {
    u = QStringLiteral("PRUEBA");
    g = QStringLiteral("ADMIN");
    v.clear();
  }
  bool Ficha_VentanaBusqueda(const QString&, QString& resultado, const QString&, QObject*, qint32* numero,
                             const QString&, const QString&) override {
    ++busquedas;
    if (numero) *numero = 0;
    if (!jornada) return false;
    resultado = *jornada;
    return true;
  }
  bool Ficha_FormPedirElemento(QString& codigo, const QString& campo, const QString& sqlLlenar,
                               const QString& titulo, bool, const QString&, bool, bool) override {
    cajasPedidas << campo + QLatin1Char('|') + sqlLlenar + QLatin1Char('|') + titulo;
    if (!caja) return false;
    codigo = *caja;
    return true;
  }
};

class PruebaResumen : public consultas_prueba::PruebaEstacionReportes<AplicacionResumen> {
 protected:
  PruebaResumen() : PruebaEstacionReportes(QStringLiteral("resumen")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    g_guion = &guion;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervalosGuionados>(guion); }));
    RegistroServicios::Instalar<VentanasReportes>(std::make_shared<VentanasGuionadas>(guion));
    DialogosInstalados::InstalarOpciones(&ResponderOpciones);

    // The built-in designs beside the program: the summary's host and its
    // sections' own.
    static const int registrados = [] {
      QString e;
      return CatalogoDisenos::Registrar(QString(), e);
    }();
    ASSERT_GT(registrados, 0);
    for (int n : RamaResumenDiario::Secciones())
      ASSERT_TRUE(DisenosIntegrados::Existe(EleccionDisenoReporte::DisenoFijo(n))) << n;
    // The program's branches of the summary and its built sections; the
    // stand-ins of those to come.
    for (int n : {5, 4, 30, 8, 6, 7, 69, 57, 10}) {
      const int prueba = TablaPruebasReporte1::PruebaDeClave(Clave(n));
      const std::shared_ptr<RamaReporte1> rama = RamasReporte1::Global().Rama(prueba);
      ASSERT_NE(rama, nullptr) << n;
      ASSERT_TRUE(ramas->Registrar(TablaPruebasReporte1::ClavesDePrueba(prueba), rama)) << n;
    }
    ASSERT_TRUE(ramas->Registrar({42}, std::make_shared<RamaSustituta>(42, sustitutas)));
    ASSERT_TRUE(ramas->Registrar({58, 60, 98}, std::make_shared<RamaSustituta>(60, sustitutas)));
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, std::make_shared<EtapaSustituta>(sustitutas));
  }
  void RetirarServicios() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<VentanasReportes>();
    RegistroServicios::Retirar<FabricaIntervalos>();
    g_guion = nullptr;
  }
  // The program's company is the default one; the runs' scope stays empty.
  void CompaniaPredeterminada() override {
    app.Compania_().Codigo = QStringLiteral("DEF");
    app.Compania_().Sede = QStringLiteral("DEF");
    app.Compania_().Inventario = QStringLiteral("DEF");
  }

  // Fixture rows, written by the administrator, with bound values.
  void sql(const QString& texto, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // A run of report 5 on the host design, through the frame.
  struct Corrida {
    ContextoCorridaReporte c;
    std::unique_ptr<ReporteGrafico> anfitrion;
    bool hecho = false;
  };
  std::unique_ptr<Corrida> Correr() {
    auto r = std::make_unique<Corrida>();
    r->anfitrion = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(5));
    r->c.Modulo = QStringLiteral("REPORTES");
    r->c.ClaveReporte = Clave(5);
    r->c.Modo = 1;
    EXPECT_NE(r->anfitrion, nullptr);
    r->c.Diseno = r->anfitrion.get();
    r->c.Alcance = std::make_shared<const AlcanceCompania>(alcance);
    r->hecho = marco->Preparar(Reportes(), r->c);
    return r;
  }

  std::shared_ptr<ReporteGrafico> Ranura(int n) { return EstadoReportes::Actual()->SubReporte(n - 1); }
  static bool Visible(const ReporteGrafico& d, int sr) {
    return d.Propiedad(QStringLiteral("SR") + QString::number(sr), QStringLiteral("Visible")).toBool();
  }

  // A value as the tests compare it: NULL, a day and time to the second,
  // an amount read back half to even to four decimals, or the text.
  static QString Texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString s = v.toString();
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
  // The rows bound to a slot's design, those columns joined by "|".
  QStringList Filas(int ranura, const QStringList& columnas) {
    QStringList r;
    const std::shared_ptr<ReporteGrafico> d = Ranura(ranura);
    if (!d || !d->Datos()) return {QStringLiteral("<sin datos>")};
    clsRecordset& rs = *d->Datos();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (const QString& col : columnas) {
        EXPECT_GE(rs.IndiceCampo(col), 0) << col.toStdString();
        f << Texto(rs.Valor(col));
      }
      r << f.join(u'|');
    }
    return r;
  }

  Guion guion;
  Sustitutas sustitutas;
  std::shared_ptr<RamasReporte1> ramas = std::make_shared<RamasReporte1>();
  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte1> marco = std::make_shared<ConstructorDatosReporte1>(ramas, &registro);
};

}  // namespace resumen_prueba
