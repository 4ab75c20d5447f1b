#pragma once
// A serialised item S (and a second one, T) of inventory DEF with two
// warehouses, DEF and TIENDA, open for transfers both ways, on a fresh
// database made from the shipped scripts, on each engine; the serials'
// history is written row by row, as the documents leave it. The company is
// DEF, rights are granted unless taken away, and the option prompt answers
// from a script.
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "dialogos/DialogosInstalados.h"
#include "seriales/FabricaRenglonSeriales.h"
#include "seriales/basSeriales.h"

class CompaniaSeriales : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class SeguridadSeriales : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    const std::lock_guard<std::mutex> l(m_);
    pedidos.push_back(permiso);
    return !negados.contains(permiso);
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); }
  QList<qint32> negados;
  QList<qint32> pedidos;

 private:
  std::mutex m_;
};

// The option prompt's questions and the scripted choices (0 when none).
struct OpcionesGuionadas {
  static inline std::deque<qint32> respuestas;
  static inline QStringList titulos;
  static inline QStringList opciones;
  static qint32 Responder(bool, qint32, qint32, const QString& titulo, const QString& o1, const QString& o2,
                          const QString&, const QString&) {
    titulos << titulo;
    opciones << o1 + QStringLiteral(" | ") + o2;
    if (respuestas.empty()) return 0;
    const qint32 r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  static void Limpiar() {
    respuestas.clear();
    titulos.clear();
    opciones.clear();
  }
};

class PruebaBusquedasSeriales : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // The serials' store the transfer posting writes through.
    FabricaRenglonSeriales::Instalar();
    OpcionesGuionadas::Limpiar();
    DialogosInstalados::InstalarOpciones(&OpcionesGuionadas::Responder);
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, DisponibleTrasladoDesde, "
                       "DisponibleTrasladoHasta) VALUES ('DEF', 'TIENDA', 'Tienda', 0, 1, 1)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('INV2', 'LEJOS', 'Lejos', 0)"));
    for (const char* i : {"S", "T"}) {
      item(QString::fromLatin1(i), 0, true);
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("S"), QStringLiteral("UND"),
               QStringLiteral("5"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1"));
  }
  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    FabricaRenglonSeriales::Retirar();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaItems::TearDown();
  }

 public:
  // The history is written by the cases' own functions.
  // A ledger row of the item: kind, quantity, minute of the day it was
  // written at, warehouse; valid and not voided unless told.
  qint32 movimiento(int tipo, int cant, int minuto, const QString& deposito = QStringLiteral("DEF"),
                    const QString& item = QStringLiteral("S"), const QString& inv = QStringLiteral("DEF"),
                    int valido = 1, int anulado = 0) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, Cant, Valido, "
                       "Anulado) VALUES ('%1', %2, '%3', '%4', '%5', %6, %7, %8)")
            .arg(inv)
            .arg(tipo)
            .arg(QDateTime(QDate(2026, 5, 1), QTime(8, 0)).addSecs(minuto * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 item, deposito)
            .arg(cant)
            .arg(valido)
            .arg(anulado));
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  // The serial's row on a ledger row, of its inventory; open unless a
  // cycle is given.
  void serial(qint32 idMovimiento, const QString& s, const QString& deposito = QStringLiteral("DEF"),
              std::optional<qint32> ciclo = std::nullopt, const QString& item = QStringLiteral("S")) {
    const QString inv =
        valor(QStringLiteral("SELECT Inv FROM MovimientoInventario_A WHERE idMovimientoInventario = %1").arg(idMovimiento))
            .toString();
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                       "DepositoActual, idCiclo, idItemCompuesto) VALUES ('%6', %1, '%2', '%3', %4, '%5')")
            .arg(idMovimiento)
            .arg(QString(s).replace(QLatin1Char('\''), QStringLiteral("''")), deposito,
                 ciclo ? QString::number(*ciclo) : QStringLiteral("NULL"), item, inv));
  }
  // A cycle that closed the serial's open rows of the item.
  qint32 cerrar(const QString& s, int motivo, const QString& item = QStringLiteral("S")) {
    sql(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial, CreadoPor, MotivoCiclo) VALUES ('DEF', '%1', "
                       "'%2', 'DEF', %3)")
            .arg(item, s)
            .arg(motivo));
    const qint32 c = valor(QStringLiteral("SELECT MAX(idCiclo) FROM CiclosSeriales")).toInt();
    sql(QStringLiteral("UPDATE MovimientoInventario_Seriales_A SET idCiclo = %1 WHERE Serial = '%2' AND idCiclo IS "
                       "NULL AND idItemCompuesto = '%3'")
            .arg(c)
            .arg(s, item));
    return c;
  }

 protected:
  // Every `operacion` ("INSERT", "UPDATE", "DELETE") on the table fails
  // until quitarRechazo().
  void rechazar(const char* operacion, const char* tabla) {
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER trg_rechaza_prueba BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'rechazado en la prueba'")
              .arg(QLatin1String(operacion), QLatin1String(tabla)));
    else
      sql(QStringLiteral("CREATE TRIGGER trg_rechaza_prueba BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'rechazado en "
                         "la prueba'); END")
              .arg(QLatin1String(operacion), QLatin1String(tabla)));
  }
  void quitarRechazo() { sql(QStringLiteral("DROP TRIGGER trg_rechaza_prueba")); }

  CompaniaSeriales compania_;
  SeguridadSeriales seguridad_;
};
