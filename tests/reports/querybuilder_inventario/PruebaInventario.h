#pragma once
// The inventory listings on a database made from the shipped scripts of each
// engine, read through a station of the program (on MariaDB under the daily
// login the program creates, never an administrator), with the report
// service of a test application, scripted parameter dialogs, choice
// prompts, message boxes and items-and-warehouses answers. Each test calls a
// branch's Preparar on a run context of its own and reads the rows of the
// query it bound.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <memory>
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
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"
#include "engine/AlcanceCompania.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

namespace inventario_prueba {

// What the scripted parameter dialogs answer, and what they were asked.
struct GuionDialogos {
  // The period dialog.
  bool aceptarPeriodo = true;
  QDate desde{2026, 3, 1};
  QDate hasta{2026, 3, 31};
  QString descriptor = QStringLiteral("Marzo 2026");
  QStringList campos;
  QList<int> posiciones;
  QList<bool> mensuales;
  QList<bool> expresos;
  // The items filter.
  bool aceptarItems = true;
  bool libre = true;
  QString filtro = QStringLiteral("(Todos los elementos)");
  QStringList valores = QStringList(9);
  QList<bool> listasVistas, casillasVistas;
  int preparaciones = 0;
};

// The dialogs as the report library sees them. The condition they hand back
// is no SQL at all: a branch that wrote it into its query would fail.
class IntervalosGuionados : public IIntervalos {
 public:
  explicit IntervalosGuionados(GuionDialogos& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString&,
                         int PosicionLista, const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                         bool) override {
    g_.campos << Campo;
    g_.posiciones << PosicionLista;
    g_.mensuales << ModoMensual;
    g_.expresos << ModoReporteExpreso();
    if (!g_.aceptarPeriodo) return false;
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool, bool*) override {
    if (SoloPreparar) {
      ++g_.preparaciones;
      FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
      return true;
    }
    g_.listasVistas = HabilitarListas;
    g_.casillasVistas = HabilitarChk;
    if (!g_.aceptarItems) return false;
    ReporteLibre = g_.libre;
    CondicionFiltro = g_.filtro;
    ValoresListas = g_.valores;
    return true;
  }

 private:
  GuionDialogos& g_;
};

// The choice prompts: each takes the next scripted answer (none: cancelled).
struct OpcionesInventario {
  static inline std::deque<qint32> respuestas;
  struct Pregunta {
    QString titulo;
    QStringList opciones;
    qint32 predeterminada = 0;
  };
  static inline QList<Pregunta> preguntas;
  static qint32 Responder(bool, qint32 n, qint32 predeterminada, const QString& titulo, const QString& o1,
                          const QString& o2, const QString& o3, const QString& o4) {
    preguntas << Pregunta{titulo, QStringList{o1, o2, o3, o4}.mid(0, n), predeterminada};
    if (respuestas.empty()) return 0;
    const qint32 r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  static void Limpiar() {
    respuestas.clear();
    preguntas.clear();
  }
};

// The program as the listings ask it: the supplier prompt, the current tax
// and the user's salesperson are the test's.
class AplicacionInventario : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  // nullopt: the prompt is cancelled; an empty code: every supplier.
  std::optional<QString> proveedor = QString();
  QStringList pedidosElemento;
  std::optional<TasaImpuesto> tasa = TasaImpuesto::desdeCienMillonesimas(16000000);
  QString usuario = QStringLiteral("PRUEBA");
  QString vendedor;

  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool, const QString&, bool, bool) override {
    pedidosElemento << campoClave + u'|' + llenado + u'|' + titulo;
    if (!proveedor) return false;
    codigo = *proveedor;
    return true;
  }
  bool ImpuestoActual(QString& id, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado, bool, qint32& clase,
                      TasaImpuesto&, QString&) override {
    if (!tasa) return false;
    id = QStringLiteral("IVA");
    siglas = QStringLiteral("IVA");
    alicuota = *tasa;
    predeterminado = true;
    clase = 0;
    return true;
  }
  void DatosUsuario(QString& u, QString& grupo, QString& v) const override {
    u = usuario;
    grupo.clear();
    v = vendedor;
  }
};

