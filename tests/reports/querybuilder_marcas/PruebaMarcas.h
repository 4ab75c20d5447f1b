#pragma once
// Sales by brand or department on a database made from the shipped scripts
// of each engine, read through a station of the program (on MariaDB under
// the daily login the program creates, never an administrator), with the
// report service of a test application, its temporary tables installed,
// and scripted period, items and listing-options dialogs and choice
// prompts. Each test calls the branch's Preparar on a run context of its
// own and reads the rows of the query it bound.
//
// The day is 10 May 2026. Items A (brand M1, department D1), B (M2, D2)
// and C (M2, D1). Sales 1 (08:00, seller V01) and 2 (23:59:59, seller V02)
// of company DEF count; sale 3 is of the next day, sale 4 of company OTRA.
// Sale 1 has a cash movement at register C1; sale 2 an annulled one at C1
// and a live one at C2.
// The station and the report service come from the shared fixture
// (support_consultas); the rows, written before the station opens, are
// these tests' own.
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <optional>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "computed/TablasTemporalesZel.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "engine/TablasTemporalesReporte.h"
#include "numeros/Monto.h"

namespace marcas_prueba {

// What the scripted dialogs answer, and what they were asked.
struct GuionDialogos {
  bool aceptarPeriodo = true;
  QDateTime desde{QDate(2026, 5, 10), QTime(0, 0)};
  QDateTime hasta{QDate(2026, 5, 10), QTime(0, 0)};
  QString descriptor = QStringLiteral("Del 10/05/2026 al 10/05/2026");
  int periodos = 0;
  // The items filter.
  bool aceptarItems = true;
  bool libre = true;
  QString filtro = QStringLiteral("(Todos los elementos)");
  QStringList valores = QStringList(FiltroItems::kNumeroListas);
  int items = 0;
  // The listing options: 1 highest quantity first, 2 lowest first, 3 no
  // sort.
  bool aceptarListado = true;
  qint32 ordenar = 3;
  int listados = 0;
};

class IntervalosGuionados : public IIntervalos {
 public:
  explicit IntervalosGuionados(GuionDialogos& g) : g_(g) {}
  bool form_qryIntervalo(const QString&, QString& Condicion, QString& Descriptor, const QString&, int, const QString&,
                         QDateTime& rFInicio, QDateTime& rFFin, bool, bool) override {
    ++g_.periodos;
    if (!g_.aceptarPeriodo) return false;
    // No SQL at all: a branch that wrote it into its query would fail.
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = g_.desde;
    rFFin = g_.hasta;
    return true;
  }
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool, bool* EsGrupo) override {
    if (SoloPreparar) {
      FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
      return true;
    }
    ++g_.items;
    if (!g_.aceptarItems) return false;
    ReporteLibre = g_.libre;
    CondicionFiltro = g_.filtro;
    ValoresListas = g_.valores;
    if (EsGrupo) *EsGrupo = false;
    return true;
  }
  bool fQryListadoVentas(qint32&, qint32& Ordenar, bool& Categoria, bool& SoloResumen, bool, bool, bool,
                         QString& Ambiente) override {
    ++g_.listados;
    if (!g_.aceptarListado) return false;
    Ordenar = g_.ordenar;
    Categoria = false;
    SoloResumen = false;
    Ambiente.clear();
    return true;
  }

 private:
  GuionDialogos& g_;
};

// The kind-of-sales prompt: 3 every valid sale; 0 cancelled.
struct TipoVentasGuionado {
  static inline qint32 respuesta = 3;
  static qint32 Responder(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                          const QString&) {
    return respuesta;
  }
};

// The program as the branch asks it: the user and the salesperson assigned
// to that user are the test's.
class AplicacionMarcas : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  QString usuario = QStringLiteral("PRUEBA");
  QString vendedor;
  void DatosUsuario(QString& u, QString& grupo, QString& v) const override {
    u = usuario;
    grupo.clear();
    v = vendedor;
  }
};

