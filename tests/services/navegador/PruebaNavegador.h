#pragma once
// The fixture of the order browser and the availability window: a fresh
// database on each engine, customers whose codes and names hold the LIKE
// wildcards, orders in every combination of marks, and the installation's
// answers scripted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "ordenes/EntornoNavegadorServicios.h"

class EntornoNavegadorPrueba : public EntornoNavegadorServicios {
 public:
  bool aplicaActor = true;
  bool puedeRevisar = true;
  std::vector<qint32> permisosPedidos;
  std::vector<qint32> abiertas;
  std::function<void(qint32)> alAbrir;  // what the order window does meanwhile

  bool SrvAplicaActor() override { return aplicaActor; }
  bool Permiso(qint32 permiso, bool) override {
    permisosPedidos.push_back(permiso);
    return permiso != 421 || puedeRevisar;
  }
  QString Inventario() override { return QStringLiteral("INV1"); }
  QStringList Visitadores(clsDB&) override { return {QStringLiteral("DEF"), QStringLiteral("JUAN")}; }
  void AbrirOrden(QObject*, qint32 id) override {
    abiertas.push_back(id);
    if (alAbrir) alAbrir(id);
  }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 5, 10), QTime(16, 20)); }
};

class PruebaNavegador : public PruebaConEsquema {
 protected:
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void cliente(const char* id, const char* nombre) {
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('") +
        QLatin1String(id) + QStringLiteral("', 1, '") + QString::fromUtf8(nombre) +
        QStringLiteral("', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  }
  // The orders of the browser's cases, by number 1 to 5:
  //   1 ANA, valid, open, home visit by JUAN, state 2, patient PAC_1
  //   2 "C_1", valid, not open but closed, patient PACX1
  //   3 "CX1", valid, neither open nor closed
  //   4 ANA, not valid, open
  //   5 ANA, valid, open and closed, home visit kind 2
  void ordenesDelNavegador() {
    cliente("CLI1", "ANA PEREZ");
    cliente("C_1", "100% LIMPIO");
    cliente("CX1", "CAXA");
    sql(QStringLiteral("INSERT INTO OrdenServiciosStatus (idEstado, Titulo) VALUES (1, 'RECIBIDO'), (2, 'EN ESPERA')"));
    sql(QStringLiteral(
        "INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, Valido, Abierto, Cerrado, ADomicilio, "
        "ServidorAsignadoVisitaDomicilio, FechaVisitaADomicilio, ServicioAbiertoEstadoActual, FechaCreacion) VALUES "
        "(1, 'CLI1', 'PAC_1', 1, 1, 0, 1, 'JUAN', '2026-05-12 10:00:00', 2, '2026-05-04 09:00:00'), "
        "(2, 'C_1', 'PACX1', 1, 0, 1, 0, NULL, NULL, 1, '2026-05-05 09:00:00'), "
        "(3, 'CX1', NULL, 1, 0, 0, 0, NULL, NULL, NULL, '2026-05-06 09:00:00'), "
        "(4, 'CLI1', NULL, 0, 1, 0, 0, NULL, NULL, NULL, '2026-05-07 09:00:00'), "
        "(5, 'CLI1', NULL, 1, 1, 1, 2, NULL, NULL, NULL, '2026-05-08 09:00:00')"));
  }
  // Waits for the window's thread to hand its rows over (a bound, not a
  // speed goal).
  template <class F>
  static bool esperar(F listo) {
    QElapsedTimer t;
    t.start();
    while (!listo() && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return listo();
  }

  std::shared_ptr<EntornoNavegadorPrueba> entorno_ = std::make_shared<EntornoNavegadorPrueba>();
  MensajesGuionados mensajes_;
};