// A small design with the sections and controls given, in the order a
// design keeps them; each control a text box bound to its own name unless
// it is a bar code.
struct SeccionPrueba {
  const char* nombre;
  TipoSeccion tipo;
  const char* campoGrupo;
  QStringList controles;
  bool visible = true;
};
inline std::unique_ptr<ReporteGrafico> DisenoPrueba(std::initializer_list<SeccionPrueba> secciones) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("disenoListadoPrueba");
  for (const SeccionPrueba& s : secciones) {
    SeccionReporte r;
    r.nombre = QString::fromLatin1(s.nombre);
    r.tipo = s.tipo;
    r.visible = s.visible;
    if (s.campoGrupo) r.campoGrupo = QString::fromLatin1(s.campoGrupo);
    for (const QString& c : s.controles) {
      ControlReporte x;
      x.nombre = c;
      x.tipo = c.startsWith(QLatin1String("Barcode")) ? TipoControl::Barcode : TipoControl::TextBox;
      x.campo = c.startsWith(QLatin1String("txt")) ? QStringLiteral("Texto") : QString();
      x.visible = !c.startsWith(QLatin1String("Barcode"));
      r.controles << x;
    }
    d->secciones << r;
  }
  return std::make_unique<ReporteGrafico>(d);
}

class PruebaInventario : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("inventario"), conexion_, error))
        << error.toStdString();
    db_.Conexion(conexion_);
    app.Compania_().Codigo = QStringLiteral("DEF");
    app.Compania_().Sede = QStringLiteral("DEF");
    app.Compania_().Inventario = QStringLiteral("DEF");
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervalosGuionados>(dialogos); }));
    OpcionesInventario::Limpiar();
    DialogosInstalados::InstalarOpciones(&OpcionesInventario::Responder);
    PeticionDepositos::Instalar([this](clsDB&, const QString& inventario, bool expreso,
                                       const PeticionDepositos::Preparacion& p, FiltroItems& f) {
      ++depositosPedidos;
      inventarioDepositos = inventario;
      preparacion = p;
      expresoDepositos = expreso;
      if (!aceptarDepositos) return false;
      f = filtro;
      return true;
    });
  }
  void TearDown() override {
    reportes_.reset();
    PeticionDepositos::Instalar({});
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<FabricaIntervalos>();
    db_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    if (db().isValid()) estacion_.Cerrar(db());
    PruebaConMotor::TearDown();
  }

  // The report service, made once the test has granted its rights.
  clsZelReportes& Reportes() {
    if (!reportes_) reportes_ = std::make_unique<clsZelReportes>(conector);
    return *reportes_;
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

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Fixture rows the listings share: a second inventory with a warehouse
  // "D2" (and a "D2" in the first one), items of the default unit, and an
  // item unit's cost in an inventory.
  void Inventarios() {
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"));
    for (const char* inv : {"DEF", "INV2"})
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('%1', 'D2', 'Segundo')")
              .arg(QLatin1String(inv)));
  }
  void Item(const QString& id, const QString& columnas = {}, const QString& valores = {}) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion%1) VALUES ('%2', 'ARTICULO %2'%3)")
            .arg(columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas, id,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'DEF', 1)").arg(id));
  }
  void Costo(const QString& inv, const QString& item, const QString& costo) {
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('%1', '%2', "
                       "'DEF', %3)")
            .arg(inv, item, costo));
  }

  struct DatosVenta {
    int id;
    const char* compania = "DEF";
    const char* cliente = "DEF";
    const char* usuario = "DEF";
    const char* fecha = "2026-03-02 10:00:00";
    bool realizada = true;
    bool adelantado = false;
    bool anulada = false;
  };
  void Venta(const DatosVenta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, VentaRealizada, "
                       "CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (%1, '%2', '%2', '%3', '%4', "
                       "%5, %6, %7, '%8', '%8')")
            .arg(v.id)
            .arg(QLatin1String(v.compania), QLatin1String(v.cliente), QLatin1String(v.usuario))
            .arg(v.realizada ? 1 : 0)
            .arg(v.adelantado ? 1 : 0)
            .arg(v.anulada ? 1 : 0)
            .arg(QLatin1String(v.fecha)));
  }
  // A value as the tests compare it: NULL, a day and time, an amount read
  // back half to even to four decimals, or the text.
  static QString Texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (t == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
    const QString s = v.toString();
    static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[ T]\\d{2}:\\d{2}"));
    if (fecha.match(s).hasMatch()) return s.left(16).replace(u'T', u' ');
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
        t == QMetaType::ULongLong) {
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

  // The rows of the query the run was left with, those columns of each
  // joined by "|"; the query must open.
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
  AplicacionInventario app{&db_};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  AlcanceCompania alcance;
  GuionDialogos dialogos;
  // The items and warehouses dialog.
  bool aceptarDepositos = true;
  FiltroItems filtro;
  PeticionDepositos::Preparacion preparacion;
  QString inventarioDepositos;
  bool expresoDepositos = false;
  int depositosPedidos = 0;

 private:
  std::unique_ptr<clsZelReportes> reportes_;
};

}  // namespace inventario_prueba