class PruebaMarcas : public consultas_prueba::PruebaEstacionReportes<AplicacionMarcas> {
 protected:
  PruebaMarcas() : PruebaEstacionReportes(QStringLiteral("marcas")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervalosGuionados>(dialogos); }));
    TipoVentasGuionado::respuesta = 3;
    DialogosInstalados::InstalarOpciones(&TipoVentasGuionado::Responder);
  }
  void RetirarServicios() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<FabricaIntervalos>();
    RegistroServicios::Retirar<TablasTemporalesReporte>();
  }
  void DatosPrevios() override { Datos(); }
  // The program keeps its own company; only the scope is the default one.
  void CompaniaPredeterminada() override {
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
  }

  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, const std::optional<AlcanceCompania>& a) {
    auto c = std::make_unique<ContextoCorridaReporte>();
    c->Modulo = QStringLiteral("REPORTES");
    c->ClaveReporte = RegistroConstructoresReporte::ClaveNumerada(n);
    c->Modo = 1;
    c->Alcance = std::make_shared<const AlcanceCompania>(a ? *a : AlcanceCompania{});
    return c;
  }

  void Datos() {
    OtraCompania();
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'D1'), ('D2', 'D2')"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M1', 'M1'), ('M2', 'M2')"));
    sql(QStringLiteral(
        "INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('V01', 'V01', 'V01'), ('V02', 'V02', 'V02')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, idMarca) VALUES ('A', 'A', 'D1', "
                       "'M1'), ('B', 'B', 'D2', 'M2'), ('C', 'C', 'D1', 'M2')"));
    venta(1, "DEF", "V01", "2026-05-10 08:00:00");
    venta(2, "DEF", "V02", "2026-05-10 23:59:59");
    venta(3, "DEF", "V01", "2026-05-11 00:00:00");
    venta(4, "OTRA", "V01", "2026-05-10 10:00:00");
    // id, sale, item, quantity, net price, net discount, tax, net cost,
    // valid, annulled, removed.
    linea(1, 1, "A", "2", "20", "1", "3.04", "12");
    linea(2, 1, "A", "-1", "-10", "0", "-1.6", "-6");  // returned
    linea(3, 1, "B", "3", "16.5", "0", "2.64", "9");
    linea(4, 2, "C", "1", "4.0001", "0.5", "0.56", "2");
    linea(5, 2, "A", "5", "50", "0", "8", "30", 1, 1, 0);   // annulled line
    linea(6, 2, "B", "1", "5.5", "0", "0.88", "3", 1, 0, 1);  // removed line
    linea(7, 2, "B", "1", "5", "0", "0.8", "3", 0);         // not validated
    linea(8, 3, "A", "9", "90", "0", "9", "9");
    linea(9, 4, "A", "1", "10", "0", "1.6", "6");
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'C1'), ('C2', 'C2')"));
    caja(1, "C1", 0);
    caja(2, "C1", 1);
    caja(2, "C2", 0);
    // A cash movement of no sale: never a sale of the register.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Anulado) VALUES ('C1', "
                       "'RETIROCAJA', NULL, 0)"));
  }
  void venta(int id, const char* compania, const char* usuario, const char* fecha) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                       "VentaRealizada, Anulado, FechaCreacion, FechaValidacion) VALUES (%1, '%2', '%2', 'DEF', 'DEF', "
                       "'%3', 1, 0, '%4', '%4')")
            .arg(id)
            .arg(QLatin1String(compania), QLatin1String(usuario), QLatin1String(fecha)));
  }
  void linea(int id, int venta, const char* item, const char* cant, const char* precio, const char* descuento,
             const char* impuesto, const char* costo, int valido = 1, int anulado = 0, int quitado = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, "
                       "Inv, idDeposito, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, "
                       "CostoTotalNeto, Valido, Anulado, Quitado) VALUES (%1, 2, %2, '%3', 'UND', 'DEF', 'DEF', %4, 1, "
                       "%5, %6, %7, %8, %9, %10, %11)")
            .arg(id)
            .arg(venta)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(precio), QLatin1String(descuento),
                 QLatin1String(impuesto), QLatin1String(costo))
            .arg(valido)
            .arg(anulado)
            .arg(quitado));
  }
  void caja(int venta, const char* idCaja, int anulado) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Anulado) VALUES ('%1', "
                       "'RETIROCAJA', %2, %3)")
            .arg(QLatin1String(idCaja))
            .arg(venta)
            .arg(anulado));
  }

  // A value as the tests compare it: NULL, an amount read back half to
  // even to four decimals, or the text.
  static QString Texto(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const int t = v.metaType().id();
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

  GuionDialogos dialogos;
};

}  // namespace marcas_prueba
