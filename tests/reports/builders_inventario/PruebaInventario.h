#pragma once
// The stock listings of builder III (65 at a cut-off day, 127 by sizes) on
// the shared station fixture (support_consultas): a database made from the
// shipped scripts of each engine, read through a station of the program
// under its daily login, with a scripted items and warehouses dialog (with
// its cut-off day) and scripted record prompts. Each test calls builder III
// on a run context of its own and reads the rows of the query it left.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "../support_consultas/AplicacionConsultas.h"
#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaEstacionReportes.h"
#include "builders/ConstructorDatosReporte3.h"
#include "dialogs/PeticionDepositosCorte.h"

namespace inventario_prueba {

using namespace consultas_prueba;

// The program as these reports ask it: each record prompt answers the next
// of the test's answers (nullopt: cancelled).
class AplicacionInventario : public AplicacionConsultas {
 public:
  using AplicacionConsultas::AplicacionConsultas;
  QList<std::optional<QString>> respuestas;
  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool, const QString&, bool, bool) override {
    pedidosElemento << campoClave + u'|' + llenado + u'|' + titulo;
    if (respuestas.isEmpty() || !respuestas.front()) return false;
    codigo = *respuestas.takeFirst();
    return true;
  }
};

class PruebaInventario : public PruebaEstacionReportes<AplicacionInventario> {
 protected:
  PruebaInventario() : PruebaEstacionReportes(QStringLiteral("inventario3")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    AgrupacionEstricta();
    PeticionDepositosCorte::Instalar([this](clsDB&, const QString& inventario, bool expreso,
                                            const PeticionDepositos::Preparacion& p, const QDate& hoy,
                                            PeticionDepositosCorte::Respuesta& r) {
      ++pedidos;
      inventarioPedido = inventario;
      preparacion = p;
      hoyPedido = hoy;
      (void)expreso;
      if (!aceptar) return false;
      r.filtro = filtro;
      r.corte = corte;
      return true;
    });
  }
  void RetirarServicios() override { PeticionDepositosCorte::Instalar({}); }

  // Grouping on MariaDB as strict as its ONLY_FULL_GROUP_BY mode makes it,
  // on the station's own session.
  void AgrupacionEstricta() {
    if (motor() != MotorPrueba::MariaDB) return;
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
  }

  // A statement with its values, as the administrator.
  void sqlCon(const QString& texto, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // An item unit of an inventory with its stock limits and average cost,
  // and its default lot.
  void UnidadInv(const QString& inv, const QString& item, const QString& unidad, double costo = 0, double promedio = 0,
                 double minima = 0, double minima2 = 0, double maxima = 0) {
    sqlCon(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual, CostoPromedio, "
                          "ExistenciaMinima, ExistenciaMinima2, ExistenciaMaxima) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
           {inv, item, unidad, costo, promedio, minima, minima2, maxima});
    sqlCon(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) VALUES (?, ?, ?, "
                          "'DEF')"),
           {inv, item, unidad});
  }

  // One run of report n through builder III on the fixture's scope (or
  // none), with a design in graphic mode.
  struct Corrida {
    std::unique_ptr<ContextoCorridaReporte> ctx;
    std::unique_ptr<ReporteGrafico> diseno;
    bool resultado = false;
  };
  Corrida Correr(int n, qint32 modo = 0, bool sinAlcance = false) {
    Corrida r;
    r.ctx = Contexto(n, modo, sinAlcance);
    if (modo == 1) {
      r.diseno = DisenoPrueba({{"H_cpoidDEPOSITO", TipoSeccion::GroupHeader, "cpoidDEPOSITO", {}, false},
                               {"Detail", TipoSeccion::Detail, nullptr, {}},
                               {"F_cpoidDEPOSITO", TipoSeccion::GroupFooter, nullptr, {}, false}});
      r.ctx->Diseno = r.diseno.get();
    }
    r.resultado = marco.Preparar(Reportes(), *r.ctx);
    return r;
  }
  // Nothing bound and no query left: what a cancel leaves.
  static void EsperarNadaEnlazado(const Corrida& r) {
    EXPECT_FALSE(r.resultado);
    EXPECT_TRUE(r.ctx->SQL.isEmpty());
    EXPECT_FALSE(r.ctx->DatosEnlazados);
    if (r.diseno) {
      EXPECT_EQ(r.diseno->Datos(), nullptr);
    }
  }

  ConstructorDatosReporte3 marco;
  // The items and warehouses dialog with its cut-off day.
  bool aceptar = true;
  FiltroItems filtro;
  QDate corte;
  PeticionDepositos::Preparacion preparacion;
  QString inventarioPedido;
  QDate hoyPedido;
  int pedidos = 0;
};

}  // namespace inventario_prueba
